/*
 * Runs the gallery as three panels on one screen: an overview with her avatar and the grid, a
 * detail view with one picture over a horizontal strip, and an edit menu above both. Opening a
 * picture builds the strip and then reaches it through a chain of delayed steps; m_Opening numbers
 * the openings, so an older chain stops when a newer one starts. Strip rows count the spacers
 * first, so picture i sits in row i + Spacers(). m_currentPhoto is the picture that set-avatar and
 * delete act on, while Game is told which picture is being edited.
 */
#include "companion/ScreenGalleryV2.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "backend/NetworkGroup.h"
#include "companion/GalleryScroller.h"
#include "companion/GirlFriendPhotoCard.h"
#include "companion/PopupNewLook.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GroupPopup.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/ScreenMainMenu.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/GalleryClickDelete.h"
#include "services/TrackingEvent/GalleryClickReplace.h"
#include "services/TrackingEvent/GalleryClickSetAvatar.h"

namespace ZEV {

namespace {

constexpr float PANEL_TOP = ScreenLayout::TITLE_HEIGHT;
constexpr float BIG_HEIGHT = 900;
constexpr float STRIP_HEIGHT = 360;
constexpr float DETAIL_HEIGHT = 1000;
// Above the foot of the window, where the banner advert sits.
constexpr float EDIT_Y = 170;
// Measured from the foot of the detail panel: the strip fills the band from 260 to 620, which
// leaves the space below it to the Edit button.
constexpr float STRIP_Y = 260;

// Panels start below the title bar, so the title and the back button stay visible whichever panel
// is open.
engine::ui::RectTransform* AddPanel(engine::Node* node, const char* name) {
  engine::ui::RectTransform* panel = engine::ui::CreateStretchedNode(node, name);
  panel->SetOffsetMax({0, -PANEL_TOP});
  return panel;
}

// A framed picture of height at the top of parent; the picture keeps its aspect inside it.
engine::ui::RawImage* AddBigPicture(engine::Node* parent, const char* name, float top, float height,
                                    engine::ui::AspectRatioFitter** fitter, engine::ui::Image** frameOut) {
  engine::ui::Image* frame = engine::ui::CreateImage(parent, name, ScreenLayout::SOFT);
  engine::ui::RectTransform* rect = frame->GetRectTransform();
  rect->SetAnchors({0, 1}, {1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({-2 * ScreenLayout::SPACING, height});
  rect->SetAnchoredPosition({0, -top});
  frame->GetNode()->AddComponent<engine::ui::RectMask2D>();
  engine::ui::RectTransform* photoRect = engine::ui::CreateStretchedNode(frame->GetNode(), "Photo");
  auto* photo = photoRect->GetNode()->AddComponent<engine::ui::RawImage>();
  // The picture lets taps through to its frame, which carries the button in the overview.
  photo->raycastTarget = false;
  // Transparent until ShowPicture has a texture to put in it.
  photo->SetColor(engine::Color::Clear());
  *fitter = photoRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  (*fitter)->aspectMode = engine::ui::AspectRatioFitter::AspectMode::FitInParent;
  // Only a caller that makes the frame tappable needs it; the detail view passes null.
  if (frameOut) *frameOut = frame;
  return photo;
}

// ActiveSelf is the node's own flag, not that of its parents, so children of a hidden panel can be
// set up before the panel is shown, as OnEditClick does.
void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.Get(); n && n->ActiveSelf() != shown) n->SetActive(shown);
}

void SetShown(const engine::Weak<engine::ui::Button>& button, bool shown) {
  if (engine::ui::Button* b = button.Get(); b && b->GetNode()->ActiveSelf() != shown) b->GetNode()->SetActive(shown);
}

}  // namespace

ScreenGalleryV2* ScreenGalleryV2::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenGalleryV2>(parent, "ScreenGalleryV2", "Gallery");
  screen->BuildV2();
  return screen;
}

