#pragma once
// The busy popup, shown while backend calls are in flight. It counts its callers: every Show
// adds one (and plays the show again), every CheckHide takes one away, and the last CheckHide
// closes it. A caller shows it through GroupPopup::ShowPopup before the call and binds CheckHide
// as the call's completion, once per Show. Its spinner turns -30 degrees every 0.1 s of real time.
#include <string>

#include "core/BasePopup.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PopupLoading : public BasePopup {
public:
  static constexpr float SPIN_INTERVAL = 0.1f;
  static constexpr float SPIN_STEP = -30.0f;

  // A hidden busy popup under parent, with its spinner and label.
  static PopupLoading* Create(engine::Node* parent);

  void Show() override;
  // One caller less; closes the popup when none is left (the count never goes below 0).
  void CheckHide();
  int CountShow() const { return countShow; }

  engine::Weak<engine::ui::Text> loadingTxt;
  engine::Weak<engine::ui::RectTransform> loadingIcon;

protected:
  void Start() override;
  void OnDestroy() override;

private:
  void Spin();

  int countShow = 0;
  engine::Tween m_Spinner;
};

}  // namespace ZEV
