/*
 * Builds a card from UI nodes and fills it with one companion at a time. Init picks the still or
 * the scrolling name and requests the avatar, whose answer comes back later and is checked against
 * m_RequestedAvatar before it reaches SetTexture. A long name scrolls by a tween that restarts
 * itself on completion, stops when the card is disabled and starts afresh when it is enabled. A
 * tap hands the companion to the main menu screen first and then opens that screen or its chat.
 */
#include "home/GirlFriendCard.h"

#include <optional>

#include "backend/NetworkGroup.h"
#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/ScreenMainMenu.h"

namespace ZEV {

namespace {

constexpr float NAME_PANEL_HEIGHT = 120;
constexpr float MARQUEE_GAP = 18;
constexpr const char* NAME_SEPARATOR = "    ";

engine::ui::RectTransform* RectOf(const engine::Component* c) {
  return c && c->GetNode() ? c->GetNode()->GetComponent<engine::ui::RectTransform>() : nullptr;
}

}  // namespace

GirlFriendCard* GirlFriendCard::Create(engine::Node* parent, engine::Vec2 size) {
  engine::ui::Image* background = engine::ui::CreateImage(parent, "GFCard", ScreenLayout::MUTED);
  background->GetRectTransform()->SetSizeDelta(size);
  engine::Node* node = background->GetNode();
  // EnvelopeParent lets the picture grow past the card to cover it, so the mask is what cuts off
  // the excess.
  node->AddComponent<engine::ui::RectMask2D>();

  engine::ui::RectTransform* pictureRect = engine::ui::CreateStretchedNode(node, "RawImage");
  auto* picture = pictureRect->GetNode()->AddComponent<engine::ui::RawImage>();
  picture->raycastTarget = false;
  auto* fitter = picture->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  fitter->aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;

  engine::ui::Image* panel = engine::ui::CreateImage(node, "PanelName", {0, 0, 0, 0.45f});
  panel->raycastTarget = false;
  engine::ui::RectTransform* panelRect = panel->GetRectTransform();
  panelRect->SetAnchors({0, 0}, {1, 0});
  panelRect->SetPivot({0.5f, 0});
  panelRect->SetAnchoredPosition({0, 0});
  panelRect->SetSizeDelta({0, NAME_PANEL_HEIGHT});

  engine::ui::Text* name = engine::ui::CreateText(node, "NameTxt", "", ScreenLayout::BODY_FONT, ScreenLayout::PANEL);
  name->SetFontStyle(engine::media::FontStyle::Bold);
  name->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  name->raycastTarget = false;
  engine::ui::RectTransform* nameRect = name->GetRectTransform();
  nameRect->SetAnchors({0, 0}, {1, 0});
  nameRect->SetPivot({0.5f, 0});
  nameRect->SetAnchoredPosition({0, 0});
  nameRect->SetSizeDelta({-24, NAME_PANEL_HEIGHT});

  engine::ui::Text* overflow =
      engine::ui::CreateText(node, "NameTxtOverflow", "", ScreenLayout::BODY_FONT, ScreenLayout::PANEL);
  overflow->SetFontStyle(engine::media::FontStyle::Bold);
  overflow->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  overflow->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
  overflow->raycastTarget = false;
  engine::ui::RectTransform* overflowRect = overflow->GetRectTransform();
  overflowRect->SetAnchors({0, 0}, {0, 0});
  overflowRect->SetPivot({0, 0.5f});
  overflowRect->SetAnchoredPosition({0, NAME_PANEL_HEIGHT / 2});
  overflowRect->SetSizeDelta({size.x, NAME_PANEL_HEIGHT});
  // Widens the rectangle to the whole text; MoveLongText takes its scroll distance from this
  // width.
  overflow->GetNode()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  overflow->GetNode()->SetActive(false);

  // Alpha 0 keeps the tap area invisible while it still receives taps. It is created last so that
  // it lies above the picture and the name.
  engine::ui::Image* tapArea = engine::ui::CreateImage(node, "Btn", {1, 1, 1, 0});
  tapArea->GetRectTransform()->Stretch();
  auto* button = tapArea->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(tapArea);

  auto* card = node->AddComponent<GirlFriendCard>();
  card->panelName = panel->GetNode();
  card->nameTxt = name;
  card->nameTxtOverflow = overflow;
  card->rawImage = picture;
  card->rawImageFitter = fitter;
  card->btn = button;
  card->BindButton();
  return card;
}

void GirlFriendCard::BindButton() {
  // The listener holds a weak reference, so a tap handled after the card is gone does nothing.
  engine::Weak<GirlFriendCard> self(this);
  if (engine::ui::Button* button = btn.Get())
    button->onClick.SetListener([self] {
      if (GirlFriendCard* card = self.Get()) card->ClickCard();
    });
}

void GirlFriendCard::Init(std::shared_ptr<GirlFriend> girlFriend) {
  // A null companion leaves the card as it was, with the earlier name and picture.
  if (!girlFriend) return;
  gf = std::move(girlFriend);
  if (engine::ui::Text* overflow = nameTxtOverflow.Get()) {
    engine::ui::Text* plain = nameTxt.Get();
    if (gf->firstName.size() < LONG_NAME) {
      // The scroll tween must end here, or it would keep running on the hidden text of a reused
      // card.
      StopLongText();
      if (plain) {
        plain->SetText(gf->firstName);
        plain->GetNode()->SetActive(true);
      }
      overflow->GetNode()->SetActive(false);
    } else {
      // The name is written twice so that a second copy follows the first into view. A shift of
      // about half the text then looks like the start again, and the jump back to 0 does not show.
      overflow->SetText(gf->firstName + NAME_SEPARATOR + gf->firstName);
      if (plain) plain->GetNode()->SetActive(false);
      overflow->GetNode()->SetActive(true);
      MoveLongText();
    }
  } else if (engine::ui::Text* plain = nameTxt.Get()) {
    plain->SetText(gf->firstName);
  }

  // The second condition matters after a failed download: nothing is shown then, so another Init
  // with the same avatar asks again.
  if (m_RequestedAvatar == gf->avatar && ShownTexture()) return;  // already showing it
  m_RequestedAvatar = gf->avatar;
  // Clears the former companion's picture at once, so it is not seen under the new name while the
  // download runs or when there is no avatar.
  SetTexture(nullptr);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network || gf->avatar.empty()) return;
  engine::Weak<GirlFriendCard> self(this);
  std::string url = gf->avatar;
  network->GetImageTextureAsync(url).Then(
      [self, url](const std::optional<std::shared_ptr<engine::media::Texture>>& texture) {
        GirlFriendCard* card = self.Get();
        // The address serves as the request's identity. If the card went from A to B, A's late
        // answer fails this test, while B's still passes.
        if (!card || card->m_RequestedAvatar != url) return;  // the card moved on to another companion
        // A failed download arrives as an empty optional and clears the picture.
        card->SetTexture(texture ? *texture : nullptr);
      });
}

