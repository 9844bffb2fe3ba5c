// The home screens' rewarded-advert roads over the real advert door and the scripted SDK: the
// gate before a further companion, a slot priced in an advert, the break-up and saving a picture.
// Each runs its action only when the advert was watched to the end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/Texture.h"
#include "engine/platform/FakePhotoGallery.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RawImage.h"
#include "home/ChooseGFScroller.h"
#include "home_screens_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;

// The three ways a rewarded advert can end for the player. NotReady means that none was loaded
// when the button was tapped.
enum class Advert { Watched, Skipped, NotReady };
const char* Name(Advert a) { return a == Advert::Watched ? "watched" : a == Advert::Skipped ? "skipped" : "not ready"; }

// Fixture that adds the advert hub to the home screens. Tests pass a tap to WithAdvert, which
// prepares an advert if one is wanted, runs the tap, and ends the advert as asked. The refused
// endings are tried before the watched one, because a watched advert changes the state that the
// next tap would start from.
class RewardedRoadsTest : public HomeScreensTest {
protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    AddAdvertHub();
  }
  // Runs the tap with a rewarded advert that ends as asked.
  void WithAdvert(Advert advert, const std::function<void()>& tap) {
    // Leaving this step out is what makes the NotReady case.
    if (advert != Advert::NotReady) ReadyReward();
    tap();
    // Time passes after the tap so that the advert is up before it is ended, and again afterwards
    // so that its result reaches the game.
    Run(0.15f);
    if (advert == Advert::Watched) ads->Complete();
    if (advert == Advert::Skipped) ads->Skip();
    Run(0.15f);
  }
};

TEST_F(RewardedRoadsTest, TheGateOpensTheAddButtonsOnlyForAWatchedAdvert) {
  AddCompanion(1, "Mia");
  AddCompanion(2, "Zoe");
  // Three slots for two companions leave one free slot, which is where the add button must appear
  // once the gate is open.
  player->SetSlotGirlFriendUnlocked(3);
  game->isHaveRewardNewSlot = true;
  Boot();
  uiGroup->ShowScreen(start);
  Run(0.1f);
  // Watched comes last because it opens the gate, and the button tapped here is gone after that.
  for (Advert advert : {Advert::NotReady, Advert::Skipped, Advert::Watched}) {
    // A failed ASSERT inside the lambda leaves only the lambda, so the advert steps in WithAdvert
    // still run after it.
    WithAdvert(advert, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, Slot(1, 2) + "/WatchAdsBtn")); });
    const bool watched = advert == Advert::Watched;
    if (advert == Advert::NotReady) {
      EXPECT_EQ(ToastText(), "The ads is not ready");
    }
    EXPECT_EQ(player->isShowRewardNewSlot, watched) << Name(advert);
    EXPECT_EQ(Pushed("reward_ad_add_slot_gf"), watched ? 1 : 0) << Name(advert);
    // Every row in view drops the gate, not only the one tapped.
    EXPECT_EQ(Shown(Slot(1, 1) + "/AddNewBtn/AddNewFree"), watched) << Name(advert);
    EXPECT_EQ(Shown(Slot(0, 1) + "/WatchAdsBtn"), !watched) << Name(advert);
  }
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 3) << "the gate buys no slot";
}

TEST_F(RewardedRoadsTest, ASlotPricedInAnAdvertIsOwnedAfterItIsWatched) {
  // All four open slots are filled, so the next one is the fifth. Rows hold two slots counted from
  // 1, which puts it at row 2, position 1.
  player->SetSlotGirlFriendUnlocked(4);
  for (int i = 0; i < 4; ++i) AddCompanion(i + 1, "Gf" + std::to_string(i));
  Boot();
  uiGroup->ShowScreen(start);
  Run(0.1f);
  // The fifth slot is in the third row, so the list is scrolled to its end before the tap.
  start->gfScroller->scrollerGFs->SetNormalizedScrollPosition(1);
  Run(0.1f);
  for (Advert advert : {Advert::NotReady, Advert::Skipped}) {
    WithAdvert(advert, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, Slot(2, 1) + "/AddNewBtn")); });
    EXPECT_EQ(player->SlotGirlFriendUnlocked(), 4) << Name(advert);
    EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 0) << Name(advert);
  }
  // The same tap now raises the slots from 4 to 5 and goes straight on to creating a companion.
  WithAdvert(Advert::Watched, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, Slot(2, 1) + "/AddNewBtn")); });
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 5);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 1);
  EXPECT_EQ(Pushed("unlock_slot_gf"), 1);
  EXPECT_EQ(events->Count(GP::UPDATE_CURRENCY), 0) << "no backend call for an advert slot";
}

