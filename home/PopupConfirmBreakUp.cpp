/*
 * Asks for confirmation, has the player watch an advert, then removes the current companion and
 * plays a heart that breaks in two. Control runs from OnOkClick through RewardAdsGate to BreakUp,
 * on to AnimBreakUp and finally to OnBrokenUp, which moves to the start screen and closes the
 * popup. The data change and the save request come before the animation, so the removal does not
 * depend on the animation finishing. The callbacks hold the popup weakly, since it may be gone by
 * the time they run.
 */
#include "home/PopupConfirmBreakUp.h"

#include <algorithm>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/RewardAdsGate.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/BreakUpGF.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 BODY{900, 900};
constexpr engine::Vec2 HALF{120, 220};
constexpr float HEART_WIDTH = 250;
constexpr engine::Color HEART = {0.851f, 0.314f, 0.263f, 1};

// One half of the heart and its hidden backup, which remembers where the half starts. The left
// half hangs from the centre by its right edge; the right one by its left edge, 25 units right.
void AddHalf(engine::Node* parent, const char* name, bool left, engine::ui::Image*& half, engine::ui::Image*& backup) {
  // The first pass makes the visible half, the second its backup with the same placement.
  for (int copy = 0; copy < 2; ++copy) {
    engine::ui::Image* image = engine::ui::CreateImage(parent, copy ? std::string(name) + "Backup" : name, HEART);
    image->raycastTarget = false;
    engine::ui::RectTransform* rect = image->GetRectTransform();
    // For the right half this is 0.5 + 25 / 250 = 0.6, or 150 units from the parent's left edge.
    // The offset of -25 brings its left edge back to 125, the centre, where the right edge of the
    // left half also lies, so the halves touch.
    const float anchorX = left ? 0.5f : 0.5f + 25 / HEART_WIDTH;
    rect->SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    rect->SetPivot({left ? 1.0f : 0.0f, 0.5f});
    rect->SetSizeDelta(HALF);
    rect->SetAnchoredPosition({left ? 0.0f : -25.0f, 0});
    (copy ? backup : half) = image;
  }
  // Only the backup's placement, scale, rotation and colour are read, by ResetHeart, so it need
  // not be visible.
  backup->GetNode()->SetActive(false);
}

}  // namespace

PopupConfirmBreakUp* PopupConfirmBreakUp::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupConfirmBreakUp>(parent, "PopupConfirmBreakUp", "", BODY);
  engine::Node* body = popup->mainPanel.Get();

  // The question and the heart are siblings under the body, which lets AnimBreakUp hide the one
  // and show the other.
  engine::ui::RectTransform* panel = engine::ui::CreateStretchedNode(body, "Panel");
  ScreenLayout::AddLabel(panel->GetNode(), "Title", "Break up?", {0, 330}, {700, 120}, ScreenLayout::TITLE_FONT)
      ->SetFontStyle(engine::media::FontStyle::Bold);
  ScreenLayout::AddLabel(panel->GetNode(), "Text",
                         "She will leave your companions. Her messages and pictures stay on this device.",
                         {0, 110}, {760, 300});
  popup->btnOK = ScreenLayout::AddButton(panel->GetNode(), "BtnOK", "Watch an ad to break up", {0, -250}, {720, 150});
  popup->panel = panel->GetNode();

  engine::ui::RectTransform* hearts = engine::ui::CreateNode(body, "HeartParent");
  hearts->SetSizeDelta({HEART_WIDTH, 260});
  engine::ui::Image *l = nullptr, *lb = nullptr, *r = nullptr, *rb = nullptr;
  AddHalf(hearts->GetNode(), "HeartL", true, l, lb);
  AddHalf(hearts->GetNode(), "HeartR", false, r, rb);
  popup->heartL = l;
  popup->heartLBackup = lb;
  popup->heartR = r;
  popup->heartRBackup = rb;
  popup->heartParent = hearts->GetNode();
  hearts->GetNode()->SetActive(false);
  return popup;
}

void PopupConfirmBreakUp::Awake() {
  BasePopup::Awake();
  engine::Weak<PopupConfirmBreakUp> self(this);
  SetEvent(btnOK.Get(), [self] {
    if (PopupConfirmBreakUp* popup = self.Get()) popup->OnOkClick();
  });
}

bool PopupConfirmBreakUp::CanBreakUp() {
  PlayerSecret* player = Pool::Get<PlayerSecret>();
  const auto& current = player->curGF;
  // A current companion that is no longer in the list does not count.
  return current && std::find(player->listGirlFriend.begin(), player->listGirlFriend.end(), current) !=
                        player->listGirlFriend.end();
}

void PopupConfirmBreakUp::Show() {
  // A heart animation from an earlier opening may still be running. It is stopped first, then the
  // popup goes back to the question before it opens.
  m_Anim.Kill();
  SetActive(heartParent.Get(), false);
  SetActive(panel.Get(), true);
  // Set once per opening and not updated while the popup is open, which is why OnOkClick and
  // BreakUp check again.
  if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(CanBreakUp());
  BasePopup::Show();
}

