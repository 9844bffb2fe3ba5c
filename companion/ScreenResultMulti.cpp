/*
 * Shows the one or two pictures of a finished request, lets the player choose among them and saves
 * the chosen ones one at a time. Init takes in the result and has to come before Show, because
 * Show selects whatever Init kept. Taps edit m_ListIdChoose, which SaveData sorts and leaves for
 * RunSaveData; that coroutine awaits one SaveImageData per picture, and the request callbacks
 * report back to it through m_GirlFriendArrived, m_SkipRest and m_Navigated. Callbacks hold the
 * screen through a Weak handle and look it up when they run, since it may be gone by then.
 */
#include "companion/ScreenResultMulti.h"

#include <algorithm>

#include "backend/NetworkGroup.h"
#include "companion/CharacteristicLayout.h"
#include "companion/CreationRules.h"
#include "companion/ResultScreens.h"
#include "companion/PictureRequest.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/EconomyCurrency.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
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
#include "services/TrackingEvent/ClickOKGen2Img.h"
#include "services/TrackingEvent/ClickOkGf.h"
#include "services/TrackingEvent/RegenerateImage.h"
#include "home/ScreenSwitch.h"

namespace ZEV {

namespace {

// Size of one picture box. With centres at x -260 and 260 the boxes stand 30 apart, and their
// frames, 24 wider, still leave a gap of 6, so a larger width needs new positions in Build.
constexpr engine::Vec2 PHOTO{490, 700};

// The plain pointers serve just until Build has copied them into the screen's Weak members. marks
// holds the frame and the tick, which are shown and hidden together.
struct Photo {
  engine::ui::Button* button = nullptr;
  engine::ui::RawImage* picture = nullptr;
  engine::ui::AspectRatioFitter* fitter = nullptr;
  engine::ui::Image* fade = nullptr;
  std::vector<engine::Weak<engine::ui::Image>> marks;
};

// One picture's tap area with its picture, its shade and its selection marks: a frame around it
// and a tick in its corner.
Photo AddPhoto(engine::Node* parent, const std::string& name, float x) {
  using namespace engine::ui;
  Photo made;
  // The last character of the name numbers the frame, so BtnPhoto1 gets Select1; the name must not
  // be empty. The frame hangs on the parent rather than on the box, whose Mask would cut off the
  // 12 units that stick out on each side.
  Image* frame = CreateImage(parent, "Select" + name.substr(name.size() - 1), ScreenLayout::ACCENT);
  frame->SetCornerRadius(ScreenLayout::CORNER_RADIUS / 2 + 8);
  frame->GetRectTransform()->SetSizeDelta(PHOTO + engine::Vec2{24, 24});
  frame->GetRectTransform()->SetAnchoredPosition({x, 360});
  frame->raycastTarget = false;
  made.marks.emplace_back(frame);

  Image* box = CreateImage(parent, name, ScreenLayout::SOFT);
  box->SetCornerRadius(ScreenLayout::CORNER_RADIUS / 2);
  box->GetRectTransform()->SetSizeDelta(PHOTO);
  box->GetRectTransform()->SetAnchoredPosition({x, 360});
  box->GetNode()->AddComponent<Mask>();
  auto* button = box->GetNode()->AddComponent<Button>();
  button->SetTargetGraphic(box);
  made.button = button;
  made.picture = CreateNode(box->GetNode(), "RawImage")->GetNode()->AddComponent<RawImage>();
  made.picture->raycastTarget = false;
  made.fitter = made.picture->GetNode()->AddComponent<AspectRatioFitter>();
  // The whole picture stays visible inside the box. One of 2:3 becomes about 467 by 700, which
  // leaves some 12 units of the box colour on the left and right.
  made.fitter->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  made.fade = CreateImage(box->GetNode(), "Fade", {0, 0, 0, 0.4f});
  made.fade->GetRectTransform()->Stretch();
  made.fade->raycastTarget = false;
  made.fade->GetNode()->SetActive(false);

  Image* tick = CreateImage(box->GetNode(), "Tick", ScreenLayout::ACCENT);
  tick->SetCornerRadius(35);
  tick->GetRectTransform()->SetSizeDelta({70, 70});
  // Puts the centre at (190, 295). With a half size of 35 the tick ends 20 units short of the top
  // and right edges, inside the Mask.
  tick->GetRectTransform()->SetAnchoredPosition({PHOTO.x / 2 - 55, PHOTO.y / 2 - 55});
  tick->raycastTarget = false;
  made.marks.emplace_back(tick);
  return made;
}

}  // namespace

ScreenResultMulti* ScreenResultMulti::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenResultMulti>(parent, "ScreenResultMulti", "Your pictures");
  screen->Build();
  return screen;
}

