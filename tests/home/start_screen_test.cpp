// The start screen: the row invariant, the add-slot decision and its roads that need no backend,
// the slot views, the cards' names, refresh against rebuild, the banner and the avatar preload.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameController.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "home/ChooseGFScroller.h"
#include "home/GFCardLineElement.h"
#include "home/GirlFriendCard.h"
#include "home_screens_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using Step = ZEV::ScreenStart::NewSlotStep;
using ZEV::ChooseGFScroller;

TEST(StartScreenRows, FollowTheSlotInvariant) {
  struct Case {
    int slots, companions;
    int rows;
    // per element index: isUnlock, isShow, has a companion
    std::vector<std::tuple<bool, bool, bool>> elements;
  };
  const Case cases[] = {
      {2, 0, 2, {{true, true, false}, {true, true, false}, {false, true, false}, {false, false, false}}},
      {2, 2, 2, {{true, true, true}, {true, true, true}, {false, true, false}, {false, false, false}}},
      {3, 3, 2, {{true, true, true}, {true, true, true}, {true, true, true}, {false, true, false}}},
      {4, 1, 3,
       {{true, true, true}, {true, true, false}, {true, true, false}, {true, true, false}, {false, true, false},
        {false, false, false}}},
  };
  for (const Case& c : cases) {
    ChooseGFScroller::GirlFriendList list;
    for (int i = 0; i < c.companions; ++i) list.push_back(std::make_shared<ZEV::GirlFriend>());
    auto rows = ChooseGFScroller::BuildRows(c.slots, list);
    ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << c.slots << " slots";
    for (size_t i = 0; i < c.elements.size(); ++i) {
      const ZEV::GFCardLineElementData& e = rows[i / 2][i % 2];
      EXPECT_EQ(e.index, static_cast<int>(i));
      EXPECT_EQ(e.isUnlock, std::get<0>(c.elements[i])) << c.slots << " slots, element " << i;
      EXPECT_EQ(e.isShow, std::get<1>(c.elements[i])) << c.slots << " slots, element " << i;
      EXPECT_EQ(e.gf != nullptr, std::get<2>(c.elements[i])) << c.slots << " slots, element " << i;
      if (e.gf) {
        EXPECT_EQ(e.gf, list[i]);
      }
    }
  }
  EXPECT_EQ(ChooseGFScroller::GetGF({}, 0), nullptr);
  EXPECT_EQ(ChooseGFScroller::GetGF({std::make_shared<ZEV::GirlFriend>()}, -1), nullptr);
}

TEST(StartScreenDecision, TheFirstRuleThatHoldsWins) {
  auto entry = [](std::vector<ZEV::EconomyCurrency> prices) {
    ZEV::EconomyIAPConfig e;
    e.prices = std::move(prices);
    return e;
  };
  using C = ZEV::PlayerSecret::CurrencyType;
  const ZEV::EconomyIAPConfig freeGold = entry({{C::gold, 0}});
  const ZEV::EconomyIAPConfig freeAdvert = entry({{C::rewardAds, 0}});
  const ZEV::EconomyIAPConfig gold = entry({{C::gold, 50}, {C::rewardAds, 1}});
  const ZEV::EconomyIAPConfig noPrice = entry({});
  struct Case {
    int index, slots;
    const ZEV::EconomyIAPConfig* entry;
    bool ask;
    Step step;
  };
  const Case cases[] = {
      {1, 2, nullptr, false, Step::OpenOwned},     {1, 2, &gold, true, Step::OpenOwned},
      {2, 2, nullptr, false, Step::NoMoreSlots},   {6, 6, nullptr, true, Step::NoMoreSlots},
      {2, 2, &noPrice, true, Step::NoMoreSlots},   {2, 2, &freeGold, true, Step::TakeFree},
      {2, 2, &freeAdvert, false, Step::Pay},       {2, 2, &freeAdvert, true, Step::AskToUnlock},
      {2, 2, &gold, true, Step::AskToUnlock},      {2, 2, &gold, false, Step::Pay},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ZEV::ScreenStart::DecideNewSlot(c.index, c.slots, c.entry, c.ask), c.step)
        << "index " << c.index << " of " << c.slots << (c.ask ? " asked" : "");
}

class StartScreenTest : public HomeScreensTest {
protected:
  void ShowStart() {
    uiGroup->ShowScreen(start);
    Run(0.1f);
  }
  engine::ui::ListView* List() { return start->gfScroller->scrollerGFs.Get(); }
};