void ScreenGalleryV2::BuildV2() {
  engine::Node* node = gameObject();
  BuildTitle();

  // Overview: her avatar large, the grid below it.
  engine::ui::RectTransform* overview = AddPanel(node, "Overview");
  m_panelOverview = overview->GetNode();
  engine::ui::AspectRatioFitter* fitter = nullptr;
  engine::ui::Image* bigFrame = nullptr;
  m_image_main = AddBigPicture(overview->GetNode(), "BigPicture", ScreenLayout::SPACING, BIG_HEIGHT, &fitter, &bigFrame);
  m_aspectFitter = fitter;
  auto* big = bigFrame->GetNode()->AddComponent<engine::ui::Button>();
  big->SetTargetGraphic(bigFrame);
  m_bigPicture = big;
  GalleryRules::Layout grid;
  grid.photoPerLine = GRID_PHOTO_PER_LINE;
  GalleryScroller* gridList =
      GalleryScroller::Create(overview->GetNode(), "Grid", grid, engine::ui::ListView::Direction::Vertical);
  engine::ui::RectTransform* gridRect = gridList->GetNode()->GetComponent<engine::ui::RectTransform>();
  gridRect->Stretch();
  // Leaves room for the large picture with one spacing above it and one below.
  gridRect->SetOffsetMax({0, -(BIG_HEIGHT + 2 * ScreenLayout::SPACING)});
  gfScroller = gridList;

  // Detail: one picture large over the strip of all of them.
  engine::ui::RectTransform* detail = AddPanel(node, "Detail");
  m_panelDetail = detail->GetNode();
  engine::ui::AspectRatioFitter* detailFitter = nullptr;
  m_image_mainDetail = AddBigPicture(detail->GetNode(), "DetailPicture", ScreenLayout::SPACING, DETAIL_HEIGHT, &detailFitter,
                                     nullptr);
  m_aspectFitter_detail = detailFitter;
  GalleryRules::Layout strip;
  strip.photoPerLine = 1;
  // Spacer rows at both ends give the first and last pictures room to reach the middle of the
  // strip. With one picture per line, a row number differs from a picture index only by the
  // spacers in front.
  strip.useLineFake = true;
  strip.lineFakeNumber = STRIP_SPACERS;
  strip.cellSize = strip.cellSizeFakeBf = strip.cellSizeFakeAfter = STRIP_CELL;
  GalleryScroller* stripList =
      GalleryScroller::Create(detail->GetNode(), "Strip", strip, engine::ui::ListView::Direction::Horizontal);
  engine::ui::RectTransform* stripRect = stripList->GetNode()->GetComponent<engine::ui::RectTransform>();
  stripRect->SetAnchors({0, 0}, {1, 0});
  stripRect->SetPivot({0.5f, 0});
  stripRect->SetSizeDelta({0, STRIP_HEIGHT});
  stripRect->SetAnchoredPosition({0, STRIP_Y});
  gfDetailScroller = stripList;
  // Kept apart from the scroller because LocateScreen listens to its scrolling and RebuildStrip
  // lays it out.
  m_scrollRect_DetailScroller = stripList->List()->GetScrollRect();
  engine::ui::Button* edit = ScreenLayout::AddButton(detail->GetNode(), "BtnEdit", "Edit", {0, 0}, {360, 130});
  engine::ui::RectTransform* editRect = edit->GetRectTransform();
  editRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  editRect->SetAnchoredPosition({0, EDIT_Y});
  m_btnEdit = edit;
  detail->GetNode()->SetActive(false);

  // Edit: over everything; its backdrop cancels.
  engine::ui::RectTransform* editPanel = engine::ui::CreateStretchedNode(node, "Edit");
  m_panelEdit = editPanel->GetNode();
  // Made before the buttons, so it lies behind them and receives only the taps they do not take.
  // This panel has no top inset, so the backdrop covers the title bar and its back button too.
  engine::ui::Image* backdrop = engine::ui::CreateImage(editPanel->GetNode(), "BtnBGCancel", ScreenLayout::BACKDROP);
  backdrop->GetRectTransform()->Stretch();
  auto* bgCancel = backdrop->GetNode()->AddComponent<engine::ui::Button>();
  bgCancel->SetTargetGraphic(backdrop);
  m_btnBGCancel = bgCancel;
  m_btnSetAvatar = ScreenLayout::AddButton(editPanel->GetNode(), "BtnSetAvatar", "Set as avatar", {0, -330}, {700, 130});
  m_btnDel = ScreenLayout::AddSecondaryButton(editPanel->GetNode(), "BtnDel", "Delete", {0, -480}, {700, 130}, true);
  m_btnReplace = ScreenLayout::AddButton(editPanel->GetNode(), "BtnReplace", "Replace with a new look", {0, -630},
                                         {700, 130});
  m_btnCancel = ScreenLayout::AddSecondaryButton(editPanel->GetNode(), "BtnCancel", "Cancel", {0, -780}, {700, 130});
  editPanel->GetNode()->SetActive(false);
}

