/*
 * Runs the loading screen from Show until the view is hidden and INIT_LOAD_DONE is raised. Show
 * starts two routines: one fills the bar, changes backgrounds and polls IsLoadDone, the other
 * animates the caption. When loading is done a short tween fills the rest of the bar and calls
 * Hide; after MAX_WAIT a successful login alone is enough. Hide stops the run but puts off the end
 * while the terms popup is open, so the event follows only once the player has closed it.
 */
#include "home/LoadingGroup.h"

#include <algorithm>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GirlFriendController.h"
#include "core/MathHelper.h"
#include "core/RandomPro.h"
#include "core/ScreenLayout.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/LoadingArt.h"
#include "home/PopupTerms.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

// A light rim around a dark track with a light fill: legible over every background picture,
// pale or dark, and under the terms popup's dimming.
void BuildProgressBar(engine::Node* view, LoadingGroup* group) {
  engine::ui::Image* frame = engine::ui::CreateImage(view, "ProgressBar", {1, 1, 1, 0.8f});
  frame->GetRectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
  frame->GetRectTransform()->SetAnchoredPosition({0, 260});
  frame->GetRectTransform()->SetSizeDelta({760, 44});
  frame->raycastTarget = false;
  const engine::Color ink = ScreenLayout::INK;
  engine::ui::Image* track = engine::ui::CreateImage(frame->GetNode(), "Track", {ink.r, ink.g, ink.b, 0.85f});
  track->GetRectTransform()->Stretch();
  // The insets nest: the 760 x 44 frame holds a 752 x 36 track, and the fill, inset by 8, is 744 x
  // 28.
  track->GetRectTransform()->SetOffsetMin({4, 4});
  track->GetRectTransform()->SetOffsetMax({-4, -4});
  track->raycastTarget = false;
  engine::ui::Image* fill = engine::ui::CreateImage(frame->GetNode(), "Fill", ScreenLayout::PANEL);
  fill->GetRectTransform()->Stretch();
  fill->GetRectTransform()->SetOffsetMin({8, 8});
  fill->GetRectTransform()->SetOffsetMax({-8, -8});
  // SetFillAmount needs the Filled type to crop the bar from the side; the rectangle itself keeps
  // its size.
  fill->type = engine::ui::Image::Type::Filled;
  fill->fillMethod = engine::ui::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0);
  fill->raycastTarget = false;
  group->progressImage = fill;
}

}  // namespace

LoadingGroup* LoadingGroup::Create(engine::Scene& scene) {
  engine::ui::Canvas* loadingCanvas = engine::ui::CreateCanvas(scene, "Loading", SORTING_ORDER);
  engine::Node* root = loadingCanvas->GetNode();
  auto* group = root->AddComponent<LoadingGroup>();
  group->canvas = loadingCanvas;

  engine::ui::RectTransform* view = engine::ui::CreateStretchedNode(root, "LoadingView");
  group->renderCamera = view->GetNode();
  engine::ui::Image* backdrop = engine::ui::CreateImage(view->GetNode(), "Backdrop", ScreenLayout::INK);
  backdrop->GetRectTransform()->Stretch();  // takes the taps meant for the screens below

  engine::ui::RectTransform* bgRect = engine::ui::CreateNode(view->GetNode(), "BgImage");
  auto* bg = bgRect->GetNode()->AddComponent<engine::ui::RawImage>();
  bg->raycastTarget = false;
  auto* fitter = bgRect->GetNode()->AddComponent<engine::ui::AspectRatioFitter>();
  fitter->aspectMode = engine::ui::AspectRatioFitter::AspectMode::EnvelopeParent;
  group->bgImage = bg;
  group->bgFitter = fitter;

  engine::ui::Text* caption = engine::ui::CreateText(view->GetNode(), "TxtLoading", "", ScreenLayout::BODY_FONT,
                                                     engine::Color::White());
  caption->GetRectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
  caption->GetRectTransform()->SetAnchoredPosition({0, 340});
  caption->GetRectTransform()->SetSizeDelta({600, 80});
  caption->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  caption->raycastTarget = false;
  group->textLoading = caption;
  BuildProgressBar(view->GetNode(), group);
  // The view stays hidden until Show.
  view->GetNode()->SetActive(false);

  // The popup hangs under the root and not under the view, so hiding the view does not hide it. As
  // the later sibling it is drawn above the view.
  group->popupTerms = PopupTerms::Create(root);
  group->listBgTextures = LoadingArt::LoadingBackgrounds();
  return group;
}