TEST_F(StartScreenTest, ShowsTheCardsThenTheFreeSlotsThenOnePricedSlot) {
  AddCompanion(1, "Mia");
  Boot();
  game->trackingGF = player->listGirlFriend.front();
  ShowStart();
  EXPECT_TRUE(start->IsInit());
  EXPECT_EQ(game->trackingGF, game->EmptyGF);
  EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(0, 1) + "/GFCard/NameTxt"), "Mia");
  EXPECT_FALSE(Shown(Slot(0, 1) + "/AddNewBtn"));
  EXPECT_TRUE(Shown(Slot(0, 2) + "/AddNewBtn/AddNewFree"));
  EXPECT_FALSE(Shown(Slot(0, 2) + "/AddNewBtn/AddNewCost"));
  EXPECT_FALSE(Shown(Slot(0, 2) + "/GFCard"));
  EXPECT_TRUE(Shown(Slot(1, 1) + "/AddNewBtn/AddNewCost/AddNewByCurrency"));
  EXPECT_FALSE(Shown(Slot(1, 1) + "/AddNewBtn/AddNewCost/AddNewByAds"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(1, 1) + "/AddNewBtn/AddNewCost/AddNewByCurrency/CostNewGF"), "50");
  EXPECT_FALSE(Shown(Slot(1, 2))) << "slot 3 is past the one visible unowned slot";
  EXPECT_FALSE(Shown(Slot(1, 1) + "/WatchAdsBtn"));
  for (const auto& bar : uiGroup->ListMainBar()) EXPECT_EQ(bar->CurrentTab(), ZEV::ScreenMainBar::TabType::Chat);
}

TEST_F(StartScreenTest, AdvertSlotsAndSlotsPastThePriceListShowWhatTheyCost) {
  player->SetSlotGirlFriendUnlocked(4);
  Boot();
  ShowStart();
  EXPECT_TRUE(Shown(Slot(2, 1) + "/AddNewBtn/AddNewCost/AddNewByAds"));
  EXPECT_FALSE(Shown(Slot(2, 1) + "/AddNewBtn/AddNewCost/AddNewByCurrency"));

  // Seven owned slots but six prices: the visible unowned slot 7 has no price and shows nothing.
  player->SetSlotGirlFriendUnlocked(7);
  start->ReloadData();
  List()->SetNormalizedScrollPosition(1);
  Run(0.1f);
  EXPECT_TRUE(Shown(Slot(2, 2) + "/AddNewBtn/AddNewFree"));
  for (int element : {1, 2}) {
    EXPECT_FALSE(Shown(Slot(3, element) + "/AddNewBtn")) << element;
    EXPECT_FALSE(Shown(Slot(3, element) + "/GFCard")) << element;
  }
}

TEST_F(StartScreenTest, OwnedAndFreeSlotsOpenTheCreationFlowAtOnce) {
  AddCompanion(1, "Mia");
  Boot();
  ShowStart();
  game->tempPersona = 7;
  ASSERT_TRUE(engine::ui::Click(nullptr, Slot(0, 2) + "/AddNewBtn"));
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 1);
  EXPECT_EQ(game->tempPersona, -1);
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 2);

  SetSlotPrices({{Currency::gold, 0}, {Currency::gold, 0}, {Currency::gold, 0}, {Currency::gold, 80}});
  start->ReloadData();
  Run(0.1f);
  int saves = events->Count(ZEV::EventList::SAVE_DATA);
  ASSERT_TRUE(engine::ui::Click(nullptr, Slot(1, 1) + "/AddNewBtn"));
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 3);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 2);
  EXPECT_GT(events->Count(ZEV::EventList::SAVE_DATA), saves);
  Run(0.1f);
  EXPECT_TRUE(Shown(Slot(1, 1) + "/AddNewBtn/AddNewFree")) << "the cards are rebuilt with the new slot";
  EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(1, 2) + "/AddNewBtn/AddNewCost/AddNewByCurrency/CostNewGF"), "80");
}

TEST_F(StartScreenTest, AnUnaffordableSlotOpensTheNotEnoughNoticeAndBuysNothing) {
  AddCompanion(1, "Mia");
  AddCompanion(2, "Zoe");
  player->SetCurrency(Currency::gold, 10);
  Boot();
  ShowStart();
  ASSERT_TRUE(engine::ui::Click(nullptr, Slot(1, 1) + "/AddNewBtn"));
  EXPECT_EQ(ToastText(), ZEV::UIGroup::NOT_ENOUGH_CURRENCY);
  EXPECT_EQ(events->Count(GP::SHOP_SCREEN), 1);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 0);
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 2);
  EXPECT_FALSE(start->IsUnlockingWithGold());
}

