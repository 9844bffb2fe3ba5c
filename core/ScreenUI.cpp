/*
 * Keeps a screen's shown and focus flags in step with its node and reports the changes through
 * events. Show and Hide set the flags, hand the node to EffectUI and raise the done event from its
 * callback, while SetActive does the whole switch in one call. LostFocus and HaveFocus move the
 * focus flag alone. Buttons bound through SetEvent may hide themselves on a click, and Show brings
 * them back.
 */
#include "core/ScreenUI.h"

#include <typeindex>

#include "core/EffectUI.h"
#include "core/Pool.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"

namespace ZEV {

void ScreenUI::StopTransition(bool isShow) { EffectUI::StopTransitions(gameObject(), isShow); }

void ScreenUI::SetActive(bool isActive) {
  StopTransition(isActive);
  // The flags change before any event is raised, so listeners already see the new state.
  m_IsFocus = isActive;
  m_IsShow = isActive;
  _BaseBehaviour::SetActive(isActive);
  if (isActive) {
    onShowDone.Invoke();
    onShow.Invoke();
    onHaveFocus.Invoke(false);
  } else {
    onHideDone.Invoke();
    onHide.Invoke();
    onLostFocus.Invoke(false);
  }
}

bool ScreenUI::IsHideOnClick(const engine::ui::Button* button) const {
  for (const auto& listed : listButtonHideOnClick)
    if (listed.Get() == button) return true;
  return false;
}

void ScreenUI::SetEvent(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  // Binding again replaces the earlier action, and also drops listeners that other code added to
  // this button.
  button->onClick.RemoveAllListeners();
  // The list is read now, not at the click: a button must be in listButtonHideOnClick before it is
  // bound here.
  if (IsHideOnClick(button)) {
    engine::Weak<engine::ui::Button> weak(button);
    // Gone before the action runs, so an action that opens something never shows a stale button.
    button->onClick.AddListener([weak] {
      if (auto* b = weak.Get(); b && b->gameObject()) b->gameObject()->SetActive(false);
    });
  }
  button->onClick.AddListener([action = std::move(action)] {
    if (action) action();
  });
}

void ScreenUI::LocateScreen() {
  // typeid of the object, not of the class, gives the derived screen's type as the key.
  Pool::Set(std::type_index(typeid(*this)), ObjectRef(this));
  // A screen whose node is already active counts as shown, so a later Show returns at once without
  // events. The focus flag is left as it was.
  m_IsShow = gameObject() && gameObject()->ActiveInHierarchy();
}

void ScreenUI::Show() {
  if (m_IsShow) return;
  m_IsFocus = true;
  m_IsShow = true;
  for (const auto& listed : listButtonHideOnClick)
    if (auto* b = listed.Get(); b && b->gameObject()) b->gameObject()->SetActive(true);
  // The transition can outlast the screen, so its callback holds a weak reference and does nothing
  // once the screen is gone.
  engine::Weak<ScreenUI> self(this);
  EffectUI::DoShowHide(gameObject(), true, [self](bool) {
    if (auto* s = self.Get()) s->onShowDone.Invoke();
  });
  onShow.Invoke();
  onHaveFocus.Invoke(true);
}

void ScreenUI::Hide() {
  if (!m_IsShow) return;
  // Focus is not tested first: a screen that lost it earlier through LostFocus still raises
  // onLostFocus(true) below.
  m_IsFocus = false;
  m_IsShow = false;
  engine::Weak<ScreenUI> self(this);
  EffectUI::DoShowHide(gameObject(), false, [self](bool) {
    if (auto* s = self.Get()) s->onHideDone.Invoke();
  });
  onHide.Invoke();
  onLostFocus.Invoke(true);
}

void ScreenUI::LostFocus() {
  if (!m_IsFocus) return;
  m_IsFocus = false;
  onLostFocus.Invoke(false);
}

void ScreenUI::HaveFocus() {
  if (m_IsFocus) return;
  m_IsFocus = true;
  onHaveFocus.Invoke(false);
}

}  // namespace ZEV
