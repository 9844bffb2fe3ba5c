/*
 * Shows a single generated picture and either creates a new companion from it or adds it as a look
 * to the current one, as the last Init decided. Init comes first, since SaveData does nothing
 * without a picture. SaveData disables OK, shows the busy popup and hands over to one of two save
 * methods, whose callback updates the player's data, opens her and releases the popup. Regenerate
 * swaps the picture in place after a rewarded advert. The disabled OK button is what keeps a
 * second save from starting.
 */
#include "companion/ScreenResultOne.h"

#include "backend/NetworkGroup.h"
#include "companion/CharacteristicLayout.h"
#include "companion/CreationRules.h"
#include "companion/ResultScreens.h"
#include "companion/PictureRequest.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/ScreenMainMenu.h"
#include "home/PanelCostView.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickOkGf.h"
#include "services/TrackingEvent/RegenerateImage.h"
#include "services/TrackingEvent/WatchRewardAds.h"
#include "home/ScreenSwitch.h"

namespace ZEV {

namespace {

// Creates a picture that takes no taps and hands its fitter back through the last parameter, so
// SetTexture can later give both pictures the ratio of the texture.
engine::ui::RawImage* AddPicture(engine::Node* parent, const char* name, engine::ui::AspectRatioFitter::AspectMode mode,
                                 engine::Weak<engine::ui::AspectRatioFitter>& fitter) {
  auto* picture = engine::ui::CreateNode(parent, name)->GetNode()->AddComponent<engine::ui::RawImage>();
  picture->raycastTarget = false;
  auto* fit = picture->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  fit->aspectMode = mode;
  fitter = fit;
  return picture;
}

}  // namespace

ScreenResultOne* ScreenResultOne::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenResultOne>(parent, "ScreenResultOne", "Your picture");
  screen->Build();
  return screen;
}

void ScreenResultOne::Build() {
  using engine::ui::AspectRatioFitter;
  engine::Node* node = gameObject();
  btnBack = ScreenLayout::AddBackButton(node);

  engine::ui::Image* box = engine::ui::CreateImage(node, "Picture", ScreenLayout::SOFT);
  box->SetCornerRadius(ScreenLayout::CORNER_RADIUS);
  box->GetRectTransform()->SetSizeDelta({900, 900});
  box->GetRectTransform()->SetAnchoredPosition({0, 320});
  box->raycastTarget = false;
  box->GetNode()->AddComponent<engine::ui::Mask>();
  // The same picture, dimmed, fills the box behind the whole picture.
  rawImageBG = AddPicture(box->GetNode(), "RawImageBG", AspectRatioFitter::AspectMode::EnvelopeParent, rawImageBGFitter);
  rawImageBG->SetColor({1, 1, 1, 0.35f});
  rawImage = AddPicture(box->GetNode(), "RawImage", AspectRatioFitter::AspectMode::FitInParent, rawImageFitter);

  engine::ui::Image* shadow = engine::ui::CreateImage(node, "CharacteristicShadow", {0, 0, 0, 0.06f});
  shadow->SetCornerRadius(ScreenLayout::CORNER_RADIUS);
  shadow->GetRectTransform()->SetSizeDelta({1020, 460});
  shadow->GetRectTransform()->SetAnchoredPosition({0, -365});
  shadow->raycastTarget = false;
  // The node is kept because the shadow is a sibling of the characteristic panel, not its child,
  // and Init has to show or hide the two together.
  characteristicShadow = shadow->GetNode();
  characteristicLayout = CharacteristicLayout::Create(node, {0, -360});

  // Must precede the SetEvent calls for btnOK and btnReGen, which it creates.
  ResultScreens::AddButtonRow(node, "Keep her", btnReGen, panelCostRegen, btnOK);

  engine::Weak<ScreenResultOne> self(this);
  SetEvent(btnBack.Get(), [self] {
    if (ScreenResultOne* screen = self.Get()) ResultScreens::Back(screen->m_IsNewGF);
  });
  SetEvent(btnOK.Get(), [self] {
    if (ScreenResultOne* screen = self.Get()) screen->SaveData();
  });
  SetEvent(btnReGen.Get(), [self] {
    if (ScreenResultOne* screen = self.Get()) screen->Regenerate();
  });
}

// Everything is checked before a member changes. The list may hold several usable pictures, but
// the first is the one shown and saved.
bool ScreenResultOne::Init(bool isNewGF, const ListImageInfo& info) {
  auto usable = CreationRules::UsablePictures(info.data);
  if (usable.empty()) return false;
  m_ListImageInfo = ListImageInfo(std::move(usable));
  const ZEV::Game* game = Game();
  const bool personas = game && game->isHaveChatPersonalities;
  if (CharacteristicLayout* layout = characteristicLayout.Get()) {
    layout->gameObject()->SetActive(personas);
    layout->Init(1, isNewGF);
  }
  if (engine::Node* shadow = characteristicShadow.Get()) shadow->SetActive(personas);
  m_IsNewGF = isNewGF;
  // OK is still disabled after a companion was created from the previous result, because that path
  // does not enable it again; without this line the next result could not be kept.
  if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(true);
  SetTexture(m_ListImageInfo.data.front()->texture);
  return true;
}

void ScreenResultOne::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenResultOne::Show() {
  ScreenUI::Show();
  const ZEV::Game* game = Game();
  // The back button goes away when the game settings ask for it; with no settings available it
  // stays, so the player has a way out.
  if (engine::ui::Button* back = btnBack.Get()) back->gameObject()->SetActive(!(game && game->isRemoveBackCreateNewGF));
  if (PanelCostView* cost = panelCostRegen.Get()) cost->SetValue(PictureRequest::PriceEntry(1));
}

