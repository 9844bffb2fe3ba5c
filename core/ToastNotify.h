#pragma once
// The text toast: ToastGroup()->Notify()->SetContent(text).Show(). It fades in while rising to
// world height 1 and growing to 1.1, then vanishes 1.2 s after it came up. A Show while it is up
// changes nothing but the text set just before: the first showing keeps its time.
#include <string>

#include "core/BaseToast.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ToastNotify : public BaseToast {
public:
  static constexpr float FADE_TIME = 0.5f;
  static constexpr float SHOW_TIME = 1.2f;
  static constexpr float RISE_WORLD_Y = 1.0f;
  static constexpr float END_SCALE = 1.1f;
  static constexpr const char* ADS_NOT_READY = "The ads is not ready";

  // A hidden toast under parent: a rounded dark label in the middle of the window.
  static ToastNotify* Create(engine::Node* parent);

  // Sets the text (even while showing) and returns the toast for chaining.
  ToastNotify& SetContent(std::string content);
  void Show() override;
  void ShowAdsNotReady();

  engine::ui::RectTransform* RectTrans();
  engine::ui::CanvasGroup* CanvasGr();
  // The first label among its children, inactive ones included.
  engine::ui::Text* TxtContent();
};

}  // namespace ZEV
