#pragma once
// What the local store asks of the backend client: building a picture record from the backend's
// picture data, and loading a record's texture. The backend client implements it; tests fake it.
#include "data/ImageDataResponse.h"
#include "data/ImageInfo.h"
#include "engine/async/Promise.h"

namespace ZEV {

class IStoreBackend {
public:
  virtual ~IStoreBackend() = default;
  // A new, not yet stored record for the picture (id, URL, seed, render id, similarity, the
  // moderation flags, the current eCPM and the latest style and prompt). Cannot fail.
  virtual ImageInfo GetNewImageInfo(const ImageDataResponse& image) = 0;
  // The record with its texture from the memory cache, the disk cache or a download; rejects
  // when a step fails.
  virtual engine::Promise<ImageInfo> GetImageTextureAsync(ImageInfo info) = 0;
};

}  // namespace ZEV
