// Screens: the event orders of Show, Hide and SetActive with and without a transition, the
// transitions' timing and tween ids, hide-on-click buttons, focus moves, and a Hide followed by a
// Show before the hide transition ended.
#include <gtest/gtest.h>

#include <typeindex>

#include "core/EffectUI.h"
#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "core/ScreenUI.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTest.h"
#include "screen_fixture.h"

namespace core_test {
namespace {

using ZEV::EffectUI;

// Adds nothing to ScreenUI, so the tests see the base behaviour, while still being a distinct type
// for the Pool lookups.
class PlainScreen : public ZEV::ScreenUI {};

class ScreenEventsTest : public ScreenFixture {
protected:
  // Every screen is journalled under the prefix S whatever its node is called, so a test that
  // makes several screens has to clear the journal between them to tell them apart.
  PlainScreen* MakeScreen(const std::string& name = "Screen") {
    PlainScreen* screen = ZEV::ScreenLayout::CreateScreen<PlainScreen>(root, name, name);
    Journal(screen, "S");
    return screen;
  }
  // Transitions are components on the screen's own node, and one screen can carry several. Time
  // and ease keep their defaults here, which the Run() lengths in the tests count on.
  EffectUI* AddEffect(ZEV::ScreenUI* screen, EffectUI::ActionType action, EffectUI::EffectType effect) {
    auto* e = screen->gameObject()->AddComponent<EffectUI>();
    e->action = action;
    e->effect = effect;
    return e;
  }
  // Needs a CanvasGroup on the screen's node, since the lookup result is used directly.
  float Alpha(ZEV::ScreenUI* screen) {
    return screen->gameObject()->GetComponent<engine::ui::CanvasGroup>()->Alpha();
  }
};

// Without a transition (none, or an instant one) the done event comes first.
TEST_F(ScreenEventsTest, InstantShowAndHideRaiseDoneFirst) {
  // The second pass builds another screen beside the first one, which is hidden by then and adds
  // no lines. Both passes must give the same journal, so an instant effect equals having no
  // effect.
  for (bool withInstantEffect : {false, true}) {
    journal.clear();
    PlainScreen* screen = MakeScreen();
    if (withInstantEffect) {
      AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::INSTANTLY);
      AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::INSTANTLY);
    }
    Start();
    screen->Show();
    EXPECT_TRUE(screen->gameObject()->ActiveSelf());
    EXPECT_TRUE(screen->IsShow() && screen->IsFocus());
    screen->Hide();
    EXPECT_FALSE(screen->gameObject()->ActiveSelf());
    EXPECT_TRUE(screen->IsHide() && !screen->IsFocus());
    // The true in the focus lines says that the change came from Show() or Hide() itself and not
    // from a separate focus call.
    EXPECT_EQ(journal, (Lines{"S:showDone", "S:show", "S:haveFocus(true)", "S:hideDone", "S:hide",
                              "S:lostFocus(true)"}))
        << "instant effect: " << withInstantEffect;
  }
}

TEST_F(ScreenEventsTest, FadeShowRaisesDoneAfterTheTransition) {
  PlainScreen* screen = MakeScreen();
  AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::GROUP_CANVAS_FADE);
  AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::GROUP_CANVAS_FADE);
  Start();

  screen->Show();
  EXPECT_EQ(journal, (Lines{"S:show", "S:haveFocus(true)"}));
  EXPECT_TRUE(engine::Tweens::IsTweening(EffectUI::TweenIdFor(EffectUI::ActionType::SHOW, screen->gameObject())));
  // The fade sets its start value inside Show(), before any frame has run, so the screen never
  // appears at full alpha first.
  EXPECT_FLOAT_EQ(Alpha(screen), 0.0f);
  // Four frames of 0.05 s make 0.2 s, inside the default 0.3 s transition; the next four reach 0.4
  // s and are past its end.
  Run(0.2f);
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_GT(Alpha(screen), 0.0f);
  EXPECT_LT(Alpha(screen), 1.0f);
  Run(0.2f);
  EXPECT_EQ(journal, (Lines{"S:show", "S:haveFocus(true)", "S:showDone"}));
  EXPECT_FLOAT_EQ(Alpha(screen), 1.0f);

  journal.clear();
  screen->Hide();
  EXPECT_EQ(journal, (Lines{"S:hide", "S:lostFocus(true)"}));
  // The shown state flips as soon as Hide() is called, but the node stays active until the tween
  // completes. Code that asks IsShow() and code that asks ActiveSelf() get different answers in
  // between.
  EXPECT_FALSE(screen->IsShow());
  EXPECT_TRUE(screen->gameObject()->ActiveSelf()) << "visible while it fades out";
  Run(0.4f);
  EXPECT_FALSE(screen->gameObject()->ActiveSelf());
  EXPECT_EQ(journal, (Lines{"S:hide", "S:lostFocus(true)", "S:hideDone"}));
}

