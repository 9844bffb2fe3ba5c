/*
 * Shows one companion at a time: her name, a picture carousel, unread badges and the ways on to
 * chat, story, gallery and settings. Init makes a companion current in the screen, the player
 * record and the game, and notes whether her chat must be fetched; Show then uses that note to
 * refresh the badges. Picture changes go through SetPhoto, which loads asynchronously and drops
 * replies that are no longer wanted. Saving a picture passes through permission and a rewarded
 * advert first. Asynchronous callbacks that touch the screen hold it weakly.
 */
#include "home/ScreenMainMenu.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "backend/GetChatResponse.h"
#include "backend/NetworkGroup.h"
#include "chat/ScreenChat.h"
#include "chat/StoryMode.h"
#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "core/DebugGroup.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GroupPopup.h"
#include "core/IJsonService.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/GirlFriend.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "data/StoryGF.h"
#include "engine/io/Crypto.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/DragSwipeHandler.h"
#include "home/PanelDotCount.h"
#include "home/RewardAdsGate.h"
#include "home/ScreenMainBar.h"
#include "home/ScreenStart.h"
#include "home/ScreenSwitch.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ChatGF.h"
#include "services/TrackingEvent/RewardAdDownload.h"

namespace ZEV {

namespace {

constexpr engine::Vec2 PHOTO_SIZE{1000, 1080};
constexpr float PHOTO_Y = 220;
constexpr engine::Vec2 ACTION_SIZE{500, 130};
constexpr engine::Color BADGE = {0.851f, 0.314f, 0.263f, 1};
constexpr size_t MAX_PICTURE_NAME = 100;
constexpr const char* SETTING_POPUP = "PopupSettingInside";
constexpr const char* NEW_LOOK_POPUP = "PopupNewLook";
constexpr const char* NO_GALLERY_ACCESS_POPUP = "PopupNoGalleryAccess";

engine::ui::Button* AddCornerButton(engine::Node* node, const char* name, const char* label, engine::Vec2 anchor,
                                    engine::Vec2 pos) {
  engine::ui::Button* button = ScreenLayout::AddButton(node, name, label, pos, {110, 110});
  // Both anchors sit on one corner, so the position is an offset from that corner: {90, -90} from
  // the top left is 90 in and 90 down.
  button->GetRectTransform()->SetAnchors(anchor, anchor);
  return button;
}

// Makes a badge that starts hidden and ignores touches. A caller that passes a null text pointer
// gets a badge without a label; otherwise the label is returned through it.
engine::Node* AddBadge(engine::Node* node, const char* name, engine::Vec2 pos, float size, engine::ui::Text** text) {
  engine::ui::Image* badge = engine::ui::CreateImage(node, name, BADGE);
  badge->raycastTarget = false;
  badge->GetRectTransform()->SetSizeDelta({size, size});
  badge->GetRectTransform()->SetAnchoredPosition(pos);
  if (text) {
    *text = ScreenLayout::AddLabel(badge->GetNode(), std::string(name) == "NotiObj" ? "NotiTxt" : "NotiStoryTxt", "",
                                   {0, 0}, {size, size}, ScreenLayout::BODY_FONT - 6);
    (*text)->SetColor(ScreenLayout::PANEL);
  }
  badge->GetNode()->SetActive(false);
  return badge->GetNode();
}

bool IsNameChar(char c) {
  // The cast matters: std::isalnum has undefined behaviour for a negative char, which a non-ASCII
  // byte can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
}

}  // namespace

ScreenMainMenu* ScreenMainMenu::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenMainMenu>(parent, "ScreenMainMenu", "");
  engine::Node* node = screen->gameObject();
  screen->btnBack = AddCornerButton(node, "BtnBack", "<", {0, 1}, {90, -90});
  screen->btnSetting = AddCornerButton(node, "BtnSetting", "...", {1, 1}, {-90, -90});
  engine::ui::Text* name = ScreenLayout::AddLabel(node, "NameTxt", "", {0, 870}, {760, 150}, ScreenLayout::TITLE_FONT);
  name->SetFontStyle(engine::media::FontStyle::Bold);
  screen->nameTxt = name;

