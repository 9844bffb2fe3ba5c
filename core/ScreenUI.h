#pragma once
// A screen: its shown and focused state, the six events that report it, the binding of buttons
// to actions and its registration in Pool under its concrete type. The transition played on show
// and hide is an EffectUI on the same node; without one the screen switches at once.
//
// Event order: Show raises onShow and onHaveFocus(true) at once and onShowDone when the transition
// ends; Hide raises onHide and onLostFocus(true) and, once the node is inactive, onHideDone.
// Without a transition the done event comes first. IsShow changes when a transition starts, not
// when it ends. Screens are switched through UIGroup::ShowScreen. Main thread only.
#include <functional>
#include <vector>

#include "core/BoolEvent.h"
#include "core/ScreenBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class ScreenUI : public ScreenBehaviour {
public:
  using ScreenBehaviour::SetActive;

  // Instant show or hide (the screen group hides screens this way): stops a running show or hide
  // transition (its done event never comes), sets both flags, switches the node, then raises the
  // done event, onShow or onHide, and the focus event with false. Runs in full even when the
  // screen is already in that state.
  void SetActive(bool isActive) override;
  // As ScreenBehaviour's, but a button of listButtonHideOnClick first hides itself.
  void SetEvent(engine::ui::Button* button, std::function<void()> action) override;
  // Whether a shown screen of this kind counts as pausing the game.
  virtual bool IS_PAUSE_GAME() const { return true; }
  // Registers the screen in Pool under its concrete type; IsShow follows the node's active state.
  virtual void LocateScreen();
  // Nothing when already shown; otherwise shows with the transition (see the order above).
  virtual void Show();
  // Nothing when already hidden; otherwise hides with the transition.
  virtual void Hide();
  // Focused -> unfocused, raising onLostFocus(false); nothing when not focused.
  virtual void LostFocus();
  // Unfocused -> focused, raising onHaveFocus(false); nothing when focused.
  virtual void HaveFocus();

  void TestShow() { Show(); }
  void TestHide() { Hide(); }

  bool IsShow() const { return m_IsShow; }
  bool IsHide() const { return !m_IsShow; }
  bool IsFocus() const { return m_IsFocus; }
  // Place in the stack of shown screens (1 is the bottom); 0 once hidden through the screen group.
  int ShowOrder() const { return m_ShowOrder; }
  void SetShowOrder(int order) { m_ShowOrder = order; }

  // Showing through the screen group first hides every other screen.
  bool isHideAllOtherScreen = false;
  // Hidden by the screen group, with and without their transition, before this one shows.
  std::vector<engine::Weak<ScreenUI>> listHideHaveEffect;
  std::vector<engine::Weak<ScreenUI>> listHideNoEffect;

  engine::Event<> onShow;
  engine::Event<> onHide;
  engine::Event<> onShowDone;
  engine::Event<> onHideDone;
  BoolEvent onHaveFocus;
  BoolEvent onLostFocus;
  // Buttons that hide themselves when clicked and come back on every Show.
  std::vector<engine::Weak<engine::ui::Button>> listButtonHideOnClick;

protected:
  // Stops the transition the screen is playing; for an instant show it is left fully shown.
  virtual void StopTransition(bool isShow);
  void SetIsShow(bool isShow) { m_IsShow = isShow; }
  void SetIsFocus(bool isFocus) { m_IsFocus = isFocus; }
  bool IsHideOnClick(const engine::ui::Button* button) const;

private:
  bool m_IsShow = false;
  int m_ShowOrder = 0;
  bool m_IsFocus = false;
};

}  // namespace ZEV
