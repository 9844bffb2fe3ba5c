// The level frame's screens and the template tutorial.
#include <gtest/gtest.h>

#include "core/EventList.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenInGame.h"
#include "home/ScreenLevelLose.h"
#include "home/ScreenLevelWin.h"
#include "home/TutorialController.h"
#include "home_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;

// Builds the home scene with the three level screens and the tutorial added. All four are created
// before AddHub() and Build(), so every test body starts with them already part of the built
// scene.
class LevelScreensTest : public HomeFixture {
protected:
  void SetUp() override {
    HomeFixture::SetUp();
    inGame = ZEV::ScreenInGame::Create(root);
    win = ZEV::ScreenLevelWin::Create(root);
    lose = ZEV::ScreenLevelLose::Create(root);
    tutorial = bus->AddChild("Tutorial")->AddComponent<ZEV::TutorialController>();
    AddHub();
    Build();
  }
  ZEV::ScreenInGame* inGame = nullptr;
  ZEV::ScreenLevelWin* win = nullptr;
  ZEV::ScreenLevelLose* lose = nullptr;
  ZEV::TutorialController* tutorial = nullptr;
};

TEST_F(LevelScreensTest, TheScreenGroupHandsOutTheLevelScreens) {
  EXPECT_EQ(uiGroup->ScreenInGame(), inGame);
  EXPECT_EQ(uiGroup->ScreenLevelWin(), win);
  EXPECT_EQ(uiGroup->ScreenLevelLose(), lose);
  EXPECT_FALSE(inGame->IS_PAUSE_GAME());
  EXPECT_TRUE(win->IS_PAUSE_GAME());
  inGame->SetLevel(3);
  EXPECT_EQ(inGame->txtLevel->GetText(), "LEVEL 3");
}

// The journal holds raised events ("event:") and pushed analytics ("push:") in one list, so
// comparing it whole checks the order and that the advert is asked for once. Restart asks for the
// advert before its push; Next and Retry push first.
TEST_F(LevelScreensTest, EachButtonHidesItselfAndAsksForTheEndOfLevelAdvertOnce) {
  struct Case {
    ZEV::ScreenUI* screen;
    const char* button;
    std::vector<std::string> order;
  };
  const std::string ads = "event:" + std::string(GP::END_LEVEL_ADS);
  // Both level fields get the same number, so the check for 4 below holds whichever of them a
  // button reports.
  player->level = player->levelTracking = 4;
  for (const Case& c : {Case{inGame, "UI/ScreenInGame/BtnRestart", {ads, "push:click_btn_replay"}},
                        Case{win, "UI/ScreenLevelWin/BtnNext", {"push:click_btn_next", ads}},
                        Case{lose, "UI/ScreenLevelLose/BtnRetry", {"push:click_btn_retry", ads}}}) {
    SCOPED_TRACE(c.button);
    uiGroup->ShowScreen(c.screen);
    Run(0.5f);
    // Drops whatever showing the screen recorded, leaving the click's own entries.
    journal.clear();
    ASSERT_TRUE(engine::ui::Click(nullptr, c.button).ok);
    EXPECT_EQ(journal, c.order);
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_EQ(std::get<int64_t>(engine::FakeAnalyticsSdk::FindParam(analytics->events.back(), "level")->value), 4);
    EXPECT_FALSE(engine::ui::IsShown(nullptr, c.button)) << "the button hid itself";
    c.screen->Hide();
    Run(0.5f);
    c.screen->TestShow();
    EXPECT_TRUE(engine::ui::IsShown(nullptr, c.button)) << "and comes back with the screen";
    c.screen->Hide();
    Run(0.5f);
  }
}

TEST_F(LevelScreensTest, TheTutorialWaitsOnItsFirstEventAtLevelOneOrBelow) {
  EXPECT_EQ(::Controllers::Get<ZEV::TutorialController>(), tutorial);
  player->level = 1;
  ZEV::EventController::RaiseEvent(GP::START_SCREEN);
  ASSERT_EQ(tutorial->m_DictYieldWait.size(), 1u);
  auto first = tutorial->m_DictYieldWait.at(ZEV::TutorialController::GAME_EVENT_1);
  ZEV::EventController::RaiseEvent(GP::START_SCREEN);
  // Comparing with the saved wait shows that a second start stores a new object under the same
  // key; the size alone could not tell.
  EXPECT_NE(tutorial->m_DictYieldWait.at(ZEV::TutorialController::GAME_EVENT_1), first) << "a later run's wait replaces it";

  ZEV::EventController::RaiseEvent("GamePlay.SOMETHING_ELSE");
  EXPECT_EQ(tutorial->m_DictYieldWait.size(), 1u) << "an event without a wait changes nothing";

  ZEV::EventController::RaiseEvent(ZEV::TutorialController::GAME_EVENT_1);
  EXPECT_TRUE(tutorial->m_DictYieldWait.empty()) << "the wait is released and dropped";
  // The event empties the map at once, but the run needs a step of the scene before its wait for
  // the second event is there.
  Run(0.1f);
  EXPECT_EQ(tutorial->m_DictYieldWait.count(ZEV::TutorialController::GAME_EVENT_2), 1u) << "the run moved on";

  // Clears the wait for the second event left by the run above; otherwise the final check would
  // find it and say nothing about level 2.
  tutorial->m_DictYieldWait.clear();
  player->level = 2;
  ZEV::EventController::RaiseEvent(GP::START_SCREEN);
  EXPECT_TRUE(tutorial->m_DictYieldWait.empty()) << "no tutorial past level 1";
}

}  // namespace
}  // namespace home_test
