#pragma once
// Keeps every picture record the store reports, in order, so tests can check the reports.
#include <vector>

#include "data/IStoreAnalytics.h"

namespace ZEV {

class StoreAnalyticsRecorder : public IStoreAnalytics {
public:
  void PushNewImgGenerate(const ImageInfo& info) override { pushed.push_back(info); }

  std::vector<ImageInfo> pushed;
};

}  // namespace ZEV