void ScreenResultMulti::Build() {
  engine::Node* node = gameObject();
  btnBack = ScreenLayout::AddBackButton(node);
  Photo one = AddPhoto(node, "BtnPhoto1", -260);
  Photo two = AddPhoto(node, "BtnPhoto2", 260);
  btnPhoto1 = one.button;
  btnPhoto2 = two.button;
  rawImage1 = one.picture;
  rawImage2 = two.picture;
  rawImage1Fitter = one.fitter;
  rawImage2Fitter = two.fitter;
  fade1 = one.fade;
  fade2 = two.fade;
  select1 = one.marks;
  select2 = two.marks;

  characteristicLayout = CharacteristicLayout::Create(node, {0, -330});
  // Fills btnReGen, panelCostRegen and btnOK, so it has to run before the SetEvent calls below
  // that use those buttons.
  ResultScreens::AddButtonRow(node, "Keep", btnReGen, panelCostRegen, btnOK);

  engine::Weak<ScreenResultMulti> self(this);
  SetEvent(btnBack.Get(), [self] {
    if (ScreenResultMulti* screen = self.Get()) ResultScreens::Back(screen->m_IsNewGF);
  });
  SetEvent(btnOK.Get(), [self] {
    if (ScreenResultMulti* screen = self.Get()) screen->SaveData();
  });
  SetEvent(btnReGen.Get(), [self] {
    if (ScreenResultMulti* screen = self.Get()) screen->Regenerate();
  });
  SetEvent(btnPhoto1.Get(), [self] {
    if (ScreenResultMulti* screen = self.Get()) screen->SetClickImage(screen->select1, 0);
  });
  SetEvent(btnPhoto2.Get(), [self] {
    if (ScreenResultMulti* screen = self.Get()) screen->SetClickImage(screen->select2, 1);
  });
}

bool ScreenResultMulti::Init(bool isNewGF, const ListImageInfo& info) {
  auto usable = CreationRules::UsablePictures(info.data);
  if (usable.empty()) return false;
  // There are two picture slots, and the rest of the class relies on indices being 0 or 1.
  if (usable.size() > 2) usable.resize(2);
  m_ListImageInfo = ListImageInfo(std::move(usable));
  const ZEV::Game* game = Game();
  if (CharacteristicLayout* layout = characteristicLayout.Get()) {
    layout->gameObject()->SetActive(game && game->isHaveChatPersonalities);
    layout->Init(2, isNewGF);
  }
  m_IsNewGF = isNewGF;
  SetTexture(0, m_ListImageInfo.data[0]->texture);
  // With a single picture the second slot gets a null texture, so nothing of an earlier pair stays
  // in it.
  SetTexture(1, m_ListImageInfo.data.size() > 1 ? m_ListImageInfo.data[1]->texture : nullptr);
  if (engine::ui::Button* second = btnPhoto2.Get()) second->gameObject()->SetActive(m_ListImageInfo.data.size() > 1);
  return true;
}

void ScreenResultMulti::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

// The selection, the price and whether the player can pay are worked out afresh at each opening,
// because the balance may have changed since the last one.
void ScreenResultMulti::Show() {
  ScreenUI::Show();
  ResetInit();
  if (PanelCostView* cost = panelCostRegen.Get()) cost->SetValue(PictureRequest::PriceEntry(2));
  if (engine::ui::Button* regen = btnReGen.Get()) regen->SetInteractable(PictureRequest::CanPay(2, false));
}