TEST_F(RewardedRoadsTest, BreakingUpCostsAWatchedAdvertThenTheStartScreenShowsWithoutHer) {
  auto mia = AddCompanion(1, "Mia");
  auto zoe = AddCompanion(2, "Zoe");
  // Gives her a story entry, so the test can see that breaking up removes it along with her card.
  player->dictNotiStory[2] = true;
  Boot();
  // The break-up applies to the current companion, so Zoe has to be current for Mia to be the one
  // who stays.
  profile->Init(zoe);
  uiGroup->ShowScreen(profile);
  for (Advert advert : {Advert::NotReady, Advert::Skipped}) {
    popups->ShowPopup(breakUp);
    // Lets the popup finish opening before its button is tapped. On the second pass it is still
    // open from the first, as a refused advert does not close it.
    Run(0.4f);
    WithAdvert(advert, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupConfirmBreakUp/MainPanel/Panel/BtnOK")); });
    EXPECT_EQ(player->listGirlFriend.size(), 2u) << Name(advert);
    EXPECT_TRUE(breakUp->IsShow()) << Name(advert);
    EXPECT_TRUE(breakUp->panel->ActiveSelf()) << Name(advert);
  }
  // Counted just before the watched advert, so that earlier saves do not satisfy the check below.
  const int saves = events->Count(ZEV::EventList::SAVE_DATA);
  WithAdvert(Advert::Watched, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupConfirmBreakUp/MainPanel/Panel/BtnOK")); });
  // Must stop the test on failure, because front() on an empty list is undefined.
  ASSERT_EQ(player->listGirlFriend.size(), 1u);
  EXPECT_EQ(player->listGirlFriend.front(), mia);
  EXPECT_FALSE(player->dictNotiStory.count(2));
  EXPECT_EQ(Pushed("break_up_gf"), 1);
  EXPECT_GT(events->Count(ZEV::EventList::SAVE_DATA), saves) << "saved at once";
  EXPECT_TRUE(breakUp->heartParent->ActiveSelf());
  EXPECT_FALSE(start->IsShow()) << "the hearts play first";
  // WithAdvert has already run 0.15 seconds since the advert ended, and the start screen is not up
  // yet. It must be up after 1.45 seconds in total.
  Run(1.3f);
  EXPECT_TRUE(start->IsShow());
  EXPECT_TRUE(start->brokeUp->GetNode()->ActiveSelf());
  EXPECT_FALSE(breakUp->IsShow());
  EXPECT_FALSE(Shown(Slot(0, 2) + "/GFCard")) << "one card left";
  EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard"));
  // Only the companion goes. The slot she used stays unlocked.
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 2);
  // curGF still names her, so the confirmation is off until another companion is current.
  popups->ShowPopup(breakUp);
  EXPECT_FALSE(breakUp->btnOK->Interactable());
}

TEST_F(RewardedRoadsTest, SavingThePictureTakesAWatchedAdvertThenSaysWhereItWent) {
  auto gallery = std::make_shared<engine::FakePhotoGallery>();
  engine::PlatformSdks::SetPhotoGallery(gallery);
  auto mia = AddCompanion(1, "Mia");
  Boot();
  profile->Init(mia);
  // The texture is set by hand because saving needs a picture on screen. Its width of 16 is
  // checked below, which ties the saved file to the picture shown.
  profile->mainPhoto->SetTexture(engine::media::Texture::Solid(16, 24, engine::Color(0.8f, 0.4f, 0.5f)));
  uiGroup->ShowScreen(profile);
  Run(0.1f);
  // The permission and the picture are both in place here, so only the advert can hold the save
  // back.
  for (Advert advert : {Advert::NotReady, Advert::Skipped}) {
    WithAdvert(advert, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnDownloadImage")); });
    EXPECT_TRUE(gallery->saves.empty()) << Name(advert);
  }
  WithAdvert(Advert::Watched, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnDownloadImage")); });
  ASSERT_EQ(gallery->saves.size(), 1u);
  EXPECT_EQ(gallery->saves[0].album, "Sorrel GF");
  EXPECT_EQ(gallery->saves[0].fileName, "Mia0.png");
  EXPECT_EQ(gallery->saves[0].width, 16);
  EXPECT_EQ(Pushed("reward_ad_download"), 1);
  EXPECT_EQ(ToastText(), "Save Mia0.png is completed");
  // The fake gallery records an attempt even when it is told to fail, so a count of 2 shows only
  // that the save was tried again.
  gallery->saveSucceeds = false;
  WithAdvert(Advert::Watched, [&] { ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnDownloadImage")); });
  EXPECT_EQ(gallery->saves.size(), 2u);
}

}  // namespace
}  // namespace home_test