  engine::ui::Image* frame = engine::ui::CreateImage(node, "PhotoFrame", ScreenLayout::INK);
  frame->raycastTarget = false;
  frame->GetRectTransform()->SetSizeDelta(PHOTO_SIZE);
  frame->GetRectTransform()->SetAnchoredPosition({0, PHOTO_Y});
  // Clips anything of the photo that would reach outside the frame.
  frame->GetNode()->AddComponent<engine::ui::RectMask2D>();
  engine::ui::RectTransform* photoRect = engine::ui::CreateStretchedNode(frame->GetNode(), "MainPhoto");
  auto* photo = photoRect->GetNode()->AddComponent<engine::ui::RawImage>();
  photo->raycastTarget = false;
  // Transparent until ShowPicture has a texture, so no blank rectangle shows in its place.
  photo->SetColor(engine::Color::Clear());
  auto* fitter = photoRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  // Fits the whole picture inside the frame; ShowPicture supplies the ratio once the texture's
  // size is known.
  fitter->aspectMode = engine::ui::AspectRatioFitter::AspectMode::FitInParent;
  screen->mainPhoto = photo;
  screen->mainPhotoFitter = fitter;

  // The frame and photo both ignore touches, so this transparent image of the same size and place
  // receives the swipes instead.
  engine::ui::Image* swipeArea = engine::ui::CreateImage(node, "SwipePhoto", engine::Color::Clear());
  swipeArea->GetRectTransform()->SetSizeDelta(PHOTO_SIZE);
  swipeArea->GetRectTransform()->SetAnchoredPosition({0, PHOTO_Y});
  screen->swipePhoto = swipeArea->GetNode()->AddComponent<DragSwipeHandler>();

  screen->btnPre = ScreenLayout::AddButton(node, "BtnPre", "<", {-430, PHOTO_Y}, {110, 110});
  screen->btnNext = ScreenLayout::AddButton(node, "BtnNext", ">", {430, PHOTO_Y}, {110, 110});
  screen->btnImageInfo = ScreenLayout::AddButton(node, "BtnImageInfo", "i", {430, PHOTO_Y + 470}, {90, 90});
  screen->btnDownloadImage = ScreenLayout::AddButton(node, "BtnDownloadImage", "Save", {400, PHOTO_Y - 470}, {150, 100});

  PanelDotCount* dots = PanelDotCount::Create(node);
  dots->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -360});
  screen->panelDot = dots;

  screen->btnChat = ScreenLayout::AddButton(node, "BtnChat", "Chat", {-265, -470}, ACTION_SIZE);
  screen->btnStory = ScreenLayout::AddButton(node, "BtnStory", "Story", {265, -470}, ACTION_SIZE);
  screen->btnGallerry = ScreenLayout::AddButton(node, "BtnGallerry", "Gallery", {-265, -620}, ACTION_SIZE);
  screen->btnNewLook = ScreenLayout::AddButton(node, "BtnNewLook", "New look", {265, -620}, ACTION_SIZE);
  engine::ui::Text* notiText = nullptr;
  engine::ui::Text* storyText = nullptr;
  screen->notiObj = AddBadge(node, "NotiObj", {-30, -420}, 74, &notiText);
  screen->notiTxt = notiText;
  screen->notiStoryObj = AddBadge(node, "NotiStoryObj", {500, -420}, 44, &storyText);
  screen->notiStoryTxt = storyText;

  // No parts are named, so this screen's copy of the bar gets all of them.
  ScreenMainBar::Create(node);
  return screen;
}