TEST_F(StartScreenTest, TheTabBarsAskToUnlockScrollsToTheSlotPunchesItAndBuysNothing) {
  player->SetSlotGirlFriendUnlocked(5);
  for (int i = 0; i < 5; ++i) AddCompanion(i + 1, "Gf" + std::to_string(i));
  player->SetCurrency(Currency::gold, 500);
  Boot();
  ShowStart();
  uiGroup->ShowScreen(profile);
  Run(0.1f);
  ASSERT_GT(List()->ScrollSize(), 0);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/ScreenMainBar/BtnAddGF"));
  EXPECT_TRUE(start->IsShow());
  EXPECT_FALSE(profile->IsShow());
  EXPECT_NEAR(List()->NormalizedScrollPosition(), 1, 1e-3);
  EXPECT_EQ(ToastText(), ZEV::ScreenStart::UNLOCK_FIRST);
  auto* slot = engine::ui::FindNode(nullptr, Slot(2, 2) + "/AddNewBtn");
  ASSERT_NE(slot, nullptr);
  float swing = 0;
  for (int frame = 0; frame < 10; ++frame) {
    app->Step(FRAME);
    swing = std::max(swing, std::fabs(slot->GetComponent<engine::ui::RectTransform>()->LocalScale().x - 1));
  }
  EXPECT_GT(swing, 0.02f) << "punching";
  Run(1.0f);
  EXPECT_FLOAT_EQ(slot->GetComponent<engine::ui::RectTransform>()->LocalScale().x, 1.0f);
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 5);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 0);
  EXPECT_EQ(busy->CountShow(), 0);
}

TEST_F(StartScreenTest, AnAddTapPastEveryPricedSlotGivesNoSlotAndSaysSo) {
  player->SetSlotGirlFriendUnlocked(6);
  for (int i = 0; i < 6; ++i) AddCompanion(i + 1, "Gf" + std::to_string(i));
  Boot();
  uiGroup->ShowScreen(profile);
  int saves = events->Count(ZEV::EventList::SAVE_DATA);
  start->CheckUnlockNewSlot(6, true);
  EXPECT_EQ(player->SlotGirlFriendUnlocked(), 6);
  EXPECT_EQ(events->Count(ZEV::EventList::SAVE_DATA), saves);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 0);
  EXPECT_TRUE(start->IsShow());
  EXPECT_EQ(ToastText(), ZEV::ScreenStart::NO_MORE_SLOTS);
}

TEST_F(StartScreenTest, TheAdvertGateReplacesEveryAddButtonAndLastsUntilACompanionIsCreated) {
  AddCompanion(1, "Mia");
  AddCompanion(2, "Zoe");
  player->SetSlotGirlFriendUnlocked(3);
  game->isHaveRewardNewSlot = true;
  Scene().Find("Bus")->AddChild("GameController")->AddComponent<ZEV::GameController>();
  Boot();
  ShowStart();
  EXPECT_TRUE(Shown(Slot(1, 1) + "/WatchAdsBtn"));
  EXPECT_FALSE(Shown(Slot(1, 1) + "/AddNewBtn"));
  EXPECT_FALSE(Shown(Slot(1, 2) + "/AddNewBtn"));

  player->isShowRewardNewSlot = true;  // the advert was watched
  start->gfScroller->RefreshVisibleRows();
  EXPECT_FALSE(Shown(Slot(1, 1) + "/WatchAdsBtn"));
  EXPECT_TRUE(Shown(Slot(1, 1) + "/AddNewBtn/AddNewFree"));

  ZEV::EventController::RaiseEvent(GP::GIRL_FRIEND_CREATED);
  EXPECT_FALSE(player->isShowRewardNewSlot);
  start->gfScroller->RefreshVisibleRows();
  EXPECT_TRUE(Shown(Slot(1, 1) + "/WatchAdsBtn"));
  // The tab bar's add still opens the free owned slot while the gate shows on the cards.
  start->CheckUnlockNewSlot(2, true);
  EXPECT_EQ(events->Count(GP::NEW_GIRL_FRIEND), 1);
}