void LoadingGroup::LocateGroup() { Pool::Set<LoadingGroup>(this); }

void LoadingGroup::OnDestroy() {
  // The tween runs outside this component, so it is ended here together with the listener on the
  // popup.
  m_FillTween.Kill();
  DropTermsWait();
}

float LoadingGroup::Fill() const {
  const engine::ui::Image* image = progressImage.Get();
  return image ? image->FillAmount() : 0;
}

void LoadingGroup::SetFill(float fill) {
  if (engine::ui::Image* image = progressImage.Get()) image->SetFillAmount(fill);
}

std::string LoadingGroup::GetDotByCount(int count) {
  switch (count) {
    case 0: return ".";
    case 1: return "..";
    case 2: return "...";
    default: return "";
  }
}

void LoadingGroup::SetImageBG(const std::shared_ptr<engine::media::Texture>& texture) {
  m_CurrentBg = texture;
  if (engine::ui::RawImage* image = bgImage.Get()) image->SetTexture(texture);
  // Without a usable height the fitter keeps its earlier ratio, and the division below never sees
  // zero.
  if (!texture || texture->Height() <= 0) return;
  if (engine::ui::AspectRatioFitter* fitter = bgFitter.Get())
    fitter->aspectRatio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
}

void LoadingGroup::StopRun() {
  // Ends the progress and caption routines together. The closing tween is not a routine and has to
  // be killed separately, or it would still call Hide.
  StopAllRoutines();
  m_FillTween.Kill();
  m_IsRunning = false;
}

void LoadingGroup::DropTermsWait() {
  // A negative id means no listener is registered, so this may be called at any time.
  if (m_TermsWaitId < 0) return;
  if (PopupTerms* terms = popupTerms.Get()) terms->onHide.RemoveListener(m_TermsWaitId);
  m_TermsWaitId = -1;
}

void LoadingGroup::Show() {
  SetActive(renderCamera.Get(), true);
  // A retry restarts the run: the earlier run must neither finish nor wait for the terms again.
  StopRun();
  DropTermsWait();
  m_IsRunning = true;
  StartRoutine(IeShowLoadingInitAds());
  StartRoutine(IeAnimateText());
  if (PopupTerms* terms = popupTerms.Get()) {
    terms->SetActive(false);
    PlayerSecret* player = PlayerData();
    // Missing player data counts as terms not accepted.
    if (!player || !player->isAcceptTerms) terms->Show();
  }
}

void LoadingGroup::Hide() {
  StopRun();
  PopupTerms* terms = popupTerms.Get();
  if (terms && terms->IsShow() && terms->gameObject()->ActiveInHierarchy()) {
    // A second Hide while the popup is still open must not add another listener, or the end of
    // loading would be announced twice.
    if (m_TermsWaitId >= 0) return;
    engine::Weak<LoadingGroup> self(this);
    m_TermsWaitId = terms->onHide.AddListener([self] {
      LoadingGroup* group = self.Get();
      if (!group) return;
      // Removes the listener before finishing, so that a later closing of the popup does not raise
      // the event again.
      group->DropTermsWait();
      group->FinishHide();
    });
    return;
  }
  FinishHide();
}

void LoadingGroup::FinishHide() {
  SetActive(renderCamera.Get(), false);
  // Raised after the view is switched off, so listeners find the loading screen already gone.
  EventController::RaiseEvent(EventList::GamePlay::INIT_LOAD_DONE);
}

