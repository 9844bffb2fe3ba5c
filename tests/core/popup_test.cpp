// Popups: the grow and slide animations and their event orders, a Show during the hide
// animation, the fitted body, the close button, the busy popup's count and spinner, the popup
// group, the version gate and a backdrop that keeps taps from the screen beneath.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/AspectRatioScaler.h"
#include "core/BasePopup.h"
#include "core/GroupPopup.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/UpdateGroup.h"
#include "core/_BasePopup.h"
#include "data/PlayerSecret.h"
#include "engine/async/Promise.h"
#include "engine/io/DateTime.h"
#include "engine/kernel/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "home/PopupMaintenance.h"
#include "home/PopupMoreEnergy.h"
#include "home/PopupUpdate.h"
#include "screen_fixture.h"

namespace core_test {
namespace {

// Runs the grow animation of BasePopup unchanged and counts the hide clicks, which shows whether
// the close button reaches the virtual OnHideClick() or bypasses it.
class GrowPopup : public ZEV::BasePopup {
public:
  int hideClicks = 0;

protected:
  void OnHideClick() override {
    ++hideClicks;
    // The base call does the actual hiding. Without it the click would be counted but the popup
    // would stay shown.
    BasePopup::OnHideClick();
  }
};

// Adds nothing of its own: the slide from below comes from _BasePopup, in place of the growth in
// GrowPopup.
class SlidePopup : public ZEV::_BasePopup {};

// Popups come from Make(), which also records their events in the journal as lines such as
// "P:show". Run() then moves time forward, so a test can look at the state right after a call,
// during the animation and after its end.
class PopupTest : public ScreenFixture {
protected:
  template <typename T>
  T* Make(const std::string& name = "Popup") {
    T* popup = ZEV::BasePopup::CreatePopup<T>(root, name, name);
    // Recording begins before Start() and the first Show(), so no event of the popup is missed.
    Journal(popup, "P");
    return popup;
  }
  // The animations change the scale or position of mainPanel. The popup's own node is just
  // switched active or inactive.
  engine::ui::RectTransform* Body(ZEV::BasePopup* popup) {
    return popup->mainPanel->GetComponent<engine::ui::RectTransform>();
  }
};

TEST_F(PopupTest, GrowsFromItsCentreAndShrinksAway) {
  auto* popup = Make<GrowPopup>();
  Start();
  popup->Show();
  // Both events are raised inside Show(), before any time passes. showDone follows when the
  // animation ends.
  EXPECT_EQ(journal, (Lines{"P:show", "P:haveFocus(true)"}));
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  EXPECT_TRUE(popup->blackPanel->ActiveSelf());
  EXPECT_EQ(Body(popup)->LocalScale(), (engine::Vec2{0, 0}));
  // The tween is registered under "Anim" plus the node's instance id, so each popup has its own
  // key. Code that looks up or stops the animation has to build the same string.
  EXPECT_TRUE(engine::Tweens::IsTweening("Anim" + std::to_string(popup->gameObject()->InstanceId())));
  // After 0.15 s the body must be partway, strictly between 0 and 1. The further 0.25 s brings the
  // total to 0.4 s, by which time the growth is over.
  Run(0.15f);
  EXPECT_GT(Body(popup)->LocalScale().x, 0.0f);
  EXPECT_LT(Body(popup)->LocalScale().x, 1.0f);
  Run(0.25f);
  EXPECT_EQ(Body(popup)->LocalScale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(journal.back(), "P:showDone");

  journal.clear();
  popup->Hide();
  EXPECT_EQ(journal, (Lines{"P:hide", "P:lostFocus(true)"}));
  // The node stays active while the body shrinks, since an inactive node would not be seen. It is
  // switched off once the animation is over, together with hideDone.
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  Run(0.4f);
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
  EXPECT_EQ(journal.back(), "P:hideDone");
}

TEST_F(PopupTest, WithoutAnimationTheDoneEventsComeFirst) {
  auto* popup = Make<GrowPopup>();
  popup->isHaveAnim = false;
  popup->isShowBlackPanel = false;
  Start();
  popup->Show();
  EXPECT_FALSE(popup->blackPanel->ActiveSelf());
  popup->Hide();
  // With no tween to wait for, both calls finish at once and no Run() is needed. The done line now
  // comes ahead of show and hide, the reverse of the animated order, which matters to listeners
  // that rely on the sequence.
  EXPECT_EQ(journal, (Lines{"P:showDone", "P:show", "P:haveFocus(true)", "P:hideDone", "P:hide",
                            "P:lostFocus(true)"}));
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
}

TEST_F(PopupTest, ShowDuringTheHideRestartsFromScaleZero) {
  auto* popup = Make<GrowPopup>();
  Start();
  popup->Show();
  Run(0.4f);
  popup->Hide();
  // The hide takes longer than 0.15 s, so the second Show() arrives while the body is still
  // shrinking.
  Run(0.15f);
  popup->Show();
  EXPECT_EQ(Body(popup)->LocalScale(), (engine::Vec2{0, 0}));
  Run(0.5f);
  EXPECT_TRUE(popup->IsShow());
  EXPECT_TRUE(popup->gameObject()->ActiveSelf());
  EXPECT_EQ(Body(popup)->LocalScale(), (engine::Vec2{1, 1}));
  // The interrupted hide must not complete later. Its end switches the node off, which would make
  // the newly shown popup vanish.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "P:hideDone"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "P:show"), 2);

  // Show on a shown popup runs again; Hide on a hidden one too.
  journal.clear();
  popup->Show();
  EXPECT_EQ(journal, (Lines{"P:show", "P:haveFocus(true)"}));
  popup->Hide();
  Run(0.4f);
  // Clearing after the first hide has finished leaves the exact list below to the second Hide()
  // alone.
  journal.clear();
  popup->Hide();
  Run(0.4f);
  EXPECT_EQ(journal, (Lines{"P:hide", "P:lostFocus(true)", "P:hideDone"}));
}

TEST_F(PopupTest, AFittedBodyGrowsToItsFittedScale) {
  auto* popup = Make<GrowPopup>();
  auto* scaler = popup->mainPanel->AddComponent<ZEV::AspectRatioScaler>();
  scaler->m_AspectMode = ZEV::AspectRatioScaler::AspectMode::FitInParent;
  // A body laid out for 1620x2880 in a 1080x1920 window fits at 1080/1620 = 1920/2880 = 2/3. The
  // growth has to stop there; ending at 1 would make the body larger than the window.
  scaler->ResetParentOriginSize({1620, 2880});
  Start();
  popup->Show();
  Run(0.4f);
  EXPECT_NEAR(Body(popup)->LocalScale().x, 2.0f / 3.0f, 1e-5f);
  EXPECT_NEAR(Body(popup)->LocalScale().y, 2.0f / 3.0f, 1e-5f);
}

TEST_F(PopupTest, SlidingPopupComesUpFromBelowTheWindow) {
  auto* popup = Make<SlidePopup>();
  Start();
  // An offset of 300 is set first so that the end position shows whether Show() keeps it or resets
  // it. It is expected to end at 0.
  Body(popup)->SetLocalPosition({0, 300});
  popup->Show();
  // The start lies one window height below the centre, so the body begins out of view. Hide()
  // moves it back to the same -1920.
  EXPECT_FLOAT_EQ(Body(popup)->LocalPosition().y, -1920.0f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(Body(popup)->LocalPosition().y, 0.0f) << "the position is reset before the fit";
  EXPECT_EQ(journal.back(), "P:showDone");
  popup->Hide();
  Run(0.4f);
  EXPECT_FLOAT_EQ(Body(popup)->LocalPosition().y, -1920.0f);
  EXPECT_FALSE(popup->gameObject()->ActiveSelf());
  EXPECT_EQ(journal.back(), "P:hideDone");
}

TEST_F(PopupTest, CloseButtonRunsTheOverriddenHideClick) {
  auto* popup = Make<GrowPopup>();
  Start();
  popup->Show();
  Run(0.4f);
  // The path starts at root, and "Popup" is the default node name given by Make().
  ASSERT_TRUE(engine::ui::Click(root, "Popup/MainPanel/BtnClose"));
  EXPECT_EQ(popup->hideClicks, 1);
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(PopupTest, TheBackdropKeepsTapsFromTheScreenBeneath) {
  // The screen is made before the popup, so the popup is the later child of the same root and lies
  // over it.
  engine::Node* screen = ZEV::ScreenLayout::MakeScreenNode(root, "Screen")->GetNode();
  int clicks = 0;
  ZEV::ScreenLayout::AddButton(screen, "BtnUnder", "Under", {0, -700})->onClick.AddListener([&] { ++clicks; });
  auto* popup = Make<GrowPopup>();
  Start();
  // This first click proves that the button can be reached without the popup. Otherwise the
  // refused click later could have some other cause.
  ASSERT_TRUE(engine::ui::Click(root, "Screen/BtnUnder"));
  ASSERT_EQ(clicks, 1);

  popup->Show();
  Run(0.4f);
  engine::ui::UiResult result = engine::ui::Click(root, "Screen/BtnUnder");
  // The click has to be refused and the listener must not run, so the count stays at 1.
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(clicks, 1);
}

// Creates and starts one busy popup per test. Each Show() raises its count and each CheckHide()
// lowers it, and the popup hides when the count reaches 0.
class BusyPopupTest : public PopupTest {
protected:
  void SetUp() override {
    // The base SetUp() has to run first because Create() needs root.
    PopupTest::SetUp();
    busy = ZEV::PopupLoading::Create(root);
    Start();
  }
  ZEV::PopupLoading* busy = nullptr;
};

TEST_F(BusyPopupTest, OverlappingCallsKeepItOpenUntilTheLastOne) {
  busy->Show();
  busy->Show();
  // Two shows make the count 2 and this call makes it 1, so the popup must still be open after the
  // time a hide would take.
  busy->CheckHide();
  Run(0.4f);
  EXPECT_EQ(busy->CountShow(), 1);
  EXPECT_TRUE(busy->IsShow());
  EXPECT_TRUE(busy->gameObject()->ActiveSelf());
  busy->CheckHide();
  Run(0.4f);
  EXPECT_EQ(busy->CountShow(), 0);
  EXPECT_FALSE(busy->gameObject()->ActiveSelf());

  busy->CheckHide();
  EXPECT_EQ(busy->CountShow(), 0) << "never below zero";
  // Had the extra CheckHide() left the count at -1, this Show() would bring it to just 0 and later
  // pairs would be out of step.
  busy->Show();
  EXPECT_TRUE(busy->IsShow());
  busy->CheckHide();
  Run(0.4f);
  EXPECT_FALSE(busy->gameObject()->ActiveSelf());
}

// Whatever way a call's promise settles, the busy popup bound to it is released.
TEST_F(BusyPopupTest, EverySettledPromiseReleasesIt) {
  // The three endings of a call: with a value, without one, and with an error. Finally() has to
  // run for each of them.
  enum class Settle { Value, NoResult, Rejected };
  for (Settle settle : {Settle::Value, Settle::NoResult, Settle::Rejected}) {
    SCOPED_TRACE(static_cast<int>(settle));
    engine::Promise<int> call;
    busy->Show();
    // The weak handle does not keep the popup alive. If the popup is destroyed before the promise
    // settles, the callback finds the handle empty and does nothing.
    engine::Weak<ZEV::PopupLoading> weak(busy);
    call.Finally([weak] {
      if (weak) weak->CheckHide();
    });
    // Time passes while the promise is still pending, which shows that nothing but settling it
    // releases the popup.
    Run(0.4f);
    ASSERT_TRUE(busy->IsShow());
    if (settle == Settle::Value) call.Resolve(3);
    if (settle == Settle::NoResult) call.ResolveEmpty();
    if (settle == Settle::Rejected) call.Reject("time-out");
    Run(0.4f);
    EXPECT_EQ(busy->CountShow(), 0);
    EXPECT_FALSE(busy->gameObject()->ActiveSelf());
  }
}

TEST_F(BusyPopupTest, SpinnerTurnsOnRealTimeShownOrNot) {
  busy->Show();
  app->Step(FRAME);
  engine::ui::RectTransform* icon = busy->loadingIcon.Get();
  float start = icon->RotationZ();
  Run(0.3f);
  // The icon turns by -300 degrees a second, so 0.3 s gives -90. std::remainder removes whole
  // turns, which makes -90 and 270 count as the same angle.
  EXPECT_NEAR(std::remainder(icon->RotationZ() - start + 90.0f, 360.0f), 0.0f, 1e-3f);
  busy->CheckHide();
  // With the popup released and game time stopped, the icon must go on turning, since it follows
  // real time.
  engine::Time::SetTimeScale(0.0f);
  float before = icon->RotationZ();
  Run(1.2f);
  EXPECT_NEAR(std::remainder(icon->RotationZ() - before, 360.0f), 0.0f, 1e-3f) << "a full turn in 1.2 s";
  Run(0.1f);
  // Measured from the same start as the full turn: 0.1 s more gives another -30 degrees.
  EXPECT_NEAR(std::remainder(icon->RotationZ() - before + 30.0f, 360.0f), 0.0f, 1e-3f);
  // The time scale is static, so leaving it at 0 would freeze game time for the tests that follow.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(PopupTest, GroupRegistersItsPopupsUnderTheirOwnTypes) {
  engine::Node* node = engine::ui::CreateStretchedNode(root, "GroupPopup")->GetNode();
  auto* group = node->AddComponent<ZEV::GroupPopup>();
  auto* busy = ZEV::PopupLoading::Create(node);
  auto* energy = ZEV::PopupMoreEnergy::Create(node);
  Start();
  // LocateGroup() puts the group into Pool. Its list then holds the two popups made under its
  // node, and each typed getter returns its own one.
  group->LocateGroup();
  EXPECT_EQ(group->ListPopup().size(), 2u);
  EXPECT_EQ(ZEV::Pool::Get<ZEV::GroupPopup>(), group);
  EXPECT_EQ(group->PopupLoading(), busy);
  EXPECT_EQ(group->PopupMoreEnergy(), energy);
  group->ShowPopup(group->PopupMoreEnergy());
  EXPECT_TRUE(energy->IsShow());
  group->ShowPopup(nullptr);
  EXPECT_TRUE(Logged("ShowPopup: no popup to show"));
}

// Joins one UpdateGroup to an update popup and a maintenance popup. The group's popup fields are
// filled by hand before Start() and LocateGroup().
class UpdateGroupTest : public PopupTest {
protected:
  void SetUp() override {
    PopupTest::SetUp();
    group = root->AddComponent<ZEV::UpdateGroup>();
    update = ZEV::PopupUpdate::Create(root);
    maintenance = ZEV::PopupMaintenance::Create(root);
    group->PopupUpdate = update;
    group->PopupMaintenance = maintenance;
    Start();
    group->LocateGroup();
  }
  // Looks at the active flag of the node, which stays set during the hide animation, so a popup
  // counts as closed once that animation has finished.
  bool Open(ZEV::BasePopup* popup) { return popup->gameObject()->ActiveSelf(); }
  std::string Title() { return update->txtTitle->GetText(); }
  // ShownText() gives an optional result that is dereferenced unchecked, so the button must have a
  // shown "Text" when this is called.
  std::string ButtonText() { return *engine::ui::ShownText(update->btnUpdate->gameObject(), "Text"); }

  ZEV::UpdateGroup* group = nullptr;
  ZEV::PopupUpdate* update = nullptr;
  ZEV::PopupMaintenance* maintenance = nullptr;
};

TEST_F(UpdateGroupTest, StatusDecidesWhichPopupIsOpen) {
  struct Case {
    std::optional<std::string> status;
    bool updateOpen;
    bool maintenanceOpen;
    const char* title;
  };
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  // The rows run in order on the same group, so a row also checks that the popup of the row before
  // was closed. The second recommend_update depends on the first one having stored today's day.
  const Case cases[] = {
      {"maintain", false, true, ""},
      {"force_update", true, false, "NEW UPDATE REQUIRED!"},
      {"maintain", false, true, ""},
      {"recommend_update", true, false, "NEW UPDATE AVAILABLE!"},
      {"recommend_update", false, false, ""},  // already shown today
      {"ok", false, false, ""},
      {std::nullopt, false, false, ""},
  };
  // Clears the remembered day so that the first recommend_update row is allowed to open.
  player->lastDayShowRecommendUpdate = 0;
  EXPECT_EQ(ZEV::Pool::Get<ZEV::UpdateGroup>(), group);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.value_or("(none)"));
    group->Show(c.status);
    // Half a second outlasts the show and hide animations, so the flags read below are final.
    Run(0.5f);
    EXPECT_EQ(Open(update), c.updateOpen);
    EXPECT_EQ(Open(maintenance), c.maintenanceOpen);
    if (c.updateOpen) {
      EXPECT_EQ(Title(), c.title);
    }
  }
  EXPECT_EQ(player->lastDayShowRecommendUpdate, engine::DateTime::Now().DayOfYear());
}

TEST_F(UpdateGroupTest, RequiredUpdateCannotBeDismissed) {
  group->Show(std::string("force_update"));
  // No time is run here: text and buttons are already set when Show() returns.
  EXPECT_EQ(ButtonText(), "OK");
  EXPECT_FALSE(update->btnNotNow->gameObject()->ActiveSelf());
  EXPECT_FALSE(update->btnClose->gameObject()->ActiveSelf());
  // The remembered day is cleared again, or a recommendation already seen today would not open.
  ZEV::Pool::Get<ZEV::PlayerSecret>()->lastDayShowRecommendUpdate = 0;
  // The same popup object is used for both kinds, so this call has to bring back the two buttons
  // that the required update switched off.
  group->Show(std::string("recommend_update"));
  EXPECT_EQ(ButtonText(), "UPDATE");
  EXPECT_TRUE(update->btnNotNow->gameObject()->ActiveSelf());
  EXPECT_TRUE(update->btnClose->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace core_test