// Selecting while scrolling takes both the scroller's own mode and the listener below. Both are
// set up only here, so changing m_autoSelectPhotoOnScroll later does not switch them.
void ScreenGalleryV2::LocateScreen() {
  ScreenGallery::LocateScreen();
  GalleryScroller* strip = gfDetailScroller.Get();
  if (!m_autoSelectPhotoOnScroll || !strip) return;
  strip->SetSelectOnScroll(true);
  if (engine::ui::ScrollRect* scroll = m_scrollRect_DetailScroller.Get()) {
    engine::Weak<ScreenGalleryV2> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vec2) {
      if (ScreenGalleryV2* screen = self.Get()) screen->OnScrollChangeCallback();
    });
  }
}

// Does not call the base Start: the back button must run BackToMain, which also closes the panels
// and ends the edit, rather than just show the profile. The handlers keep a weak reference and
// check it at the tap.
void ScreenGalleryV2::Start() {
  engine::Weak<ScreenGalleryV2> self(this);
  auto bind = [this, self](const engine::Weak<engine::ui::Button>& button, void (ScreenGalleryV2::*action)()) {
    SetEvent(button.Get(), [self, action] {
      if (ScreenGalleryV2* screen = self.Get()) (screen->*action)();
    });
  };
  bind(btnBack, &ScreenGalleryV2::BackToMain);
  SetEvent(m_bigPicture.Get(), [self] {
    ScreenGalleryV2* screen = self.Get();
    PlayerSecret* player = screen ? screen->PlayerData() : nullptr;
    // The avatar is read at the tap, so the button opens whichever picture is the avatar by then.
    if (player && player->curGF) screen->OnClickPhotoEvent(player->curGF->avatar, false, nullptr);
  });
  bind(m_btnEdit, &ScreenGalleryV2::OnEditClick);
  bind(m_btnSetAvatar, &ScreenGalleryV2::OnSetAvatarClick);
  bind(m_btnDel, &ScreenGalleryV2::OnDeleteClick);
  bind(m_btnReplace, &ScreenGalleryV2::OnReplaceClick);
  bind(m_btnCancel, &ScreenGalleryV2::OnCancelEdit);
  bind(m_btnBGCancel, &ScreenGalleryV2::OnCancelEdit);
}

void ScreenGalleryV2::Show() {
  ScreenGallery::Show();
  OpenOnAvatar();
}

// Puts the panels back to the overview and loads the avatar into its large picture. With
// isShowDetail set it then goes straight on to the detail view of the avatar, so the overview
// stays up only without that setting or when the avatar is empty.
void ScreenGalleryV2::OpenOnAvatar() {
  PlayerSecret* player = PlayerData();
  if (!player || !player->curGF) return;
  const std::string avatar = player->curGF->avatar;
  SetPhoto(avatar);
  SetShown(m_panelOverview, true);
  SetShown(m_panelDetail, false);
  SetShown(m_panelEdit, false);
  // Without the detail a picture tap leaves for the profile; opening on one would leave at once.
  if (isShowDetail) OnClickPhotoEvent(avatar, false, nullptr);
}

void ScreenGalleryV2::Hide() {
  if (ZEV::Game* game = Game()) game->SetCurrentPhotoEditing("");
  ScreenGallery::Hide();
}

