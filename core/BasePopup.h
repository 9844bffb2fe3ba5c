#pragma once
// A popup: a screen that opens over the current one with a dimming backdrop behind its body. The
// body grows out of its centre on show (InQuad) and shrinks away on hide (InBack), both under the
// tween id "Anim<node id>". Unlike a screen, Show and Hide always run in full: a Show during the
// hide animation kills it and grows the body again from scale 0. Opened through
// GroupPopup::ShowPopup. Main thread only.
#include <string>

#include "core/ScreenLayout.h"
#include "core/ScreenUI.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Button.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace ZEV {

class BasePopup : public ScreenUI {
public:
  void Show() override;
  void Hide() override;

  static std::string TweenIdFor(const engine::Node* obj);
  std::string TweenId() const { return TweenIdFor(gameObject()); }

  engine::Weak<engine::ui::Button> btnClose;
  engine::Weak<engine::Node> blackPanel;
  engine::Weak<engine::Node> mainPanel;
  bool isHaveAnim = true;
  bool isShowBlackPanel = true;

  // Makes a hidden popup node under parent with the standard frame, adds T and wires its fields.
  template <typename T>
  static T* CreatePopup(engine::Node* parent, std::string name, std::string title,
                        engine::Vec2 bodySize = {900, 900}) {
    ScreenLayout::PopupParts parts;
    engine::Node* node = ScreenLayout::MakeHiddenPopup(parent, std::move(name), std::move(title), bodySize, parts);
    T* popup = node->template AddComponent<T>();
    popup->btnClose = parts.btnClose;
    popup->blackPanel = parts.blackPanel;
    popup->mainPanel = parts.mainPanel;
    return popup;
  }

  // Names the frame's close button as the popup's own back button and returns it.
  engine::ui::Button* CloseButtonAs(std::string name);

protected:
  // At creation: the close button runs OnHideClick (a subclass's override included).
  void Awake() override;
  // The close button's action.
  virtual void OnHideClick();
  // Also the body's grow or shrink animation; an instant show leaves the body at full size.
  void StopTransition(bool isShow) override;
  void OnDestroy() override;

  // Show steps shared by the popup bases: kill the running animation, mark shown, activate the
  // node and the backdrop; then reset the body (scale 1, and position 0 when asked) and refit it.
  void BeginShow();
  void ResetMainPanel(bool resetPosition);
  void EndShow();
  void BeginHide();
  void CompleteHide();
  engine::ui::RectTransform* MainRect() const;

  float TWEEN_TIME = 0.3f;
};

}  // namespace ZEV