void ScreenMainMenu::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenMainMenu::Start() {
  // The click handlers capture this weak reference and look the screen up again on each click, so
  // one that outlives the screen does nothing.
  engine::Weak<ScreenMainMenu> self(this);
  auto bind = [this, self](const engine::Weak<engine::ui::Button>& button, void (ScreenMainMenu::*action)()) {
    SetEvent(button.Get(), [self, action] {
      if (ScreenMainMenu* screen = self.Get()) (screen->*action)();
    });
  };
  SetEvent(btnBack.Get(), [self] {
    ScreenMainMenu* screen = self.Get();
    UIGroup* ui = screen ? screen->UI() : nullptr;
    if (!ui) return;
    ZEV::Game* game = screen->Game();
    // Back leads to the chat screen when the game is focused on chat, and otherwise, or with no
    // game at all, to the start screen.
    if (game && game->isFocusChat)
      screen->ShowScreenNamed(ui->ScreenChat(), "chat screen");
    else
      screen->ShowScreenNamed(ui->ScreenStart(), "start screen");
  });
  SetEvent(btnGallerry.Get(), [self] {
    ScreenMainMenu* screen = self.Get();
    UIGroup* ui = screen ? screen->UI() : nullptr;
    if (ui) screen->ShowScreenNamed(ui->ScreenGallery(), "gallery");
  });
  SetEvent(btnSetting.Get(), [self] {
    if (ScreenMainMenu* screen = self.Get()) screen->ShowPopupNamed(SETTING_POPUP);
  });
  bind(btnChat, &ScreenMainMenu::OnChatBtnClick);
  bind(btnNewLook, &ScreenMainMenu::OnNewLookClickEvent);
  bind(btnPre, &ScreenMainMenu::Previous);
  bind(btnNext, &ScreenMainMenu::Next);
  bind(btnDownloadImage, &ScreenMainMenu::DownloadImage);
  bind(btnStory, &ScreenMainMenu::OnStoryBtnClick);
  bind(btnImageInfo, &ScreenMainMenu::ShowImageInfo);
  if (DragSwipeHandler* swipe = swipePhoto.Get()) {
    // Swiping left moves forward like the ">" button, and swiping right moves back like "<".
    swipe->OnSwipeLeft.SetListener([self] {
      if (ScreenMainMenu* screen = self.Get()) screen->Next();
    });
    swipe->OnSwipeRight.SetListener([self] {
      if (ScreenMainMenu* screen = self.Get()) screen->Previous();
    });
  }
}

// --- who is current --------------------------------------------------------------------------

void ScreenMainMenu::Init(std::shared_ptr<GirlFriend> gf) {
  if (!gf) {
    engine::Log::Warning("ScreenMainMenu: Init without a companion");
    return;
  }
  // Copied before the pointer is moved away in the next call. The copy also keeps the address
  // independent of the companion's avatar field, which SetPhoto writes to.
  const std::string avatar = gf->avatar;
  Init(std::move(gf), avatar, false);
}

void ScreenMainMenu::Init(const std::string& newImageUrl) {
  // This overload adds a picture to the companion already on screen, so there must be one.
  if (!girlFriend) {
    engine::Log::Warning("ScreenMainMenu: no companion shown to add a picture to");
    return;
  }
  Init(girlFriend, newImageUrl, false);
}

