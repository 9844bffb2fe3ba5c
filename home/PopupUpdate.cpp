#include "home/PopupUpdate.h"

#include "data/PlayerSecret.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/io/DateTime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ZEV {

namespace {

constexpr float TITLE_GAP = 10;

}  // namespace

PopupUpdate* PopupUpdate::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupUpdate>(parent, "PopupUpdate", "", {1000, 760});
  engine::Node* body = popup->mainPanel.Get();
  if (engine::Node* title = body->Find("Title")) popup->txtTitle = title->GetComponent<engine::ui::Text>();
  // The recommended update's title shows beside the close button: it keeps clear of it on both
  // sides, so it stays centred.
  engine::ui::Text* title = popup->txtTitle.Get();
  engine::ui::Button* close = popup->btnClose.Get();
  if (title && close) {
    engine::ui::RectTransform* closeRect = close->GetRectTransform();
    const float clearance = -closeRect->AnchoredPosition().x + closeRect->SizeDelta().x + TITLE_GAP;
    engine::ui::RectTransform* titleRect = title->GetRectTransform();
    titleRect->SetSizeDelta({-2 * clearance, titleRect->SizeDelta().y});
  }
  ScreenLayout::AddLabel(body, "TxtMessage", "A new version of the app is ready.", {0, 80}, {760, 200});
  popup->btnUpdate = ScreenLayout::AddButton(body, "BtnUpdate", "UPDATE", {0, -130});
  popup->btnNotNow = ScreenLayout::AddButton(body, "BtnNotNow", "Not now", {0, -290}, {600, 120});
  engine::Weak<PopupUpdate> self(popup);
  // The popup stays open: a forced update has no other way on.
  popup->SetEvent(popup->btnUpdate.Get(), [] {
    if (!engine::Application::OpenURL(STORE_URL_PREFIX + engine::Application::identifier()))
      engine::Log::Warning("Could not open the store page");
  });
  popup->SetEvent(popup->btnNotNow.Get(), [self] {
    if (auto* p = self.Get()) p->Hide();
  });
  return popup;
}

void PopupUpdate::Open(const char* title, const char* buttonText, bool canDismiss) {
  // Opens without the popup animation: a hide still running must not shrink it away.
  engine::Tweens::Kill(TweenId());
  if (engine::ui::RectTransform* rect = MainRect()) rect->SetLocalScale({1, 1});
  SetIsShow(true);
  SetIsFocus(true);
  gameObject()->SetActive(true);
  if (auto* title_ = txtTitle.Get()) {
    // Both titles are wider than the title bar at the usual size: they are shown whole, smaller.
    title_->SetFontSize(ScreenLayout::TITLE_FONT);
    title_->SetText(title);
    ScreenLayout::FitOnOneLine(title_);
  }
  if (auto* button = btnUpdate.Get())
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) label->SetText(buttonText);
  if (auto* notNow = btnNotNow.Get()) notNow->gameObject()->SetActive(canDismiss);
  if (auto* close = btnClose.Get()) close->gameObject()->SetActive(canDismiss);
}

void PopupUpdate::Show(const std::optional<std::string>& status) {
  if (!status) {
    Hide();
  } else if (*status == "force_update") {
    Open("NEW UPDATE REQUIRED!", "OK", false);
  } else if (*status == "recommend_update") {
    PlayerSecret* player = PlayerData();
    int today = engine::DateTime::Now().DayOfYear();
    if (player->lastDayShowRecommendUpdate == today) {
      Hide();
      return;
    }
    player->lastDayShowRecommendUpdate = today;
    Open("NEW UPDATE AVAILABLE!", "UPDATE", true);
  } else {
    Hide();
  }
}

}  // namespace ZEV