// Rebuilds the selection from the number of pictures held: two give [0, 1], one gives [0]. It must
// run after Init has stored a new list, or the selection would still match the old one.
void ScreenResultMulti::ResetInit() {
  m_ListIdChoose.clear();
  for (int i = 0; i < static_cast<int>(std::min<size_t>(m_ListImageInfo.data.size(), 2)); ++i) m_ListIdChoose.push_back(i);
  // Reached when no result is held. The run skips indices beyond the list, so this default saves
  // nothing by itself.
  if (m_ListIdChoose.empty()) m_ListIdChoose = {0, 1};
  SetActive(select1, true, true);
  SetActive(select2, m_ListImageInfo.data.size() != 1, true);
  if (engine::ui::Image* f = fade1.Get()) f->GetNode()->SetActive(false);
  if (engine::ui::Image* f = fade2.Get()) f->GetNode()->SetActive(false);
  SetBtnOkStatus();
}

// Removes the index if it is selected and appends it otherwise, so the list is in tap order: from
// [0, 1], two taps on picture 1 give [1] and then [1, 0]. SaveData sorts it before use.
void ScreenResultMulti::SetClickImage(const std::vector<engine::Weak<engine::ui::Image>>& marks, int index) {
  if (index >= static_cast<int>(m_ListImageInfo.data.size())) return;  // no picture there
  auto it = std::find(m_ListIdChoose.begin(), m_ListIdChoose.end(), index);
  if (it != m_ListIdChoose.end())
    m_ListIdChoose.erase(it);
  else
    m_ListIdChoose.push_back(index);
  const bool selected = std::find(m_ListIdChoose.begin(), m_ListIdChoose.end(), index) != m_ListIdChoose.end();
  SetActive(marks, selected, true);
  SetBtnOkStatus();
}

void ScreenResultMulti::SetActive(const std::vector<engine::Weak<engine::ui::Image>>& marks, bool isActive,
                                  bool isTweening) {
  SetBtnOkStatus();
  for (const auto& weak : marks) {
    engine::ui::Image* mark = weak.Get();
    if (!mark) continue;
    mark->GetNode()->SetActive(isActive);
    // A fade from an earlier tap may still be running and would go on changing the alpha set
    // below, so it is stopped first, also for a mark being hidden.
    engine::Tweens::KillTarget(mark);
    if (!isActive) continue;
    // The marks keep their own colour; only their alpha fades in.
    engine::Color c = mark->GetColor();
    c.a = isTweening ? 0 : 1;
    mark->SetColor(c);
    if (isTweening) engine::UiTweens::Fade(mark, 1.0f, SELECT_FADE);
  }
}

// Both conditions belong here because taps, resets and request callbacks call this during a run;
// m_IsSaving keeps OK disabled through all of them.
void ScreenResultMulti::SetBtnOkStatus() {
  if (engine::ui::Button* ok = btnOK.Get()) ok->SetInteractable(!m_IsSaving && !m_ListIdChoose.empty());
}

void ScreenResultMulti::SetTexture(int index, std::shared_ptr<engine::media::Texture> tex) {
  engine::ui::RawImage* picture = (index == 0 ? rawImage1 : rawImage2).Get();
  engine::ui::AspectRatioFitter* fit = (index == 0 ? rawImage1Fitter : rawImage2Fitter).Get();
  if (!picture) return;
  picture->SetTexture(tex);
  // A null texture has been set by now and clears the picture; the fitter keeps its former ratio,
  // as it does when PictureAspect gives no value.
  if (!tex || !fit) return;
  if (auto aspect = CreationRules::PictureAspect(static_cast<float>(tex->Width()), static_cast<float>(tex->Height())))
    fit->aspectRatio = *aspect;
}

