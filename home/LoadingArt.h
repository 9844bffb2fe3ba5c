#pragma once
// The pictures of the start-up screens, drawn at start rather than shipped: soft vertical
// gradients with a few translucent discs, one palette per picture. Small on purpose; the
// background fitter scales them up to the window.
#include <memory>
#include <vector>

#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

namespace ZEV {

class LoadingArt {
public:
  static constexpr int WIDTH = 216;
  static constexpr int HEIGHT = 384;

  // The loading screen's backgrounds (portrait, several palettes).
  static std::vector<std::shared_ptr<engine::media::Texture>> LoadingBackgrounds();
  // The maintenance popup's pictures.
  static std::vector<std::shared_ptr<engine::media::Sprite>> MaintenancePictures();
  // One picture of size w x h: a gradient from top to bottom with discs of the accent colour.
  static std::shared_ptr<engine::media::Texture> Draw(int w, int h, engine::Color top, engine::Color bottom,
                                                     engine::Color accent, int seed);
};

}  // namespace ZEV