TEST_F(StartScreenTest, NamesOfNineCharactersOrMoreScrollShownTwice) {
  AddCompanion(1, "Isabella");   // 8
  AddCompanion(2, "Anastasia");  // 9
  Boot();
  ShowStart();
  EXPECT_TRUE(Shown(Slot(0, 1) + "/GFCard/NameTxt"));
  EXPECT_FALSE(Shown(Slot(0, 1) + "/GFCard/NameTxtOverflow"));
  EXPECT_FALSE(Shown(Slot(0, 2) + "/GFCard/NameTxt"));
  EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(0, 2) + "/GFCard/NameTxtOverflow"), "Anastasia    Anastasia");
  auto* marquee = engine::ui::FindNode(nullptr, Slot(0, 2) + "/GFCard/NameTxtOverflow")
                      ->GetComponent<engine::ui::RectTransform>();
  const float width = marquee->Size().x;
  ASSERT_GT(width, 0);
  float before = marquee->AnchoredPosition().x;
  Run(1.0f);
  float after = marquee->AnchoredPosition().x;
  EXPECT_LT(after, before);
  EXPECT_NEAR(before - after, 30, 6) << "30 units per second";
  // One pass covers 18 + half the text's width, then starts again from 0.
  Run((18 + width * 0.5f) / 30 + 0.1f - 1.0f);
  EXPECT_GT(marquee->AnchoredPosition().x, -10);
}

TEST_F(StartScreenTest, ShowingAgainRefreshesTheRowsInViewUnlessTheNumberOfCompanionsChanged) {
  player->SetSlotGirlFriendUnlocked(6);
  for (int i = 0; i < 5; ++i) AddCompanion(i + 1, "Gf" + std::to_string(i));
  Boot();
  ShowStart();
  List()->SetScrollPosition(300);
  int made = List()->MadeCellCount();
  player->listGirlFriend[1]->firstName = "Renamed";
  start->Show();
  EXPECT_FLOAT_EQ(List()->ScrollPosition(), 300) << "same number: the rows stay";
  EXPECT_EQ(engine::ui::ShownText(nullptr, Slot(0, 2) + "/GFCard/NameTxt"), "Renamed");
  EXPECT_EQ(List()->MadeCellCount(), made);

  AddCompanion(6, "Gf5");
  start->Show();
  EXPECT_FLOAT_EQ(List()->ScrollPosition(), 0) << "another number: rebuilt from the top";
  EXPECT_EQ(start->gfScroller->m_ListGF.size(), 6u);
}

TEST_F(StartScreenTest, ReloadBeforeTheFirstShowDoesNothing) {
  AddCompanion(1, "Mia");
  Boot();
  start->ReloadData();
  EXPECT_TRUE(start->gfScroller->_dataGFList.empty());
  ShowStart();
  EXPECT_EQ(start->gfScroller->_dataGFList.size(), 2u);
}

TEST_F(StartScreenTest, TheBreakUpBannerShowsThenFadesAfterASecond) {
  Boot();
  ShowStart();
  start->ShowBrokeUp();
  engine::ui::CanvasGroup* banner = start->brokeUp.Get();
  EXPECT_TRUE(banner->GetNode()->ActiveSelf());
  EXPECT_FLOAT_EQ(banner->Alpha(), 1);
  Run(1.0f);
  EXPECT_NEAR(banner->Alpha(), 1, 0.05);
  Run(0.25f);
  EXPECT_NEAR(banner->Alpha(), 0.25f, 0.1);  // half way through an ease-out fade
  Run(0.35f);
  EXPECT_FALSE(banner->GetNode()->ActiveSelf());
}

TEST_F(StartScreenTest, TheAvatarPreloadRunsOncePerRun) {
  AddCompanion(1, "Mia");
  Boot();
  start->LoadAllAvatar();  // no backend client: nothing to wait for
  EXPECT_TRUE(start->isDoneLoadAvatar);
  start->LoadAllAvatar();
  EXPECT_TRUE(start->isDoneLoadAvatar);
  EXPECT_EQ(start->PendingAvatars(), 0);
}

TEST_F(StartScreenTest, ACardTapMakesHerCurrentAndOpensHerProfileOrHerChat) {
  auto mia = AddCompanion(1, "Mia", 3);
  Boot();
  ShowStart();
  ASSERT_TRUE(engine::ui::Click(nullptr, Slot(0, 1) + "/GFCard/Btn"));
  EXPECT_EQ(player->curGF, mia);
  EXPECT_TRUE(profile->IsShow());
  EXPECT_FALSE(start->IsShow());

  uiGroup->ShowScreen(start);
  game->isFocusChat = true;
  ASSERT_TRUE(engine::ui::Click(nullptr, Slot(0, 1) + "/GFCard/Btn"));
  EXPECT_FALSE(profile->IsShow()) << "focused on chat: no chat screen here, so nothing opens";
  EXPECT_TRUE(Logged("ScreenMainMenu: no chat screen to show"));
}

}  // namespace
}  // namespace home_test
