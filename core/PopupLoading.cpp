/*
 * Builds the busy popup in code, turns its icon with a repeating tween and counts the callers
 * waiting on it. Create makes the widgets, Start launches the tween and OnDestroy kills it. Show
 * and CheckHide share countShow, so they must be paired.
 */
#include "core/PopupLoading.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

PopupLoading* PopupLoading::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupLoading>(parent, "PopupLoading", "", {420, 420});
  engine::Node* body = popup->mainPanel.Get();
  // A busy popup is closed by its callers, never by the player.
  if (auto* close = popup->btnClose.Get()) close->gameObject()->SetActive(false);
  // With the reference cleared, later reads of btnClose find no button.
  popup->btnClose.Reset();

  engine::ui::Image* icon = engine::ui::CreateImage(body, "LoadingIcon", ScreenLayout::ACCENT.WithAlpha(0.25f));
  icon->GetRectTransform()->SetSizeDelta({150, 150});
  icon->GetRectTransform()->SetAnchoredPosition({0, 40});
  icon->raycastTarget = false;
  // The dot on the ring is what shows the turning.
  engine::ui::Image* dot = engine::ui::CreateImage(icon->GetNode(), "Dot", ScreenLayout::ACCENT);
  dot->GetRectTransform()->SetSizeDelta({44, 44});
  // The dot is a child of the icon and sits off its centre, so rotating the icon carries it round.
  dot->GetRectTransform()->SetAnchoredPosition({0, 60});
  dot->raycastTarget = false;
  popup->loadingIcon = icon->GetRectTransform();

  engine::ui::Text* label = ScreenLayout::AddLabel(body, "LoadingTxt", "Loading...", {0, -130}, {380, 80}, 40);
  label->SetColor(ScreenLayout::MUTED);
  popup->loadingTxt = label;
  return popup;
}

void PopupLoading::Start() {
  // The callback holds the popup weakly, so a tick after the popup is gone does nothing.
  engine::Weak<PopupLoading> self(this);
  m_Spinner = engine::Tweens::RepeatingCall(
      SPIN_INTERVAL,
      [self] {
        if (auto* p = self.Get()) p->Spin();
      },
      true);
  m_Spinner.SetTarget(this);
}

void PopupLoading::Spin() {
  engine::ui::RectTransform* icon = loadingIcon.Get();
  if (!icon) return;
  // Kept within one turn so the angle stays exact however long the app runs.
  icon->SetRotationZ(std::fmod(icon->RotationZ() + SPIN_STEP, 360.0f));
}

void PopupLoading::OnDestroy() {
  // The tween is stopped before the base class tears down.
  m_Spinner.Kill();
  BasePopup::OnDestroy();
}

void PopupLoading::Show() {
  BasePopup::Show();
  ++countShow;
}

void PopupLoading::CheckHide() {
  // After two Shows the first CheckHide leaves 1 and the popup stays open; the second leaves 0 and
  // hides it. An extra call at 0 stays at 0 and calls Hide again, so the next Show still counts
  // from 1.
  countShow = countShow > 0 ? countShow - 1 : 0;
  if (countShow == 0) Hide();
}

}  // namespace ZEV
