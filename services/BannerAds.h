#pragma once
// The white banner canvas's sizing part: sets its own rectangle's height, keeping the width.
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

namespace engine {
class Scene;
}
namespace engine::ui {
class RectTransform;
}

class BannerAds : public engine::Behaviour {
public:
  static constexpr const char* CANVAS_NAME = "CanvasBanner";

  void SetBannerHeight(float height);
  // The white banner placeholder canvas, made on first use: a root "CanvasBanner" with a white
  // strip "BannerAds" along its bottom edge carrying this component.
  static BannerAds* FindOrCreateWhiteBanner(engine::Scene& scene);

private:
  engine::Weak<engine::ui::RectTransform> m_RectTrans;
};
