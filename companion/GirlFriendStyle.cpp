/*
 * Builds the style cards of the creation screens and handles their pictures, advert locks and
 * taps. RebuildCards fills a screen from a styles response, giving each copy of the template a
 * placeholder before Init asks for its sample picture. ClickCard splits on the lock: a locked card
 * goes through the rewarded advert to Unlock, an open one writes its style to the player record
 * and then calls UpdateStyle. Locked and chosen are not stored as flags of their own; they are
 * read back from whether the adsLock and m_Choose nodes are active.
 */
#include "companion/GirlFriendStyle.h"

#include "backend/NetworkGroup.h"
#include "companion/CreationRules.h"
#include "companion/PopupListStyle.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenNewGirlFriend.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/PrefabHelper.h"
#include "core/ScreenLayout.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/RewardAdUnlockModel.h"

namespace ZEV {

GirlFriendStyle* GirlFriendStyle::Create(engine::Node* parent) {
  using namespace engine::ui;
  Image* back = CreateImage(parent, "Card", ScreenLayout::PANEL);
  back->GetRectTransform()->SetSizeDelta({290, 380});
  engine::Node* node = back->GetNode();
  auto* card = node->AddComponent<GirlFriendStyle>();
  auto* button = node->AddComponent<Button>();
  button->SetTargetGraphic(back);
  card->btn = button;

  Image* chooseBg = CreateImage(node, "ChooseBG", ScreenLayout::ACCENT);
  chooseBg->GetRectTransform()->Stretch();
  // On a stretched rectangle the size delta is added to the parent's size, so the mark measures
  // 306 by 396 against the card's 290 by 380 and shows as a rim.
  chooseBg->GetRectTransform()->SetSizeDelta({16, 16});
  chooseBg->raycastTarget = false;
  card->m_Choose_BG = chooseBg;

  RectTransform* pictureBox = CreateNode(node, "PictureBox");
  pictureBox->SetSizeDelta({270, 290});
  pictureBox->SetAnchoredPosition({0, 35});
  auto* picture = CreateNode(pictureBox->GetNode(), "Picture")->GetNode()->AddComponent<RawImage>();
  picture->raycastTarget = false;
  auto* fit = picture->GetNode()->AddComponent<AspectRatioFitter>();
  // Keeps the whole picture visible inside the 270 by 290 box: a picture with aspect 0.5 is drawn
  // 145 by 290.
  fit->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  card->rawImage = picture;
  card->fitter = fit;

  Image* frameImage = CreateImage(node, "Frame", {0, 0, 0, 0.06f});
  frameImage->GetRectTransform()->SetSizeDelta({290, 70});
  frameImage->GetRectTransform()->SetAnchoredPosition({0, -155});
  frameImage->raycastTarget = false;
  card->frame = frameImage->GetNode();
  card->nameTxt = ScreenLayout::AddLabel(node, "Name", "", {0, -155}, {280, 70}, 34);

  Image* lock = CreateImage(node, "AdsLock", ScreenLayout::BACKDROP);
  lock->GetRectTransform()->SetSizeDelta({290, 110});
  lock->GetRectTransform()->SetAnchoredPosition({0, -135});
  lock->raycastTarget = false;
  Text* lockText = ScreenLayout::AddLabel(lock->GetNode(), "Label", "Watch an advert", {0, 0}, {280, 100}, 32);
  lockText->SetColor(ScreenLayout::PANEL);
  card->adsLock = lock->GetNode();
  lock->GetNode()->SetActive(false);

  Image* choose = CreateImage(node, "Choose", ScreenLayout::ACCENT);
  choose->GetRectTransform()->SetSizeDelta({60, 60});
  choose->GetRectTransform()->SetAnchoredPosition({105, 155});
  choose->raycastTarget = false;
  card->m_Choose = choose;
  // Needs m_Choose and m_Choose_BG set above, since ChooseCard skips a missing mark, which would
  // then stay visible on a new card.
  card->ChooseCard(false);
  return card;
}

engine::Node* GirlFriendStyle::CreateTemplate(engine::Node* owner) {
  engine::Node* templ = Create(owner)->gameObject();
  templ->SetName("StyleTemplate");
  templ->SetActive(false);
  // The pool is given Create as its maker, so a change to the card's build reaches the template
  // and the cards made this way alike.
  PrefabHelper::SetUpPrefab(templ, [](engine::Node* parent) { return Create(parent)->gameObject(); });
  return templ;
}

void GirlFriendStyle::RebuildCards(std::vector<GirlFriendStyle*>& cards, engine::Node* templ, engine::Node* parent,
                                   const StyleResponse& styles) {
  // Runs before the check for data, so a response without data leaves the screen empty rather than
  // showing the old styles. The list is cleared right after, as its raw pointers now refer to
  // cards handed back to the pool.
  for (GirlFriendStyle* card : cards) PrefabHelper::Destroy(card->gameObject());
  cards.clear();
  if (!styles.data || !parent || !templ) return;
  GameConfig* config = Config();
  PlayerSecret* player = PlayerData();
  for (const auto& row : styles.data->rows) {
    GirlFriendStyle* card = PrefabHelper::Clone<GirlFriendStyle>(templ, parent);
    if (!card) continue;
    cards.push_back(card);
    // Set before SetTexture, which refuses a card of scale 0 and would clear the placeholder.
    card->gameObject()->GetComponent<engine::ui::RectTransform>()->SetLocalScale({1, 1});
    // The placeholder goes in before Init asks for the sample picture, so it cannot overwrite the
    // picture when that arrives.
    card->SetTexture(config ? config->GetDefaultStyleImage(row.value) : nullptr);
    // The row's description is passed as the address of the sample picture.
    card->Init(row.key, row.value, row.description);
    // Without a config the card is open; without a player record a style that needs an advert
    // counts as not yet unlocked.
    card->SetAdsLock(config && config->IsStyleAdsLock(row.value) && !(player && player->IsStyleAdsUnlock(row.value)));
  }
}

void GirlFriendStyle::Start() {
  if (btn) btn->onClick.SetListener([this] { ClickCard(); });
}

void GirlFriendStyle::Init(std::string styleKey, std::string styleName, const std::string& imageUrl) {
  m_StyleKey = std::move(styleKey);
  m_StyleName = std::move(styleName);
  gameObject()->SetName("Card_" + m_StyleKey);
  if (nameTxt) nameTxt->SetText(m_StyleName);
  // Raised before the early return below, so even an Init without a picture address invalidates
  // older requests. Example: Init for one style makes it 1, Init for the next makes it 2, and the
  // answer that captured 1 is dropped.
  const int initCount = ++m_InitCount;
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network || imageUrl.empty()) return;
  engine::Weak<GirlFriendStyle> self(this);
  network->GetImageTextureAsync(imageUrl).Then(
      [self, initCount](const std::optional<std::shared_ptr<engine::media::Texture>>& texture) {
        GirlFriendStyle* card = self.Get();
        if (!card || card->m_InitCount != initCount) return;  // the card moved on
        card->SetTexture(texture ? *texture : nullptr);
      });
}