void PopupConfirmBreakUp::OnOkClick() {
  if (!CanBreakUp()) {
    engine::Log::Warning("PopupConfirmBreakUp: no current companion to break up with");
    return;
  }
  engine::Weak<PopupConfirmBreakUp> self(this);
  RewardAdsGate::Show([self] {
    if (PopupConfirmBreakUp* popup = self.Get()) popup->BreakUp();
  });
}

void PopupConfirmBreakUp::BreakUp() {
  // The advert took a while; the companion may have gone meanwhile.
  if (!CanBreakUp()) return;
  PlayerSecret* player = PlayerData();
  if (ServicesController* hub = Services()) {
    // Pushed before DeleteGF, while curGF is still the companion being left.
    TrackingEvent::BreakUpGF event;
    hub->PushEvent(event);
  }
  // The CanBreakUp check above guarantees that curGF is set here.
  player->DeleteGF(player->curGF->id);
  // Saved now: a crash must not bring back a companion the player paid an advert to drop.
  EventController::RaiseEvent(EventList::SAVE_DATA);
  // The removal is already done at this point; if the popup disappears during the animation, only
  // the change to the start screen is lost.
  engine::Weak<PopupConfirmBreakUp> self(this);
  AnimBreakUp([self] {
    if (PopupConfirmBreakUp* popup = self.Get()) popup->OnBrokenUp();
  });
}

void PopupConfirmBreakUp::OnBrokenUp() {
  UIGroup* ui = UI();
  ScreenStart* start = ui ? ui->ScreenStart() : nullptr;
  // The start screen is shown first, so it is already in place when ShowBrokeUp runs and when the
  // popup closes. Without it the popup still closes.
  if (ui && start) {
    ui->ShowScreen(start);
    start->ShowBrokeUp();
  }
  Hide();
}

// Undoes what the last animation left on a half. The left one, for example, ends at x -5, turned
// by 30 degrees and fully transparent, and returns to x 0, no rotation and full opacity. Without
// this a second break-up would start with invisible halves. If either image is missing, the half
// stays as it is.
void PopupConfirmBreakUp::ResetHeart(engine::ui::Image* heart, engine::ui::Image* heartBackup) {
  if (!heart || !heartBackup) return;
  engine::ui::RectTransform* to = heart->GetRectTransform();
  engine::ui::RectTransform* from = heartBackup->GetRectTransform();
  to->SetAnchoredPosition(from->AnchoredPosition());
  to->SetLocalScale(from->LocalScale());
  to->SetRotationZ(from->RotationZ());
  // Colours stand in for the halves' pictures: the backup's, at full opacity.
  heart->SetColor(heartBackup->GetColor().WithAlpha(1));
}

void PopupConfirmBreakUp::AnimBreakUp(std::function<void()> onDone) {
  m_Anim.Kill();
  SetActive(panel.Get(), false);
  engine::Node* hearts = heartParent.Get();
  engine::ui::Image* left = heartL.Get();
  engine::ui::Image* right = heartR.Get();
  if (!hearts || !left || !right) {
    // With no heart to animate, the follow-up runs at once, so the player is not left with an
    // empty popup.
    if (onDone) onDone();
    return;
  }
  hearts->SetActive(true);
  auto* group = hearts->GetComponent<engine::ui::RectTransform>();
  // A run stopped midway can leave the group at a scale other than 1.
  group->SetLocalScale({1, 1});
  ResetHeart(left, heartLBackup.Get());
  ResetHeart(right, heartRBackup.Get());
  engine::ui::RectTransform* l = left->GetRectTransform();
  engine::ui::RectTransform* r = right->GetRectTransform();
  using engine::Ease;
  using engine::UiTweens;
  // The heart swells to 1.2 until 0.5 s. Then it shrinks back while the left half slides from 0 to
  // -5 and the right one from -25 to -20, a gap of 10 units, and both tilt outwards until 1.0 s.
  // The fade runs from 0.8 s to 1.3 s and is the last part to end, so onDone comes after about 1.3
  // s. Lengthening any part beyond that also delays the move to the start screen.
  m_Anim = engine::Tweens::NewSequence();
  m_Anim.Insert(0, UiTweens::Scale(group, 1.2f, 0.5f).SetEase(Ease::OutExpo))
      .Insert(0.5f, UiTweens::Scale(group, 1.0f, 0.2f).SetEase(Ease::OutExpo))
      .Insert(0.5f, UiTweens::AnchorPosX(l, -5, 0.1f).SetEase(Ease::Linear))
      .Insert(0.5f, UiTweens::AnchorPosX(r, -20, 0.1f).SetEase(Ease::Linear))
      .Insert(0.5f, UiTweens::RotateZ(l, 30, 0.5f).SetEase(Ease::OutQuint))
      .Insert(0.5f, UiTweens::RotateZ(r, -30, 0.5f).SetEase(Ease::OutQuint))
      .Insert(0.8f, UiTweens::Fade(left, 0, 0.5f).SetEase(Ease::Linear))
      .Insert(0.8f, UiTweens::Fade(right, 0, 0.5f).SetEase(Ease::Linear))
      .SetTarget(this)
      .OnComplete(std::move(onDone));
}

}  // namespace ZEV