TEST_F(ScreenEventsTest, SlideEntersFromTheRightAndLeavesToTheLeft) {
  PlainScreen* screen = MakeScreen();
  AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::SLIDE_RIGHT_LEFT);
  AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::SLIDE_RIGHT_LEFT);
  Start();
  auto* rect = screen->gameObject()->GetComponent<engine::ui::RectTransform>();
  // Read before Show(), because the slide moves both anchors to the centre. The size must survive
  // that change, and it is also the distance travelled in each direction.
  engine::Vec2 size = rect->Size();

  screen->Show();
  EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(rect->Size(), size);
  // The screen starts one full width to the right of its resting place at x = 0.
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, size.x);
  Run(0.4f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(journal.back(), "S:showDone");

  screen->Hide();
  // Three frames put the slide halfway through its 0.3 s, already left of centre; five more bring
  // the total to 0.4 s, so it has ended one width to the left.
  Run(0.15f);
  EXPECT_LT(rect->AnchoredPosition().x, 0.0f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, -size.x);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 0.0f);
  EXPECT_FALSE(screen->gameObject()->ActiveSelf());
  EXPECT_EQ(journal.back(), "S:hideDone");
}

TEST_F(ScreenEventsTest, OnlyTheLastTransitionOfAnActionPlays) {
  PlainScreen* screen = MakeScreen();
  AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::GROUP_CANVAS_FADE);
  AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::GROUP_CANVAS_FADE);
  // A second SHOW effect on the same node overrides the first fade, while the HIDE effect between
  // them does not matter to it.
  AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::INSTANTLY);
  Start();
  screen->Show();
  // No frame is run after Show(), so having showDone at all, and in first place, proves that the
  // instant effect was played and not the fade.
  EXPECT_EQ(journal, (Lines{"S:showDone", "S:show", "S:haveFocus(true)"}));
}

TEST_F(ScreenEventsTest, SetActiveRunsInFullEvenWhenAlreadyInThatState) {
  PlainScreen* screen = MakeScreen();
  Start();
  screen->Show();
  journal.clear();
  // Unlike Show(), SetActive() does not compare with the current state first: every call raises
  // the full sequence, and its focus events carry false.
  screen->SetActive(true);
  EXPECT_EQ(journal, (Lines{"S:showDone", "S:show", "S:haveFocus(false)"}));
  journal.clear();
  screen->SetActive(false);
  screen->SetActive(false);
  EXPECT_EQ(journal, (Lines{"S:hideDone", "S:hide", "S:lostFocus(false)", "S:hideDone", "S:hide",
                            "S:lostFocus(false)"}));
  EXPECT_FALSE(screen->gameObject()->ActiveSelf());
}

TEST_F(ScreenEventsTest, RepeatedShowOrHideAndIdleFocusChangesRaiseNothing) {
  PlainScreen* screen = MakeScreen();
  Start();
  // A new screen counts as hidden and unfocused, so neither call has anything to change.
  screen->Hide();
  screen->LostFocus();
  EXPECT_TRUE(journal.empty());
  screen->Show();
  journal.clear();
  screen->Show();
  screen->HaveFocus();
  EXPECT_TRUE(journal.empty());
  // Only the first LostFocus() is a change, which is why two calls leave one line. Losing focus
  // does not hide the screen.
  screen->LostFocus();
  screen->LostFocus();
  screen->HaveFocus();
  EXPECT_EQ(journal, (Lines{"S:lostFocus(false)", "S:haveFocus(false)"}));
  EXPECT_TRUE(screen->IsShow());
}

// A Hide followed by a Show before the hide transition ended must leave a visible, shown screen:
// the hide's completion never runs.
TEST_F(ScreenEventsTest, ShowDuringTheHideTransitionKeepsTheScreenShown) {
  // The new show must cancel the pending hide whether it runs a tween of its own or finishes on
  // the spot.
  for (auto showEffect : {EffectUI::EffectType::GROUP_CANVAS_FADE, EffectUI::EffectType::INSTANTLY}) {
    journal.clear();
    PlainScreen* screen = MakeScreen();
    AddEffect(screen, EffectUI::ActionType::SHOW, showEffect);
    AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::GROUP_CANVAS_FADE);
    Start();
    screen->Show();
    // Lets a fading show finish before the journal is cleared, so the single showDone counted
    // below belongs to the second Show().
    Run(0.4f);
    journal.clear();

    screen->Hide();
    Run(0.1f);
    screen->Show();
    // Far longer than the 0.3 s hide, so a hide tween that was still alive would have completed
    // and switched the node off by now.
    Run(1.0f);

    EXPECT_TRUE(screen->IsShow());
    EXPECT_TRUE(screen->gameObject()->ActiveSelf());
    // The interrupted fade had already lowered the alpha, so an instant show has to restore it
    // too.
    EXPECT_FLOAT_EQ(Alpha(screen), 1.0f);
    // Counts are compared and not the whole journal, because showDone comes first for the instant
    // effect and last for the fade.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "S:hideDone"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "S:showDone"), 1);
    EXPECT_FALSE(
        engine::Tweens::IsTweening(EffectUI::TweenIdFor(EffectUI::ActionType::HIDE, screen->gameObject())));
  }
}