void GirlFriendStyle::SetTexture(std::shared_ptr<engine::media::Texture> texture) {
  // A picture answer can settle while the scene is taken down and the card's rectangle is gone.
  const auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  if (!rawImage || !rect) return;
  const engine::Vec2 scale = rect->LocalScale();
  // Stays empty without a texture, so a null texture and unusable sizes take the same clearing
  // path. It is worked out before the texture is moved into the view.
  std::optional<float> aspect;
  if (texture)
    aspect = CreationRules::CardAspect(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()),
                                       scale.x, scale.y);
  if (!aspect) {
    rawImage->SetTexture(nullptr);
    return;
  }
  rawImage->SetTexture(std::move(texture));
  if (fitter) fitter->aspectRatio = *aspect;
}

float GirlFriendStyle::Aspect() const { return fitter ? fitter->aspectRatio : 0; }

void GirlFriendStyle::ChooseCard(bool isChoose) {
  for (engine::ui::Image* mark : {m_Choose.Get(), m_Choose_BG.Get()}) {
    if (!mark) continue;
    mark->GetNode()->SetActive(isChoose);
    // A fade still running from an earlier call would go on writing the alpha that is reset below.
    engine::Tweens::KillTarget(mark);
    // The marks keep their own colour (a white mark would vanish on the white card).
    engine::Color c = mark->GetColor();
    c.a = 0;
    mark->SetColor(c);
    // Started on hiding too, where it runs on an inactive node. Choosing a card that is already
    // chosen restarts its fade from transparent.
    engine::UiTweens::Fade(mark, 1.0f, CHOOSE_FADE);
  }
}

// True as soon as ChooseCard(true) returns, not only when the fade has ended.
bool GirlFriendStyle::IsChosen() const { return m_Choose && m_Choose->GetNode()->ActiveSelf(); }

void GirlFriendStyle::SetAdsLock(bool isLock) {
  const auto* game = Game();
  // A request to lock has no effect unless the run uses the advert unlock model, so IsAdsLock can
  // be false after SetAdsLock(true). The badge replaces the frame and name; they are not shown
  // together.
  const bool locked = isLock && game && game->isAdsUnlockModel;
  if (frame) frame->SetActive(!locked);
  if (nameTxt) nameTxt->GetNode()->SetActive(!locked);
  if (adsLock) adsLock->SetActive(locked);
}

bool GirlFriendStyle::IsAdsLock() const { return adsLock && adsLock->ActiveSelf(); }

void GirlFriendStyle::ClickCard() {
  if (IsAdsLock()) {
    ServicesController* hub = Services();
    if (!hub) return;
    // The card may be gone by the time the advert ends, so the reward callback holds it weakly.
    engine::Weak<GirlFriendStyle> self(this);
    hub->ShowRewardAds(
        [self] {
          if (GirlFriendStyle* card = self.Get()) card->Unlock();
        },
        nullptr, true);
    return;
  }
  if (PlayerSecret* player = PlayerData()) {
    // Written before UpdateStyle, so a form that reads the record there finds the new style.
    player->currentStyle = m_StyleName;
    player->currentKeyStyle = m_StyleKey;
  }
  if (PopupListStyle* grid = Pool::Get<PopupListStyle>()) grid->Hide();
  UpdateStyle();
}

void GirlFriendStyle::Unlock() {
  SetAdsLock(false);
  // Recorded before SAVE_DATA is raised, so that the save includes it. The name is the same value
  // RebuildCards checks, which keeps the style open on later rebuilds.
  if (PlayerSecret* player = PlayerData()) player->SetStyleAdsUnlock(m_StyleName);
  EventController::RaiseEvent(EventList::SAVE_DATA);
  if (ServicesController* hub = Services()) {
    TrackingEvent::RewardAdUnlockModel evt;
    evt.styleName = m_StyleName;
    hub->PushEvent(evt);
  }
}

void GirlFriendStyle::UpdateStyle() {
  const auto* game = Game();
  if (game && game->isNewCreateGFUI) {
    // With the new form in use but not registered nothing happens; the older form is not tried
    // instead. Without a Game object the older form is used.
    if (ScreenNewGF2* wizard = Pool::Get<ScreenNewGF2>()) wizard->ChooseStyle(this);
  } else if (ScreenNewGirlFriend* form = Pool::Get<ScreenNewGirlFriend>()) {
    form->UpdateStyle();
  }
}

}  // namespace ZEV