// Asks again with the prompt and style last stored in the player record. The old pair stays on
// screen until a new list arrives, and the price is deducted at that point, so a request that
// brings no list costs nothing here.
void ScreenResultMulti::Regenerate() {
  if (!PictureRequest::CanPay(2, true)) return;
  ResetInit();
  const PlayerSecret* player = PlayerData();
  if (!player) return;
  // -1 stands for no existing companion: a new one is being made, or the player has no current
  // one.
  const int64_t botId = m_IsNewGF || !player->curGF ? -1 : player->curGF->id;
  engine::Weak<ScreenResultMulti> self(this);
  PictureRequest::Ask(2, "click_regen2_gf", player->lastestPrompt, player->lastestStyle, botId, false)
      .Then([self](const std::optional<ListImageInfo>& list) {
        ScreenResultMulti* screen = self.Get();
        if (!screen || !list) return;
        screen->Init(screen->m_IsNewGF, *list);
        screen->ResetInit();
        screen->RegenerateSuccess();
        if (PlayerSecret* p = PlayerData()) CreationRules::DeductFirstPrice(*p, PictureRequest::PriceEntry(2));
        // Checked after the deduction, so the button reflects the balance that is left for another
        // try.
        if (engine::ui::Button* regen = screen->btnReGen.Get()) regen->SetInteractable(PictureRequest::CanPay(2, false));
        EventController::RaiseEvent(EventList::GamePlay::UPDATE_CURRENCY);
      });
}

void ScreenResultMulti::RegenerateSuccess() {
  ServicesController* hub = Services();
  if (!hub) return;
  TrackingEvent::RegenerateImage regenerated(2);
  hub->PushEvent(regenerated);
  PictureRequest::PushSeaartTrigger();
}

void ScreenResultMulti::SaveData() {
  if (m_IsSaving || m_ListIdChoose.empty()) return;
  // Set before SetBtnOkStatus, which reads it to disable OK, and before the run starts, so a
  // second call returns at the check above.
  m_IsSaving = true;
  SetBtnOkStatus();
  // Tap order no longer matters from here on: both [1, 0] and [0, 1] end up as [0, 1].
  m_ListIdChoose = CreationRules::SaveOrder(m_ListIdChoose);
  std::reverse(m_ListIdChoose.begin(), m_ListIdChoose.end());  // ascending; the run walks it down
  RunSaveData(engine::Weak<ScreenResultMulti>(this));
}

// Walks the ascending selection from its end, waiting for each request before sending the next,
// since a new companion must exist before another picture can be saved to her. For [0, 1] picture
// 1 goes first with i = 1, then picture 0 with i = 0.
engine::Promise<void> ScreenResultMulti::RunSaveData(engine::Weak<ScreenResultMulti> self) {
  ScreenResultMulti* screen = self.Get();
  if (!screen) co_return;
  // Selection and pictures are copied before the first wait. The player can still tap pictures
  // while a request is out, and that must not alter the run.
  const std::vector<int> chosen = screen->m_ListIdChoose;
  const std::vector<std::shared_ptr<ImageInfo>> pictures = screen->m_ListImageInfo.data;
  screen->m_GirlFriendArrived = false;
  screen->m_SkipRest = false;
  screen->m_Navigated = false;
  screen->m_RunCount = static_cast<int>(chosen.size());
  bool rejected = false;
  for (int i = static_cast<int>(chosen.size()) - 1; i >= 0; --i) {
    const size_t index = static_cast<size_t>(chosen[static_cast<size_t>(i)]);
    if (index >= pictures.size()) continue;
    auto outcome = co_await screen->SaveImageData(pictures[index], i);
    // The screen may have been destroyed during the wait, so the old pointer must not be used
    // before this lookup.
    screen = self.Get();
    if (!screen) co_return;
    if (outcome.Rejected()) {
      rejected = true;
      break;
    }
    if (screen->m_SkipRest) break;
  }
  // Cleared however the loop ended, so that OK can be used again if a picture is selected.
  screen->m_IsSaving = false;
  screen->SetBtnOkStatus();
  // A companion made in this run is never left behind on this screen, where OK would make her twin.
  if (screen->m_GirlFriendArrived && !screen->m_Navigated) ResultScreens::OpenHer(true);
  if (rejected) co_return;
  if (ServicesController* hub = Services()) {
    TrackingEvent::ClickOKGen2Img evt;
    evt.imgCount = static_cast<int32_t>(chosen.size());
    // Ids go by picture slot, with -1 for one that was not chosen: a selection of [1] reports
    // imgCount 1, img1Id -1 and the renderId of the second picture as img2Id.
    const auto selected = [&chosen](int i) { return std::find(chosen.begin(), chosen.end(), i) != chosen.end(); };
    evt.img1Id = selected(0) && !pictures.empty() ? pictures[0]->renderId : -1;
    evt.img2Id = selected(1) && pictures.size() > 1 ? pictures[1]->renderId : -1;
    hub->PushEvent(evt);
  }
}