void ScreenMainMenu::Init(std::shared_ptr<GirlFriend> gf, const std::string& newImageUrl, bool isNewGF) {
  if (!gf) {
    engine::Log::Warning("ScreenMainMenu: Init without a companion");
    return;
  }
  // Must be worked out before girlFriend is replaced, since it compares the old id with the new
  // one. It is true for the first companion, a new one or a different one, and tells the chat
  // checks that a fetch is due.
  m_IsNeedLoadUpdate = !girlFriend || isNewGF || gf->id != girlFriend->id;
  // Set before SetPhoto, which writes the new avatar to the member and not to the argument.
  girlFriend = gf;
  if (!newImageUrl.empty()) gf->AddNewImageUrl(newImageUrl);
  SetPhoto(newImageUrl);
  InitLoadListImageTexture();

  PlayerSecret* player = PlayerData();
  ZEV::Game* game = Game();
  player->curGF = gf;
  player->lastestHername = gf->firstName;
  if (game) game->trackingGF = gf;
  if (engine::ui::Text* name = nameTxt.Get()) name->SetText(gf->firstName);

  // A companion without a story is given a random one here and keeps it on later calls. Without a
  // network group she stays without one until a later Init.
  if (!gf->storyGF)
    if (NetworkGroup* network = Pool::Get<NetworkGroup>()) gf->storyGF = std::make_shared<StoryGF>(network->GetRndStoryGF());

  SetActive(btnImageInfo.Get(), game && game->isCheatImageInfo);
  // A negative persona key means she has no persona to show, even when the feature is on.
  const bool showPersona = game && game->isHaveChatPersonalities && gf->personaKey >= 0;
  SetActive(characteristicLayout.Get(), showPersona);
  SetActive(characteristicShadow.Get(), showPersona);
  if (game) game->tempPersona = gf->personaKey;

  // Raised once the player record and the companion hold their new values, so a save made in
  // response includes them.
  EventController::RaiseEvent(EventList::SAVE_DATA);
  // Comes after the picture was added and made the avatar, so the number of dots and the selected
  // one match the new state.
  if (PanelDotCount* dots = panelDot.Get()) {
    dots->InitDot(gf->CountImages());
    dots->Select(gf->AvatarIndex());
  }
}

void ScreenMainMenu::Show() {
  // A second call while the screen is open changes nothing, so the badges are refreshed only on a
  // real opening.
  if (IsShow()) return;
  ScreenUI::Show();
  const ZEV::Game* game = Game();
  SetActive(btnChat.Get(), game && game->isHaveChat);
  SetActive(btnStory.Get(), game && game->IsHaveStoryMode());
  CheckChat();
  CheckShowNotiStory();
  // Cleared only after CheckChat has read it; clearing it earlier would suppress the fetch.
  // Opening the screen again for the same companion then skips the request until Init sets the
  // flag again.
  m_IsNeedLoadUpdate = false;
  // The persona panel names her when there is one; otherwise the name must stay.
  SetActive(nameTxt.Get(), !(game && game->isHaveChatPersonalities && characteristicLayout));
}

int64_t ScreenMainMenu::CurrentBotID() const { return girlFriend ? girlFriend->id : -1; }

// --- badges ----------------------------------------------------------------------------------

void ScreenMainMenu::ShowBadge(int count) {
  // Zero or a negative count empties the text and hides the badge.
  if (engine::ui::Text* text = notiTxt.Get()) text->SetText(count > 0 ? std::to_string(count) : std::string());
  SetActive(notiObj.Get(), count > 0);
}

void ScreenMainMenu::HasMessage(int64_t botId, int countMes) {
  // Messages for any companion other than the one on screen are ignored here.
  if (botId != CurrentBotID()) return;
  // UpdateChatContent can store a count below zero, so the total restarts from zero before adding:
  // with -1 stored, two new messages show 2 and not 1.
  if (m_CountMes <= 0) m_CountMes = 0;
  m_CountMes += countMes;
  if (engine::ui::Text* text = notiTxt.Get()) text->SetText(std::to_string(m_CountMes));
  SetActive(notiObj.Get(), true);
}

void ScreenMainMenu::Readed() {
  m_CountMes = 0;
  ShowBadge(0);
}

