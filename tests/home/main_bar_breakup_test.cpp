// The tab bar (its buttons, the lit tab, the energy countdown) and the break-up popup's timeline,
// its reset and its guards.
#include <gtest/gtest.h>

#include <string>

#include "backend/ZarvoGirlFriendController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/ChooseGFScroller.h"
#include "home/ScreenMainBar.h"
#include "home_screens_fixture.h"
#include "services/BannerAdsUI.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using ZEV::ScreenMainBar;

// Fractions are cut off, not rounded, so 179.6 gives 02:59. Whole hours are dropped: 3725 s is 62
// minutes and 5 seconds, shown as 02:05. A negative time counts as zero.
TEST(MainBarTime, ShowsMinutesWithinTheHourAndWholeSeconds) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{179.6f, "02:59"}, {0, "00:00"}, {3725, "02:05"}, {59.99f, "00:59"}, {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ScreenMainBar::EnergyTimeText(c.seconds), c.text) << c.seconds;
}

class MainBarTest : public HomeScreensTest {
protected:
  ScreenMainBar* StartBar() { return start->mainBar.Get(); }
  // Registers the wallet in Pool, where the bar can find it. It starts without an energy answer; a
  // test fills that in by hand.
  ZEV::ZarvoGirlFriendController* AddWallet() {
    auto* wallet = Scene().CreateRoot("Wallet")->AddComponent<ZEV::ZarvoGirlFriendController>();
    ZEV::Pool::Set<ZEV::ZarvoGirlFriendController>(wallet);
    return wallet;
  }
};

// No event is raised when the balance changes, so the bar has to pick up the new values from the
// wallet as the scene runs.
TEST_F(MainBarTest, TheCountdownFollowsTheWalletAndHidesAtTheMaximum) {
  auto* wallet = AddWallet();
  Boot();
  uiGroup->ShowScreen(start);
  Run(0.1f);
  engine::Node* panel = StartBar()->m_panelEnergyTime.Get();
  EXPECT_FALSE(panel->ActiveSelf()) << "no wallet answer yet";
  ZEV::UserBalanceDataResponse energy;
  energy.balance = 20;
  energy.secondCountdown = 179.6f;
  wallet->userBalanceEnergy = energy;
  Run(0.1f);
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(StartBar()->m_txt_energyTime->GetText(), "02:59");
  // The countdown still has seconds left, so it is the full balance of 100 that hides the panel.
  wallet->userBalanceEnergy->balance = 100;
  Run(0.1f);
  EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MainBarTest, TheBannerAdvertNeverCoversATab) {
  Boot();
  uiGroup->ShowScreen(start);
  Run(0.1f);
  ScreenMainBar* bar = StartBar();
  auto* area = bar->GetNode()->GetComponent<ZEV::BannerAdsUI>();
  ASSERT_NE(area, nullptr);
  for (float banner : {0.0f, 100.0f, 230.0f}) {
    area->SetSize(banner);
    // Lets the layout take up the new banner height before any rectangle is read.
    Run(0.05f);
    const engine::Rect edge = bar->GetNode()->GetComponent<engine::ui::RectTransform>()->WorldRect();
    for (const char* item : {"BtnChat", "BtnAddGF", "PanelEnergyTime", "BtnSetting"}) {
      engine::Node* node = bar->GetNode()->Find(item);
      ASSERT_NE(node, nullptr) << item;
      const engine::Rect rect = node->GetComponent<engine::ui::RectTransform>()->WorldRect();
      // Measured from the bottom of the bar: over a banner of 100, each item must start at least
      // 100 above that edge. The 0.01 absorbs float rounding.
      EXPECT_GE(rect.yMin() + 0.01f, edge.yMin() + banner) << item << " above a banner of " << banner;
      EXPECT_LE(rect.yMax(), edge.yMax() + 0.01f) << item << " inside the bar";
    }
    // The bar grows with the banner, so the list has to give way as well or its last rows would
    // lie behind the bar.
    const engine::Rect list = start->gfScroller->GetNode()->GetComponent<engine::ui::RectTransform>()->WorldRect();
    EXPECT_GE(list.yMin() + 0.01f, edge.yMax()) << "the companion list ends above a bar over a banner of " << banner;
  }
}