void GirlFriendCard::SetTexture(std::shared_ptr<engine::media::Texture> texture) {
  engine::ui::RawImage* picture = rawImage.Get();
  if (!picture) return;
  bool hasPicture = texture && texture->Width() > 0 && texture->Height() > 0;
  picture->SetTexture(hasPicture ? texture : nullptr);
  // The clear tint lets the card's background show through when there is no picture.
  picture->SetColor(hasPicture ? engine::Color::White() : engine::Color::Clear());
  engine::ui::AspectRatioFitter* fitter = rawImageFitter.Get();
  engine::ui::RectTransform* cardRect = RectOf(this);
  if (!hasPicture || !fitter || !cardRect) return;
  // The card's own scale is undone so a scaled card still shows the picture at its aspect; a
  // card scaled to nothing keeps the aspect it had.
  engine::Vec2 scale = cardRect->LocalScale();
  if (scale.x == 0 || scale.y == 0) return;
  // A 600 x 800 picture on a card scaled (0.5, 1) gives (600 / 0.5) / (800 / 1) = 1.5. With equal
  // scales on both axes they cancel out and the ratio stays 0.75.
  fitter->aspectRatio = (static_cast<float>(texture->Width()) / scale.x) / (static_cast<float>(texture->Height()) / scale.y);
  if (engine::ui::RectTransform* rect = RectOf(picture)) rect->MarkLayoutDirty();
}

