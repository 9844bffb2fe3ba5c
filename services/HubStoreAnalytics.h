#pragma once
// The picture store's analytics: each picture record it is about to add goes out as the
// "new_img_generate" event through the services hub. Without a hub the report is dropped (logged).
#include "data/IStoreAnalytics.h"

namespace ZEV {

class HubStoreAnalytics : public IStoreAnalytics {
public:
  void PushNewImgGenerate(const ImageInfo& info) override;
};

}  // namespace ZEV