// Number of rows in front of the first picture: with lineFakeNumber 2, picture 0 is row 2 and
// picture 3 is row 5. It is 0 without a strip or without spacers, so callers can add or subtract
// it in either case.
int ScreenGalleryV2::Spacers() const {
  GalleryScroller* strip = gfDetailScroller.Get();
  return strip && strip->layout.useLineFake ? strip->layout.lineFakeNumber : 0;
}

// Switches to the detail panel, fills the strip, then waits for the layout twice before jumping,
// and ends in AfterJump. OnLoadDataDone is handed from step to step and runs at the end of
// AfterJump; it does not run if the screen goes away or another opening takes over.
void ScreenGalleryV2::OnClickPhotoEvent(const std::string& tapped, bool scrollToLastPicture,
                                        std::function<void()> OnLoadDataDone) {
  // A copy: the tapped card's own text changes when the strip rebuilds below.
  const std::string photo = tapped;
  if (!isShowDetail) {
    ScreenGallery::OnClickPhotoEvent(photo, scrollToLastPicture, std::move(OnLoadDataDone));
    return;
  }
  PlayerSecret* player = PlayerData();
  GalleryScroller* strip = gfDetailScroller.Get();
  if (photo.empty() || !player || !player->curGF || !strip) return;
  SetShown(m_panelOverview, false);
  SetShown(m_panelDetail, true);
  m_currentPhoto = photo;
  if (ZEV::Game* game = Game()) game->SetCurrentPhotoEditing(photo);
  SetPhotoDetail(photo);
  // Negative when the picture is not in her list. That case selects row -1 below, because with 2
  // spacers -1 + 2 would enlarge row 1, a spacer.
  const int index = player->curGF->IndexOfImageUrl(photo);
  // The slot count used as an index points just past her slots: with 5 slots and 2 spacers the
  // target is row 7, while the slots themselves take rows 2 to 6.
  const int k = scrollToLastPicture ? player->curGF->GetSlotGallery() : index;
  // The selected row counts the spacer rows from the start, so the strip is built with the right
  // row enlarged.
  strip->SetSelect(index < 0 ? -1 : index + Spacers());
  engine::Weak<ScreenGalleryV2> self(this);
  strip->InitData(*player->curGF, [self](GirlFriendPhotoCard& card, bool) {
    if (ScreenGalleryV2* screen = self.Get()) screen->OnClickPhotoEvent(card.PhotoData(), false, nullptr);
  });
  RebuildStrip();
  // Each step below compares its copy with m_Opening. A second tap or BackToMain raises the
  // number, so steps still waiting for the earlier picture end without moving the strip.
  const int opening = ++m_Opening;
  // Time for about two frames, taken from the length of the last one: at 60 frames a second about
  // 33 ms. The jump needs rows that are already laid out, hence the wait and the second rebuild
  // after it.
  const float twoFrames = 2 * engine::Time::deltaTime();
  const int target = k + Spacers();
  engine::Tweens::DelayedCall(twoFrames, [self, opening, target, photo, done = std::move(OnLoadDataDone)]() mutable {
    ScreenGalleryV2* screen = self.Get();
    if (!screen || screen->m_Opening != opening) return;
    screen->RebuildStrip();
    // The lambdas are mutable so that the callback can be moved along the chain instead of copied
    // at each step.
    engine::Tweens::DelayedCall(2 * engine::Time::deltaTime(), [self, opening, target, photo, done = std::move(done)]() mutable {
      ScreenGalleryV2* s = self.Get();
      GalleryScroller* strip = s ? s->gfDetailScroller.Get() : nullptr;
      engine::ui::ListView* list = strip ? strip->List() : nullptr;
      if (!list || s->m_Opening != opening) return;
      list->JumpToDataIndexV2(target, strip->GetCellSizeSelect(), 0, 0, true, engine::Ease::Linear, 0,
                              [self, opening, target, photo, done = std::move(done)]() mutable {
                                // One more frame's wait lets the list settle on the row it jumped
                                // to before AfterJump compares sizes.
                                engine::Tweens::DelayedCall(engine::Time::deltaTime(),
                                                            [self, opening, target, photo, done = std::move(done)] {
                                                              ScreenGalleryV2* g = self.Get();
                                                              if (g && g->m_Opening == opening)
                                                                g->AfterJump(photo, target, done);
                                                            });
                              });
    });
  });
}