// A bar created alone has neither the energy panel nor the add button. Updating it must cope with
// the empty references, and its chat button must still work.
TEST_F(MainBarTest, ABarWithoutItsOptionalPartsDoesNothing) {
  ScreenMainBar* bare = ScreenMainBar::Create(root, ScreenMainBar::CHAT);
  Boot();
  Run(0.1f);
  EXPECT_FALSE(bare->m_panelEnergyTime);
  EXPECT_FALSE(bare->m_btnAddGF);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainBar/BtnChat"));
  EXPECT_EQ(events->Count(GP::START_SCREEN), 1);
}

TEST_F(MainBarTest, ShowTabLightsTheSameTabOnEveryBarAndAnUnknownTabNone) {
  Boot();
  uiGroup->ShowTab(ScreenMainBar::TabType::NewGF);
  ASSERT_EQ(uiGroup->ListMainBar().size(), 2u) << "the start screen's and the profile's";
  for (const auto& bar : uiGroup->ListMainBar())
    for (const auto& tab : bar->m_tabConfigs)
      EXPECT_EQ(tab.imgTarget->GetColor(), tab.tabType == ScreenMainBar::TabType::NewGF ? tab.colorOn : tab.colorOff);
  // Neither bar has a Shop tab. Every tab must go dark, including the NewGF one lit just above.
  uiGroup->ShowTab(ScreenMainBar::TabType::Shop);
  for (const auto& bar : uiGroup->ListMainBar())
    for (const auto& tab : bar->m_tabConfigs) EXPECT_EQ(tab.imgTarget->GetColor(), tab.colorOff);
}

// The fixture prices the first two slots at 0 and Mia takes one of them, so the add button can
// start a new companion at once. No settings popup is built here, so that button only logs.
TEST_F(MainBarTest, AddOpensAFreeOwnedSlotAndSettingsLooksForItsPopup) {
  AddCompanion(1, "Mia");
  Boot();
  uiGroup->ShowScreen(start);
  Run(0.1f);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenStart/ScreenMainBar/BtnAddGF"));
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 1);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenStart/ScreenMainBar/BtnSetting"));
  EXPECT_TRUE(Logged("ScreenMainBar: no settings popup to show"));
}

class BreakUpTest : public HomeScreensTest {
protected:
  engine::ui::RectTransform* Rect(const engine::Weak<engine::ui::Image>& image) { return image->GetRectTransform(); }
};

// Walks the timeline on the stepped clock. The hearts swell to 1.2 by 0.5 s, are split and back at
// scale 1 by 0.8 s, and then fade out. The callback comes between the samples at 1.25 and 1.35 s.
TEST_F(BreakUpTest, TheTimelineEndsAtOneThreeSecondsWithOnDoneOnce) {
  Boot();
  popups->ShowPopup(breakUp);
  Run(0.4f);
  int done = 0;
  breakUp->AnimBreakUp([&] { ++done; });
  EXPECT_FALSE(breakUp->panel->ActiveSelf());
  EXPECT_TRUE(breakUp->heartParent->ActiveSelf());
  Run(0.5f);
  EXPECT_NEAR(breakUp->heartParent->GetComponent<engine::ui::RectTransform>()->LocalScale().x, 1.2f, 0.02f);
  EXPECT_FLOAT_EQ(Rect(breakUp->heartL)->RotationZ(), 0);
  Run(0.3f);  // 0.8 s: split and turned, not yet fading
  EXPECT_NEAR(Rect(breakUp->heartL)->AnchoredPosition().x, -5, 0.01);
  EXPECT_NEAR(Rect(breakUp->heartR)->AnchoredPosition().x, -20, 0.01);
  EXPECT_NEAR(Rect(breakUp->heartL)->RotationZ(), 30, 1);
  EXPECT_NEAR(Rect(breakUp->heartR)->RotationZ(), -30, 1);
  EXPECT_NEAR(breakUp->heartParent->GetComponent<engine::ui::RectTransform>()->LocalScale().x, 1, 0.01);
  EXPECT_NEAR(breakUp->heartL->Alpha(), 1, 0.01);
  EXPECT_EQ(done, 0);
  Run(0.45f);  // 1.25 s
  EXPECT_EQ(done, 0);
  EXPECT_GT(breakUp->heartR->Alpha(), 0);
  Run(0.1f);  // 1.35 s
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(breakUp->heartL->Alpha(), 0);
  EXPECT_FLOAT_EQ(breakUp->heartR->Alpha(), 0);
  // One more second shows that the callback is not repeated.
  Run(1);
  EXPECT_EQ(done, 1);
}