// Both pictures share one texture and one ratio. A null texture clears them and leaves the fitters
// as they were.
void ScreenResultOne::SetTexture(std::shared_ptr<engine::media::Texture> tex) {
  std::optional<float> aspect;
  if (tex) aspect = CreationRules::PictureAspect(static_cast<float>(tex->Width()), static_cast<float>(tex->Height()));
  if (engine::ui::RawImage* picture = rawImage.Get()) picture->SetTexture(tex);
  if (engine::ui::RawImage* back = rawImageBG.Get()) back->SetTexture(tex);
  if (!aspect) return;
  if (auto* fit = rawImageFitter.Get()) fit->aspectRatio = *aspect;
  if (auto* fit = rawImageBGFitter.Get()) fit->aspectRatio = *aspect;
}

// The request is sent from the callback given to ShowRewardAds, so the player record is read at
// that time and not at the tap. Without the services object there is no advert and nothing
// happens.
void ScreenResultOne::Regenerate() {
  ServicesController* hub = Services();
  if (!hub) return;
  engine::Weak<ScreenResultOne> self(this);
  hub->ShowRewardAds(
      [self] {
        ScreenResultOne* screen = self.Get();
        const PlayerSecret* player = PlayerData();
        if (!screen || !player) return;
        // A new companion has no id yet, so -1 is sent; otherwise the id of the current one.
        const int64_t botId = screen->m_IsNewGF || !player->curGF ? -1 : player->curGF->id;
        PictureRequest::Ask(1, "click_regen1_gf", player->lastestPrompt, player->lastestStyle, botId, true)
            .Then([self](const std::optional<ListImageInfo>& list) {
              ScreenResultOne* s = self.Get();
              // Without a list the present picture stays and can still be kept.
              if (!s || !list) return;
              s->m_ListImageInfo = *list;
              s->SetTexture(list->data.front()->texture);
              s->RegenerateSuccess();
              EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
            });
      },
      nullptr, true);
}

// Reports the watched advert and the regeneration as two separate events, in that order.
void ScreenResultOne::RegenerateSuccess() {
  ServicesController* hub = Services();
  if (!hub) return;
  TrackingEvent::WatchRewardAds watched("regenerate_one");
  hub->PushEvent(watched);
  TrackingEvent::RegenerateImage regenerated(1);
  hub->PushEvent(regenerated);
  PictureRequest::PushSeaartTrigger();
}

void ScreenResultOne::SaveData() {
  if (m_ListImageInfo.data.empty()) return;
  // Disabled before the request goes out. From here each path that fails has to enable it again,
  // or the player could not retry.
  if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(false);
  std::shared_ptr<ImageInfo> picture = m_ListImageInfo.data.front();
  if (ServicesController* hub = Services()) {
    TrackingEvent::ClickOkGf evt(1);
    evt.seaartStatus = picture->IsSourceSeaArt();
    evt.position = m_IsNewGF ? "new_girlfriend_1" : "new_look_1";
    hub->PushEvent(evt);
  }
  // Shown before the split, so both save methods must call ReleaseBusy on every path, including
  // their early returns.
  ResultScreens::ShowBusy();
  if (m_IsNewGF)
    SaveNewGirlFriend(std::move(picture));
  else
    SaveNewLook(std::move(picture));
}

void ScreenResultOne::SaveNewGirlFriend(std::shared_ptr<ImageInfo> picture) {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  PlayerSecret* player = PlayerData();
  engine::Weak<ScreenResultOne> self(this);
  if (!network || !player) {
    ResultScreens::ReleaseBusy();
    if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(true);
    return;
  }
  auto request = network->CreateNewGirlFriend(player->lastestHername, picture);
  // Counted when the request is sent, not when she arrives, and just while chat personalities are
  // switched on.
  if (const ZEV::Game* game = Game(); game && game->isHaveChatPersonalities) player->countCharacteristicNewGF += 1;
  request.Done([self, picture](const engine::Outcome<NewGFResponse>& outcome) {
    ResultScreens::ReleaseBusy();
    ScreenResultOne* screen = self.Get();
    std::shared_ptr<GirlFriend> her = outcome.HasValue() ? outcome.value->data : nullptr;
    // Covers a rejected request as well as an answer that carries no companion. OK comes back so
    // that the player can try again with the same picture.
    if (!her) {
      if (screen)
        if (engine::ui::Button* ok = screen->btnOK.Get()) ok->SetInteractable(true);
      return;
    }
    // She is added before she is opened, and the created event comes last, so its listeners find
    // her in place. None of this needs the screen, which may be gone.
    ResultScreens::AddNewGirlFriend(her, picture->imageUrl.value_or(""));
    ResultScreens::OpenHer(true);
    EventController::RaiseEvent(EventList::GamePlay::GIRL_FRIEND_CREATED);
  });
}

void ScreenResultOne::SaveNewLook(std::shared_ptr<ImageInfo> picture) {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) {
    ResultScreens::ReleaseBusy();
    if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(true);
    return;
  }
  engine::Weak<ScreenResultOne> self(this);
  // The callback holds the picture itself, so its URL is available even if the screen is gone or
  // shows another picture by then.
  network->SaveImage(picture).Done([self, picture](const engine::Outcome<Response>& outcome) {
    if (outcome.HasValue()) {
      ResultScreens::AddNewLook(picture->imageUrl.value_or(""), false);
      ResultScreens::OpenHer(false);
    }
    // Done for success and failure alike: the same picture can be tried again after a failed save.
    if (ScreenResultOne* screen = self.Get())
      if (engine::ui::Button* ok = screen->btnOK.Get()) ok->SetInteractable(true);
    ResultScreens::ReleaseBusy();
  });
}

}  // namespace ZEV