void ScreenMainMenu::CheckChat() {
  const ZEV::Game* game = Game();
  const auto& current = PlayerData()->curGF;
  // Fetches only when chat is enabled and Init flagged a change of companion; otherwise the badge
  // stays as it is.
  if (!game || !game->isHaveChat || !m_IsNeedLoadUpdate || !current) return;
  // Hides the previous count while the reply is on its way; UpdateChatContent brings the badge
  // back if there is something unread.
  SetActive(notiObj.Get(), false);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) return;
  engine::Weak<ScreenMainMenu> self(this);
  network->GetChat(current->id).Then([self](const std::optional<GetChatResponse>& res) {
    // The reply is dropped if the screen has gone or no result came.
    if (ScreenMainMenu* screen = self.Get(); screen && res) screen->UpdateChatContent(*res, false);
  });
}

void ScreenMainMenu::CheckChatAndGoToChat() {
  const ZEV::Game* game = Game();
  const auto& current = PlayerData()->curGF;
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  // When there is nothing to fetch, or no means to fetch it, the chat opens at once. Otherwise it
  // opens from UpdateChatContent, after the unread count is known.
  if (!game || !game->isHaveChat || !m_IsNeedLoadUpdate || !current || !network) {
    OnChatBtnClick();
    return;
  }
  SetActive(notiObj.Get(), false);
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  PopupLoading* busy = popups ? popups->PopupLoading() : nullptr;
  // The loading popup is optional: without it the request still runs, only with no sign of
  // waiting.
  if (busy) popups->ShowPopup(busy);
  engine::Weak<ScreenMainMenu> self(this);
  engine::Weak<PopupLoading> busyRef(busy);
  network->GetChat(current->id)
      .Then([self](const std::optional<GetChatResponse>& res) {
        if (ScreenMainMenu* screen = self.Get(); screen && res) screen->UpdateChatContent(*res, true);
      })
      .Finally([busyRef, hadBusy = busy != nullptr] {
        // In Finally, so the loading popup is told to check whether to hide after a failed request
        // as well as a successful one.
        if (PopupLoading* b = busyRef.Get(); b && hadBusy) b->CheckHide();
      });
}

// Turns a chat reply into the unread badge and, if asked, opens the chat afterwards. The count
// itself is asynchronous, so the chat opens in its callback and not before this method returns.
void ScreenMainMenu::UpdateChatContent(const GetChatResponse& res, bool isOpenChat) {
  const auto& current = PlayerData()->curGF;
  GamePlayGroup* store = GamePlay();
  if (!current || !store) return;
  const int64_t botId = current->id;
  // A copy of the rows, so sorting leaves the response untouched; a reply without data is counted
  // as an empty list.
  std::vector<GetChatData::M_DataRows> rows;
  if (res.data) rows = res.data->rows;
  // Oldest first. The sort is stable, so rows with the same creation time keep the order they
  // arrived in.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GetChatData::M_DataRows& a, const GetChatData::M_DataRows& b) { return a.createdAt < b.createdAt; });
  engine::Weak<ScreenMainMenu> self(this);
  store->CountUnreadChatContent(rows, botId).Then([self, botId, isOpenChat](const std::optional<int32_t>& unread) {
    ScreenMainMenu* screen = self.Get();
    if (!screen || !unread) return;
    UIGroup* ui = screen->UI();
    ScreenChat* chat = ui ? ui->ScreenChat() : nullptr;
    // Replies the chat screen is still holding back are not counted as unread: 5 unread with 2
    // delayed shows 3. Without a chat screen nothing is subtracted.
    const int count = *unread - (chat ? chat->CountDelayChatResponse(botId) : 0);
    screen->m_CountMes = count;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    screen->ShowBadge(count);
    if (isOpenChat) screen->OnChatBtnClick();
  });
}

void ScreenMainMenu::CheckShowNotiStory() {
  const ZEV::Game* game = Game();
  const auto& current = PlayerData()->curGF;
  if (!game || !game->IsHaveStoryMode() || !current) return;
  auto& notices = PlayerData()->dictNotiStory;
  // Adds an entry set to true only if she has none, and keeps an existing value. The story badge
  // therefore shows for a companion first met here and stays hidden once her entry is false.
  auto entry = notices.try_emplace(current->id, true).first;
  SetActive(notiStoryObj.Get(), entry->second);
}