void ScreenGalleryV2::AfterJump(const std::string& photo, int target, std::function<void()> OnLoadDataDone) {
  // Sets the tapped picture again, because scroll events during the jump may have selected another
  // one through OnScrollChangeCallback.
  LoadDetailPhoto(photo);
  PlayerSecret* player = PlayerData();
  GalleryScroller* strip = gfDetailScroller.Get();
  engine::ui::ListView* list = strip ? strip->List() : nullptr;
  if (!player || !player->curGF || !list) return;
  // Looked up again, since her pictures may have changed during the delays.
  const int index = player->curGF->IndexOfImageUrl(photo);
  strip->SetSelect(index + Spacers());
  strip->ApplySizesAndSelection();
  // The list placed its rows with the sizes of its last reload; one whose selection has moved
  // since is placed again, keeping the row it jumped to centred.
  const int selected = strip->cellSelectIndex;
  // CellSize is what the list laid out, GetCellViewSize what the present selection calls for; a
  // difference means the rows are placed for an older selection. The first picture takes this path
  // regardless of sizes. This second jump passes no completion callback, so AfterJump does not run
  // again.
  if (index == 0 || list->CellSize(selected) != strip->GetCellViewSize(*list, selected)) {
    list->ReloadData();
    list->JumpToDataIndexV2(target, strip->GetCellSizeSelect(), 0, 0, true);
  }
  // Comes last so that the caller has the final word on the selection: ReloadDatas selects a
  // different row here.
  if (OnLoadDataDone) OnLoadDataDone();
}

