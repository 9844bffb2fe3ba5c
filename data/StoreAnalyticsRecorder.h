#pragma once
// Stand-in for the services hub's analytics door until it is wired: keeps every pushed record,
// in order, so the store's reports can be checked.
#include <vector>

#include "data/IStoreAnalytics.h"

namespace ZEV {

class StoreAnalyticsRecorder : public IStoreAnalytics {
public:
  void PushNewImgGenerate(const ImageInfo& info) override { pushed.push_back(info); }

  std::vector<ImageInfo> pushed;
};

}  // namespace ZEV