// --- onward ----------------------------------------------------------------------------------

void ScreenMainMenu::ShowScreenNamed(ScreenUI* screen, const char* what) {
  UIGroup* ui = UI();
  // The callers pass on whatever lookup they made, null included; this one check turns a missing
  // screen into a warning, with the given words used only for the log.
  if (!screen || !ui) {
    engine::Log::Warning(std::string("ScreenMainMenu: no ") + what + " to show");
    return;
  }
  ui->ShowScreen(screen);
}

void ScreenMainMenu::ShowPopupNamed(const char* name) {
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  // Popups are looked up by name, and a name that is not found ends in a warning and no change on
  // screen.
  BasePopup* popup = popups ? popups->FindPopup(name) : nullptr;
  if (!popup) {
    engine::Log::Warning(std::string("ScreenMainMenu: no ") + name + " to show");
    return;
  }
  popups->ShowPopup(popup);
}

void ScreenMainMenu::OnChatBtnClick() {
  // The click is reported before the chat screen is looked up, so it counts even if there is none
  // to show.
  if (ServicesController* hub = Services()) {
    TrackingEvent::ChatGF event;
    hub->PushEvent(event);
  }
  UIGroup* ui = UI();
  ScreenChat* chat = ui ? ui->ScreenChat() : nullptr;
  // The mode is set before the screen is shown, because the story button uses the same chat screen
  // and may have left it in story mode.
  if (chat) chat->chatMode = ScreenChat::ChatMode::Normal;
  ShowScreenNamed(chat, "chat screen");
}

void ScreenMainMenu::OnStoryBtnClick() {
  UIGroup* ui = UI();
  ScreenChat* chat = ui ? ui->ScreenChat() : nullptr;
  if (chat) {
    // Her own record, so the story's progress is hers.
    if (StoryMode* story = chat->storyMode.Get(); story && girlFriend) story->currentStoryGF = girlFriend->storyGF;
    chat->chatMode = ScreenChat::ChatMode::Story;
  }
  ShowScreenNamed(chat, "chat screen");
}

void ScreenMainMenu::OnNewLookClickEvent() { ShowPopupNamed(NEW_LOOK_POPUP); }

// --- the carousel ----------------------------------------------------------------------------

void ScreenMainMenu::Next() {
  if (!girlFriend || girlFriend->CountImages() == 0) return;
  const int count = girlFriend->CountImages();
  const int next = girlFriend->AvatarIndex() + 1;
  // Wraps past the end: with three pictures, index 2 gives 3, which is not below the count, so the
  // carousel returns to 0.
  const int i = next < count ? next : 0;
  SetPhoto(girlFriend->listImageUrl[static_cast<size_t>(i)]);
  if (PanelDotCount* dots = panelDot.Get()) dots->Select(i);
}

void ScreenMainMenu::Previous() {
  if (!girlFriend || girlFriend->CountImages() == 0) return;
  const int count = girlFriend->CountImages();
  int i = girlFriend->AvatarIndex() - 1;
  // Wraps past the start: with three pictures, index 0 gives -1 and becomes 2.
  if (i < 0) i = count - 1;
  SetPhoto(girlFriend->listImageUrl[static_cast<size_t>(i)]);
  if (PanelDotCount* dots = panelDot.Get()) dots->Select(i);
}