bool LoadingGroup::IsLoadDone() {
  const ZEV::Game* game = Game();
  if (!game || !game->IsLoginSuccess()) return false;
  // A start screen or controller that is not registered does not hold up loading; only a
  // registered one that is still busy does.
  if (const ZEV::ScreenStart* start = Pool::Get<ZEV::ScreenStart>(); start && !start->isDoneLoadAvatar) return false;
  if (const auto* startup = ::Controllers::Get<GirlFriendController>(); startup && !startup->isLoadCharacteristicDone)
    return false;
  // In the editor the two service checks below are skipped. Elsewhere a missing hub counts as not
  // loaded, and the screen then stays until its time runs out.
  if (engine::Application::isEditor()) return true;
  ServicesController* hub = Services();
  return hub && hub->IsRewardLoaded() && hub->IsInterLoaded();
}

engine::Routine LoadingGroup::IeShowLoadingInitAds() {
  float remaining = MAX_WAIT;
  const float maximum = MAX_WAIT;
  const int interval = BG_INTERVAL;
  int index = 0;
  SetFill(0);
  isTweenEnd = false;
  // Shuffles a copy, so listBgTextures keeps its order.
  std::vector<std::shared_ptr<engine::media::Texture>> list = listBgTextures;
  RandomPro random;
  random.Shuffle(list);
  if (!list.empty()) {
    SetImageBG(list.front());
  } else {
    engine::Log::Warning("Loading screen has no background pictures");
  }
  co_await engine::NextFrame{};

  while (true) {
    remaining = std::max(0.0f, remaining - engine::Time::deltaTime());
    // With an interval of n seconds the background changes just after n, 2n, 3n and so on, by one
    // picture a frame at most. The modulo starts the list again when it runs out.
    if ((maximum - remaining) > static_cast<float>(interval * (index + 1))) {
      ++index;
      if (!list.empty()) SetImageBG(list[static_cast<size_t>(index) % list.size()]);
    }
    // The time counts down, so the source range is given from MAX_WAIT to 0: the bar is empty at
    // the start, half full at half the time and full at the end.
    SetFill(MathHelper::Remap(MAX_WAIT, 0, 0, 1, remaining));
    if (IsLoadDone()) {
      isTweenEnd = true;
      engine::Weak<LoadingGroup> self(this);
      // The bar goes on from its present fill and takes no longer than the time that was left. The
      // callbacks hold a weak reference; if the group is gone, the getter gives the end value.
      m_FillTween = engine::Tweens::To([self] { return self ? self->Fill() : 1.0f; },
                                       [self](float v) {
                                         if (self) self->SetFill(v);
                                       },
                                       1.0f, std::min(remaining, END_FILL_TIME))
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([self] {
                          if (self) self->Hide();
                        });
      co_return;
    }
    // Tested after IsLoadDone, so loading that completes on the very last frame still ends the
    // normal way.
    if (remaining <= 0) break;
    co_await engine::NextFrame{};
  }

  // Time is up: avatars, characteristics and services no longer matter, but login does. This wait
  // has no limit, and the bar stays full meanwhile.
  while (true) {
    const ZEV::Game* game = Game();
    if (game && game->IsLoginSuccess()) {
      // Hide stops the group's routines, this one included, so no work belongs after it.
      Hide();
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

engine::Routine LoadingGroup::IeAnimateText() {
  int step = 0;
  while (true) {
    // The remainder runs 0, 1, 2, giving one, two and three dots in turn. The loop has no exit of
    // its own and ends with StopRun.
    if (engine::ui::Text* text = textLoading.Get()) text->SetText(contentTextLoading + GetDotByCount(step % 3));
    ++step;
    co_await engine::WaitForSeconds{DOT_INTERVAL};
  }
}

}  // namespace ZEV