// An instant hide or show cuts the running transition short: its done event never comes, so a
// hidden screen never reports "show done" and a shown one is never switched off by a late hide.
TEST_F(ScreenEventsTest, AnInstantSwitchStopsTheRunningTransition) {
  PlainScreen* screen = MakeScreen();
  AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::GROUP_CANVAS_FADE);
  AddEffect(screen, EffectUI::ActionType::HIDE, EffectUI::EffectType::SLIDE_RIGHT_LEFT);
  Start();
  screen->Show();
  Run(0.1f);
  journal.clear();
  // SetActive() ignores the slide set up for HIDE and switches at once, two frames into the
  // fade-in; hideDone therefore leads the journal and no showDone follows.
  screen->SetActive(false);
  Run(1.0f);
  EXPECT_EQ(journal, (Lines{"S:hideDone", "S:hide", "S:lostFocus(false)"}));
  EXPECT_FALSE(screen->gameObject()->ActiveSelf());

  screen->SetActive(true);
  screen->Hide();
  // Two frames move the screen part of the way left, so the position check at the end has
  // something to undo.
  Run(0.1f);
  journal.clear();
  screen->SetActive(true);
  Run(1.0f);
  EXPECT_EQ(journal, (Lines{"S:showDone", "S:show", "S:haveFocus(false)"}));
  EXPECT_TRUE(screen->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(screen->gameObject()->GetComponent<engine::ui::RectTransform>()->AnchoredPosition().x, 0.0f)
      << "back in place";
}

TEST_F(ScreenEventsTest, TweenIdsNameTheActionAndTheNode) {
  PlainScreen* screen = MakeScreen();
  std::string id = std::to_string(screen->gameObject()->InstanceId());
  // The node's instance id is part of the tween id, so stopping a transition on one screen cannot
  // hit the same action on another.
  EXPECT_EQ(EffectUI::TweenIdFor(EffectUI::ActionType::SHOW, screen->gameObject()), "EffectUI_SHOW" + id);
  EXPECT_EQ(EffectUI::TweenIdFor(EffectUI::ActionType::HIDE, screen->gameObject()), "EffectUI_HIDE" + id);
  auto* e = AddEffect(screen, EffectUI::ActionType::SHOW, EffectUI::EffectType::GROUP_CANVAS_FADE);
  // The other tests depend on this default: 0.2 s of frames must fall inside a transition and 0.4
  // s beyond it.
  EXPECT_EQ(e->time, 0.3f);
  EXPECT_EQ(e->ease, engine::Ease::InQuad);
}

TEST_F(ScreenEventsTest, HideOnClickButtonsGoBeforeTheActionAndReturnOnShow) {
  PlainScreen* screen = MakeScreen();
  engine::ui::Button* button = ZEV::ScreenLayout::AddButton(screen->gameObject(), "BtnGo", "Go", {0, 0});
  screen->listButtonHideOnClick.emplace_back(button);
  // Starts as true so that the false expected later can only come from the second action having
  // run with the button already inactive.
  bool activeDuringAction = true;
  int first = 0;
  screen->SetEvent(button, [&] { ++first; });
  screen->SetEvent(button, [&] { activeDuringAction = button->gameObject()->ActiveSelf(); });
  Start();
  screen->Show();
  app->Step(FRAME);

  // The path is resolved from the root canvas node: the screen's node name, then the button's.
  ASSERT_TRUE(engine::ui::Click(root, "Screen/BtnGo"));
  EXPECT_FALSE(activeDuringAction);
  EXPECT_EQ(first, 0) << "binding twice keeps only the last action";
  EXPECT_FALSE(button->gameObject()->ActiveSelf());
  // Hiding alone would not bring the button back; the following Show() is what reactivates listed
  // buttons.
  screen->Hide();
  screen->Show();
  EXPECT_TRUE(button->gameObject()->ActiveSelf());

  // A null button is ignored; an empty action only clears the listeners.
  screen->SetEvent(nullptr, [] {});
  screen->SetEvent(button, nullptr);
  EXPECT_NO_FATAL_FAILURE(button->Press());
}

TEST_F(ScreenEventsTest, LocateScreenRegistersTheConcreteTypeAndReadsTheActiveState) {
  PlainScreen* hidden = MakeScreen("Hidden");
  hidden->LocateScreen();
  EXPECT_EQ(ZEV::Pool::Get<PlainScreen>(), hidden);
  // Registration goes by the object's real type only, so looking it up by its base class finds
  // nothing.
  EXPECT_EQ(ZEV::Pool::Get<ZEV::ScreenUI>(), nullptr);
  EXPECT_FALSE(hidden->IsShow());
  // The node is activated behind the screen's back, with no Show() and no events. Locating it
  // again takes the shown state from the node but grants no focus.
  hidden->gameObject()->SetActive(true);
  hidden->LocateScreen();
  EXPECT_TRUE(hidden->IsShow());
  EXPECT_FALSE(hidden->IsFocus());
}

}  // namespace
}  // namespace core_test