void ScreenMainMenu::SetPhoto(const std::string& imageUrl) {
  // An empty address clears the large view but leaves the companion's stored avatar as it was.
  if (girlFriend && !imageUrl.empty()) girlFriend->avatar = imageUrl;
  if (UIGroup* ui = UI())
    if (ScreenStart* start = ui->ScreenStart()) start->ReloadData();
  // The large view never keeps another picture while this one loads (or fails to).
  m_PhotoUrl = imageUrl;
  // Clearing comes before the early return, so an empty address or a missing network group leaves
  // the view blank.
  ShowPicture(nullptr);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (imageUrl.empty() || !network) return;
  engine::Weak<ScreenMainMenu> self(this);
  network->GetImageTextureAsync(imageUrl).Then(
      [self, imageUrl](const std::optional<std::shared_ptr<engine::media::Texture>>& texture) {
        ScreenMainMenu* screen = self.Get();
        // Only the reply for the latest request is used. If A is requested, then B, and A arrives
        // last, the address no longer matches and B stays. A reply without a texture clears the
        // view.
        if (screen && screen->m_PhotoUrl == imageUrl) screen->ShowPicture(texture ? *texture : nullptr);
      });
}

void ScreenMainMenu::ShowPicture(const std::shared_ptr<engine::media::Texture>& texture) {
  engine::ui::RawImage* photo = mainPhoto.Get();
  if (!photo) return;
  // A texture with a zero side counts as no picture, which also keeps the ratio below from
  // dividing by zero.
  const bool has = texture && texture->Width() > 0 && texture->Height() > 0;
  photo->SetTexture(has ? texture : nullptr);
  photo->SetColor(has ? engine::Color::White() : engine::Color::Clear());
  if (!has) return;
  if (engine::ui::AspectRatioFitter* fitter = mainPhotoFitter.Get()) {
    // An 800 by 1200 picture gives 0.667 and fills the frame's height, 720 by 1080. The ratio is
    // assigned as a plain field, so the layout is marked dirty afterwards to have it applied.
    fitter->aspectRatio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    if (auto* rect = photo->GetNode()->GetComponent<engine::ui::RectTransform>()) rect->MarkLayoutDirty();
  }
}

void ScreenMainMenu::InitLoadListImageTexture() {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network || !girlFriend) return;
  // Requests each picture of the companion ahead of browsing and ignores the results; nothing on
  // screen changes from here.
  for (const std::string& url : girlFriend->listImageUrl)
    if (!url.empty()) network->GetImageTextureAsync(url);
}

// --- the photo album -------------------------------------------------------------------------

std::string ScreenMainMenu::PictureFileName(std::string_view url) {
  // Cuts off the query and fragment, then keeps what follows the last slash or backslash: "a/b/me
  // 1.png?x=2" becomes "me 1.png", and the loop below drops the space to give "me1.png". With
  // neither mark present, the whole text is kept.
  std::string_view path = url.substr(0, url.find_first_of("?#"));
  const size_t slash = path.find_last_of("/\\");
  std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::string name;
  for (char c : last)
    if (IsNameChar(c)) name += c;
  // Removes leading dots, so ".me.png" becomes "me.png". A name of dots alone has no other
  // character to find and is erased completely.
  name.erase(0, name.find_first_not_of('.') == std::string::npos ? name.size() : name.find_first_not_of('.'));
  if (name.size() > MAX_PICTURE_NAME) name.resize(MAX_PICTURE_NAME);
  // An address ending in a slash leaves an empty name, and "a..b.png" still holds two dots in a
  // row. Both fall back to the first 32 characters of a hash of the full address, query included.
  if (name.empty() || name.find("..") != std::string::npos)
    name = engine::Crypto::KeyedHash("picture-name", url).substr(0, 32);
  return name;
}

void ScreenMainMenu::DownloadImage() {
  engine::ui::RawImage* photo = mainPhoto.Get();
  // Checked first, so the player is not asked for permission or shown an advert when there is
  // nothing to save.
  if (!photo || !photo->GetTexture()) {
    engine::Log::Warning("ScreenMainMenu: no picture shown to save");
    return;
  }
  engine::Weak<ScreenMainMenu> self(this);
  // The order is permission, advert, save: a player who refuses access to the gallery does not sit
  // through an advert for a picture that cannot be stored.
  RequestPermission([self] {
    RewardAdsGate::Show([self] {
      if (ScreenMainMenu* screen = self.Get()) screen->SaveShownPicture();
    });
  });
}