// The returned promise is settled by the request callback, which also releases the busy popup
// shown here. The early rejection comes before ShowBusy and so has nothing to release.
engine::Promise<void> ScreenResultMulti::SaveImageData(std::shared_ptr<ImageInfo> imageInfo, int index) {
  engine::Promise<void> done;
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  PlayerSecret* player = PlayerData();
  if (!network || !player || !imageInfo) {
    done.Reject("No backend client");
    return done;
  }
  // The run counts down, so place 0 is handled last and place m_RunCount - 1 first. With two
  // pictures, place 1 creates her and place 0 opens her; with one, place 0 does both.
  const bool isLast = index == 0;
  const bool isCreation = m_IsNewGF && index == m_RunCount - 1;
  ServicesController* hub = Services();
  TrackingEvent::ClickOkGf evt(2);
  evt.seaartStatus = imageInfo->IsSourceSeaArt();
  evt.position = isCreation ? "new_girlfriend_2" : "new_look_2";
  if (hub) hub->PushEvent(evt);
  ResultScreens::ShowBusy();
  engine::Weak<ScreenResultMulti> self(this);

  if (isCreation) {
    network->CreateNewGirlFriend(player->lastestHername, imageInfo)
        .Done([self, done, imageInfo, isLast](const engine::Outcome<NewGFResponse>& outcome) {
          std::shared_ptr<GirlFriend> her = outcome.HasValue() ? outcome.value->data : nullptr;
          ScreenResultMulti* screen = self.Get();
          if (her) {
            // She is added to the player's data before OpenHer shows her. Both happen even if the
            // screen is gone, because the backend has already created her.
            ResultScreens::AddNewGirlFriend(her, imageInfo->imageUrl.value_or(""));
            if (screen) screen->m_GirlFriendArrived = true;
            if (isLast) {
              ResultScreens::OpenHer(true);
              if (screen) screen->m_Navigated = true;
            }
          }
          if (screen) {
            screen->SetBtnOkStatus();
            // Has to be set before done settles, because the run reads it as soon as it resumes.
            screen->m_SkipRest = !her;
          }
          ResultScreens::ReleaseBusy();
          // The created event gates an advert: only a companion that arrived raises it.
          if (her) EventController::RaiseEvent(EventList::GamePlay::GIRL_FRIEND_CREATED);
          const ZEV::Game* game = Game();
          if (PlayerSecret* p = PlayerData(); p && game && game->isHaveChatPersonalities) p->countCharacteristicNewGF += 1;
          if (outcome.Rejected())
            done.Reject(outcome.reason);
          else
            done.Resolve();
        });
    return done;
  }

  // Copied now because the callback may outlive the screen and still needs to know which kind of
  // result this was.
  const bool isNewGF = m_IsNewGF;
  network->SaveImage(imageInfo).Done([self, done, imageInfo, isLast, isNewGF](const engine::Outcome<Response>& outcome) {
    ScreenResultMulti* screen = self.Get();
    if (outcome.HasValue()) {
      ResultScreens::AddNewLook(imageInfo->imageUrl.value_or(""), isNewGF);
      // Opening her waits for the last picture, so the player is not taken away between two saves.
      // If this save brings no value, m_Navigated stays false and the run decides what to open.
      if (isLast) {
        ResultScreens::OpenHer(isNewGF);
        if (screen) screen->m_Navigated = true;
      }
    }
    if (screen) screen->SetBtnOkStatus();
    ResultScreens::ReleaseBusy();
    if (outcome.Rejected())
      done.Reject(outcome.reason);
    else
      done.Resolve();
  });
  return done;
}

}  // namespace ZEV