// Lays the strip out at once instead of waiting for the next layout pass, so the steps that follow
// work with current sizes.
void ScreenGalleryV2::RebuildStrip() {
  engine::ui::ScrollRect* scroll = m_scrollRect_DetailScroller.Get();
  if (!scroll) return;
  if (auto* rect = scroll->GetNode()->GetComponent<engine::ui::RectTransform>())
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ScreenGalleryV2::ReloadDatas() {
  PlayerSecret* player = PlayerData();
  if (!player || !player->curGF) return;
  // The grid too, so the slot just bought shows there at once.
  FillList();
  engine::Weak<ScreenGalleryV2> self(this);
  // The avatar fills the large view, while true sends the strip to the place after her last slot,
  // where a purchase makes its change.
  OnClickPhotoEvent(player->curGF->avatar, true, [self] {
    try {
      ScreenGalleryV2* screen = self.Get();
      GalleryScroller* strip = screen ? screen->gfDetailScroller.Get() : nullptr;
      PlayerSecret* p = screen ? screen->PlayerData() : nullptr;
      if (!strip || !p || !p->curGF) return;
      strip->SetSelect(p->curGF->GetSlotGallery());
      // Reloads so that the rows take the new selection, and passes the present position so the
      // strip stays where the jump left it.
      if (engine::ui::ListView* list = strip->List()) list->ReloadData(list->NormalizedScrollPosition());
    } catch (const std::exception& error) {
      engine::Log::Warning(error.what());
    }
  });
}

void ScreenGalleryV2::SetPhoto(const std::string& photo) { LoadInto(photo, false); }

void ScreenGalleryV2::SetPhotoDetail(const std::string& photo) { LoadInto(photo, true); }

// Moves m_currentPhoto together with the picture on view, so the edit actions work on what the
// player sees. SetPhotoDetail alone changes only the view.
void ScreenGalleryV2::LoadDetailPhoto(const std::string& photo) {
  m_currentPhoto = photo;
  SetPhotoDetail(photo);
}

// Clears the view, then asks for the texture and shows it only if the view still waits for that
// URL. Each view has its own waiting URL, so loading the detail picture does not cancel the one
// for the overview.
void ScreenGalleryV2::LoadInto(const std::string& photo, bool isDetail) {
  std::string& waiting = isDetail ? m_detailUrl : m_mainUrl;
  engine::ui::RawImage* view = (isDetail ? m_image_mainDetail : m_image_main).Get();
  // Nothing to do when this picture is already on view. The same URL without a texture, after a
  // failed load for instance, goes on and is requested again.
  if (waiting == photo && view && view->GetTexture()) return;
  waiting = photo;
  // The previous picture goes first, so it is not taken for the new one while that loads; an empty
  // URL leaves the view blank.
  ShowPicture(isDetail, nullptr);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (photo.empty() || !network) return;
  engine::Weak<ScreenGalleryV2> self(this);
  network->GetImageTextureAsync(photo).Then(
      [self, photo, isDetail](const std::optional<std::shared_ptr<engine::media::Texture>>& texture) {
        ScreenGalleryV2* screen = self.Get();
        // If B is opened while A still loads, the waiting URL is B, so A's late answer is dropped.
        if (!screen || (isDetail ? screen->m_detailUrl : screen->m_mainUrl) != photo) return;
        screen->ShowPicture(isDetail, texture ? *texture : nullptr);
      });
}

void ScreenGalleryV2::ShowPicture(bool isDetail, const std::shared_ptr<engine::media::Texture>& texture) {
  engine::ui::RawImage* view = (isDetail ? m_image_mainDetail : m_image_main).Get();
  if (!view) return;
  // A texture without width or height counts as none, which also keeps the division below from a
  // zero height.
  const bool has = texture && texture->Width() > 0 && texture->Height() > 0;
  view->SetTexture(has ? texture : nullptr);
  view->SetColor(has ? engine::Color::White() : engine::Color::Clear());
  if (!has) return;
  if (engine::ui::AspectRatioFitter* fitter = (isDetail ? m_aspectFitter_detail : m_aspectFitter).Get()) {
    // Width over height, cast to float first: 768 by 1152 gives about 0.67, where integer division
    // would give 0.
    fitter->aspectRatio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    // Asks for a new layout pass, so the picture is sized by the ratio just set.
    if (auto* rect = view->GetNode()->GetComponent<engine::ui::RectTransform>()) rect->MarkLayoutDirty();
  }
}

void ScreenGalleryV2::BackToMain() {
  SetShown(m_panelDetail, false);
  SetShown(m_panelOverview, false);
  SetShown(m_panelEdit, false);
  // Stops an opening still under way, so its delayed steps do not touch the strip after the player
  // has left. The hidden panels come back through OpenOnAvatar at the next Show.
  ++m_Opening;
  if (ZEV::Game* game = Game()) game->SetCurrentPhotoEditing("");
  ShowProfile();
}

void ScreenGalleryV2::OnScrollChangeCallback() {
  GalleryScroller* strip = gfDetailScroller.Get();
  engine::ui::ListView* list = strip ? strip->List() : nullptr;
  // A negative start means the list has no rows in view, so there is no middle row to select.
  if (!list || list->StartDataIndex() < 0) return;
  // The middle of the rows in view, rounded down: rows 3 to 7 give 5, rows 3 to 6 give 4. These
  // are strip rows, spacers included.
  ScrollToPicIndex((list->StartDataIndex() + list->EndDataIndex()) / 2);
}

// Takes a strip row, enlarges it and shows its picture large. The row goes to the strip as it is,
// and only the picture index has the spacers taken off.
void ScreenGalleryV2::ScrollToPicIndex(int selectAuto) {
  try {
    PlayerSecret* player = PlayerData();
    GalleryScroller* strip = gfDetailScroller.Get();
    if (!player || !player->curGF || !strip) return;
    const int count = player->curGF->CountImages();
    // Without a picture the clamp below would have an upper bound of -1, under its lower bound of
    // 0.
    if (count == 0) return;
    const int n = Spacers();
    // A spacer in front counts as the first picture: with 2 spacers, rows 0 and 1 become row 2.
    if (strip->layout.useLineFake && selectAuto < n) selectAuto = n;
    // Reloading moves the content, which reports a scroll again: the same row is no change.
    if (selectAuto == strip->cellSelectIndex) return;
    strip->SetSelect(selectAuto);
    if (engine::ui::ListView* list = strip->List()) {
      // Put back after the reload, so the strip does not move under the player's finger when the
      // enlarged row changes.
      const float position = list->ScrollPosition();
      list->ReloadData();
      list->SetScrollPosition(position);
    }
    // With 2 spacers and 4 pictures, row 4 is picture 2. Row 7 would be picture 5 and is held at
    // 3, the last one, so the rows after the pictures show her last picture.
    const int i = std::clamp(selectAuto - n, 0, count - 1);
    m_currentPhoto = player->curGF->listImageUrl[static_cast<size_t>(i)];
    SetPhotoDetail(m_currentPhoto);
  } catch (const std::exception& error) {
    engine::Log::Warning(error.what());
  }
}

// Tells Game which picture is being edited before the menu opens. Set-avatar and delete show only
// when CanSetAvatarOrDelete allows them for her number of pictures; replace and cancel are there
// in either case. The buttons are set first, so the menu appears with the right ones.
void ScreenGalleryV2::OnEditClick() {
  if (ZEV::Game* game = Game()) game->SetCurrentPhotoEditing(m_currentPhoto);
  PlayerSecret* player = PlayerData();
  const bool many = player && player->curGF && GalleryRules::CanSetAvatarOrDelete(player->curGF->CountImages());
  SetShown(m_btnSetAvatar, many);
  SetShown(m_btnDel, many);
  SetShown(m_panelEdit, true);
}

void ScreenGalleryV2::OnSetAvatarClick() {
  UIGroup* ui = UI();
  ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr;
  if (m_currentPhoto.empty() || !profile) return;
  // The profile takes the picture first and its companion's avatar is then set to it, so the start
  // screen's cards, reloaded next, are built from the new avatar.
  profile->Init(m_currentPhoto);
  if (profile->girlFriend) profile->girlFriend->avatar = m_currentPhoto;
  if (ScreenStart* start = ui->ScreenStart()) start->ReloadData();
  if (ServicesController* hub = Services()) {
    TrackingEvent::GalleryClickSetAvatar event;
    hub->PushEvent(event);
  }
  BackToMain();
}

void ScreenGalleryV2::OnDeleteClick() {
  PlayerSecret* player = PlayerData();
  UIGroup* ui = UI();
  if (!player || !player->curGF || m_currentPhoto.empty()) return;
  if (!GalleryRules::CanSetAvatarOrDelete(player->curGF->CountImages())) return;  // her last picture stays
  // Holds her for the rest of the method, whatever the reload and save handlers do to curGF.
  std::shared_ptr<GirlFriend> girlFriend = player->curGF;
  // Removed before the reload and the save, so both work from the shortened list.
  girlFriend->RemoveImageUrl(m_currentPhoto);
  if (ScreenStart* start = ui ? ui->ScreenStart() : nullptr) start->ReloadData();
  EventController::RaiseEvent(EventList::SAVE_DATA);
  // The avatar is read after the removal, so the profile gets the one she has now.
  if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr) profile->Init(girlFriend->avatar);
  FillList();
  // Closes the edit menu by resetting the panels. With isShowDetail set it also opens the avatar,
  // which moves m_currentPhoto off the deleted picture.
  OpenOnAvatar();
  if (ServicesController* hub = Services()) {
    TrackingEvent::GalleryClickDelete event;
    hub->PushEvent(event);
  }
}

void ScreenGalleryV2::OnReplaceClick() {
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  PopupNewLook* popup = popups ? popups->PopupNewLook() : nullptr;
  if (!popup) {
    engine::Log::Warning("ScreenGalleryV2: no new-look popup to replace the picture with");
    return;
  }
  // The picture stays marked in Game as being edited; that mark is what makes a kept look replace
  // a picture instead of being added. The event below is pushed only once the popup could be
  // opened.
  popups->ShowPopup(popup);
  if (ServicesController* hub = Services()) {
    TrackingEvent::GalleryClickReplace event;
    hub->PushEvent(event);
  }
}

void ScreenGalleryV2::OnCancelEdit() {
  // An empty string means no picture is being edited. If the mark stayed, a look kept later would
  // replace this picture although the player had cancelled.
  if (ZEV::Game* game = Game()) game->SetCurrentPhotoEditing("");
  SetShown(m_panelEdit, false);
}

}  // namespace ZEV