TEST_F(BreakUpTest, EveryShowPutsTheConfirmationBackAndTheHeartsAtTheirStart) {
  AddCompanion(1, "Mia");
  // The current companion has to be in the list, or the OK button checked below would stay
  // disabled.
  player->curGF = player->listGirlFriend.front();
  Boot();
  popups->ShowPopup(breakUp);
  breakUp->TestAnimBreakUp();
  // Stops about halfway, with the hearts already moved and turned, so hiding has a live timeline
  // to kill.
  Run(0.7f);
  breakUp->Hide();
  Run(0.5f);
  popups->ShowPopup(breakUp);
  EXPECT_TRUE(breakUp->panel->ActiveSelf());
  EXPECT_FALSE(breakUp->heartParent->ActiveSelf());
  EXPECT_TRUE(breakUp->btnOK->Interactable());
  // Longer than what was left of the timeline, so one that survived the hide would have shown
  // itself by now.
  Run(2);
  EXPECT_FALSE(breakUp->heartParent->ActiveSelf()) << "the killed timeline does not come back";
  breakUp->TestAnimBreakUp();
  // The start position comes from the backup image. Starting from wherever the hearts were left
  // would make each replay begin already split.
  EXPECT_FLOAT_EQ(Rect(breakUp->heartL)->AnchoredPosition().x, Rect(breakUp->heartLBackup)->AnchoredPosition().x);
  EXPECT_FLOAT_EQ(Rect(breakUp->heartR)->RotationZ(), 0);
  EXPECT_FLOAT_EQ(breakUp->heartL->Alpha(), 1);
}

// Covers no current companion, one that is missing from the list, and one that is in it. Only the
// last may be confirmed.
TEST_F(BreakUpTest, WithoutACurrentCompanionInTheListNothingCanBeConfirmed) {
  auto gone = std::make_shared<ZEV::GirlFriend>();
  gone->id = 9;
  struct Case {
    std::shared_ptr<ZEV::GirlFriend> current;
    bool ok;
  };
  auto mia = AddCompanion(1, "Mia");
  Boot();
  const Case cases[] = {{nullptr, false}, {gone, false}, {mia, true}};
  for (const Case& c : cases) {
    player->curGF = c.current;
    popups->ShowPopup(breakUp);
    EXPECT_EQ(breakUp->btnOK->Interactable(), c.ok);
    EXPECT_EQ(ZEV::PopupConfirmBreakUp::CanBreakUp(), c.ok);
    // Called directly, which bypasses the disabled button, so the handler's own guard is tested.
    // Even for Mia the list keeps its one entry, since this fixture has no backend to carry out
    // the break-up.
    breakUp->OnOkClick();  // no crash, nothing removed
    EXPECT_EQ(player->listGirlFriend.size(), 1u);
  }
}

}  // namespace
}  // namespace home_test