engine::media::Texture* GirlFriendCard::ShownTexture() const {
  engine::ui::RawImage* picture = rawImage.Get();
  return picture ? picture->GetTexture().get() : nullptr;
}

void GirlFriendCard::ClickCard() {
  // Must come first: it gives the profile screen this card's companion, which the chat opened
  // below depends on.
  LoadCard();
  ZEV::Game* game = Game();
  UIGroup* ui = UI();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  if (game && game->isFocusChat) {
    if (profile) profile->CheckChatAndGoToChat();
  } else if (ui && profile) {
    ui->ShowScreen(profile);
  }
}

void GirlFriendCard::LoadCard() {
  UIGroup* ui = UI();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  if (!profile) {
    engine::Log::Warning("GirlFriendCard: no companion profile to open");
    return;
  }
  // The companion is set before the screen is shown, so the screen does not open on the previous
  // one.
  profile->Init(gf);
  ZEV::Game* game = Game();
  // ui needs no test of its own here, since profile is non-null only when ui is.
  if (!game || !game->isFocusChat) ui->ShowScreen(profile);
}

void GirlFriendCard::ResetLongText() {
  engine::ui::RectTransform* rect = RectOf(nameTxtOverflow.Get());
  if (!rect) return;
  rect->SetPivot({0, 0.5f});
  // With the pivot at the left edge, x = 0 puts the start of the text at the card's left side; the
  // height is kept.
  rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
}

void GirlFriendCard::StopLongText() {
  // Kills only tweens whose target is the name's rectangle. The delayed start in OnEnable is
  // targeted at the card, so it survives this call and relies on its own check that the card is
  // active.
  if (engine::ui::RectTransform* rect = RectOf(nameTxtOverflow.Get())) engine::Tweens::KillTarget(rect);
}

void GirlFriendCard::MoveLongText() {
  engine::ui::RectTransform* rect = RectOf(nameTxtOverflow.Get());
  if (!rect) return;
  StopLongText();
  ResetLongText();
  // The text may have just changed, and the width read below must already be the fitted one.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // A text 400 wide moves 18 + 200 = 218 units. tweenTime is a speed, so at 30 this takes about
  // 7.3 seconds.
  float distance = MARQUEE_GAP + rect->Size().x * 0.5f;
  // Also keeps the division below from having a zero divisor; the name then rests at its start.
  if (tweenTime <= 0 || distance <= 0) return;
  engine::Weak<GirlFriendCard> self(this);
  engine::UiTweens::AnchorPosX(rect, -distance, distance / tweenTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self] {
        // Each pass starts the next one, which first returns the text to x = 0.
        if (GirlFriendCard* card = self.Get()) card->MoveLongText();
      });
}

void GirlFriendCard::OnEnable() {
  engine::ui::Text* overflow = nameTxtOverflow.Get();
  if (!overflow || !overflow->GetNode()->ActiveInHierarchy()) return;
  ResetLongText();
  engine::Weak<GirlFriendCard> self(this);
  // Waits about two frames, judged by the current frame's length. The card may be disabled or
  // destroyed meanwhile, so both are checked before the scroll starts.
  engine::Tweens::DelayedCall(2 * engine::Time::deltaTime(), [self] {
    if (GirlFriendCard* card = self.Get(); card && card->GetNode()->ActiveInHierarchy()) card->MoveLongText();
  }).SetTarget(this);
}

void GirlFriendCard::OnDisable() { StopLongText(); }

}  // namespace ZEV
