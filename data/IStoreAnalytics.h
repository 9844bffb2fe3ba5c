#pragma once
// Where the picture store reports a newly saved picture (the "NewImgGenerate" event of the
// services hub's analytics door).
#include "data/ImageInfo.h"

namespace ZEV {

class IStoreAnalytics {
public:
  virtual ~IStoreAnalytics() = default;
  virtual void PushNewImgGenerate(const ImageInfo& info) = 0;
};

}  // namespace ZEV