void ScreenMainMenu::RequestPermission(std::function<void()> downloadAction) {
  engine::IPhotoGallery& gallery = engine::PlatformSdks::PhotoGallery();
  // Runs the action straight away when access was granted before; otherwise it waits for the
  // player's answer.
  if (gallery.IsWriteGranted()) {
    if (downloadAction) downloadAction();
    return;
  }
  engine::Weak<ScreenMainMenu> self(this);
  // The action is moved into the callback, which may run after this method has returned.
  gallery.RequestWritePermission([self, action = std::move(downloadAction)](bool granted) {
    if (granted) {
      engine::Log::Warning(PERMISSION_GRANT);
      if (action) action();
      return;
    }
    engine::Log::Warning(PERMISSION_DENIED);
    ScreenMainMenu* screen = self.Get();
    PlayerSecret* player = Pool::Get<PlayerSecret>();
    // The flag is read before it is set, so the first refusal only records itself and the
    // explaining popup appears from the second one on. The event after it asks for the flag to be
    // saved.
    if (player->isFirstDeniedNotAllow && screen) screen->ShowPopupNamed(NO_GALLERY_ACCESS_POPUP);
    player->isFirstDeniedNotAllow = true;
    EventController::RaiseEvent(EventList::SAVE_DATA);
  });
}

void ScreenMainMenu::SaveShownPicture() {
  engine::ui::RawImage* photo = mainPhoto.Get();
  // Read again because the carousel may have moved during the permission request and the advert.
  // What gets saved is the picture shown now, and if that one is still loading there is no texture
  // and the save is given up.
  std::shared_ptr<engine::media::Texture> texture = photo ? photo->GetTexture() : nullptr;
  if (!texture) {
    engine::Log::Warning("ScreenMainMenu: the picture went before it could be saved");
    return;
  }
  // Taken from the address of the picture now shown, so name and texture belong together.
  const std::string name = PictureFileName(m_PhotoUrl);
  // The callback captures only the name, so the toast can appear even after this screen has gone.
  // A failed save shows no toast.
  engine::PlatformSdks::PhotoGallery().SaveImageToAlbum(*texture, ALBUM, name, [name](bool saved, std::string) {
    if (!saved) return;
    ToastNotify* toast = Pool::Get<ZEV::ToastGroup>() ? Pool::Get<ZEV::ToastGroup>()->Notify() : nullptr;
    if (toast) toast->SetContent("Save " + name + " is completed").Show();
  });
  // Reported once the save has been handed over, without waiting for its outcome.
  if (ServicesController* hub = Services()) {
    TrackingEvent::RewardAdDownload event;
    hub->PushEvent(event);
  }
}

void ScreenMainMenu::ShowImageInfo() {
  const ZEV::Game* game = Game();
  GamePlayGroup* store = GamePlay();
  // Works only with the game's image-info cheat switched on, the same flag that decides in Init
  // whether the button is visible.
  if (!game || !game->isCheatImageInfo || !girlFriend || !store) return;
  store->GetImageInfo(girlFriend->avatar)
      .Then([](const std::optional<ImageInfo>& info) {
        if (!info) return;
        ServicesController* hub = ::Controllers::Get<ServicesController>();
        IJsonService* json = hub ? hub->Json() : nullptr;
        ZEV::DebugGroup* debug = Pool::Get<ZEV::DebugGroup>();
        // Needs both the JSON service and the debug group; if either is missing, the record is
        // dropped quietly.
        if (json && debug) debug->ShowTextWithCopy(json->ToJson(*info), true);
      })
      .Catch([](const std::string& reason) { engine::Log::Warning("ScreenMainMenu: no picture record: " + reason); });
}

}  // namespace ZEV
