// The energy popup against a scripted wallet: the refill terms and both countdowns, the advert
// button's state, the gold refill and its not-enough reaction, and the outcomes of a refill.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "backend/RefillRequiresResponse.h"
#include "backend/ZarvoGirlFriendController.h"
#include "core/EventList.h"
#include "data/EconomyConfig.h"
#include "data/EconomyIAPConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTest.h"
#include "home/PanelCostView.h"
#include "home/PopupMoreEnergy.h"
#include "services/ServicesConfig.h"
#include "home_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using ZEV::RefillRequiresResponse;
using ZEV::Response;

// Answers each call with a promise the test settles.
class ScriptedWallet : public ZEV::ZarvoGirlFriendController {
public:
  // The wallet keeps one handle of the promise and the caller gets the other, so settling the
  // stored one answers the popup. Tests take a settled promise off the queue, so the queue's size
  // is the number of questions still unanswered.
  engine::Promise<RefillRequiresResponse> RefillRequired() override {
    terms.emplace_back();
    return terms.back();
  }
  engine::Promise<Response> RefillByCurrency(const ZEV::IdempotencyKey&) override {
    gold.emplace_back();
    return gold.back();
  }
  engine::Promise<Response> RefillByRWA() override {
    ads.emplace_back();
    return ads.back();
  }
  float EnergyNextTimeFill() const override { return nextFill; }

  std::deque<engine::Promise<RefillRequiresResponse>> terms;
  std::deque<engine::Promise<Response>> gold;
  std::deque<engine::Promise<Response>> ads;
  // A negative time makes the popup show no countdown for the next energy point.
  float nextFill = -1;
};

// An absent countdown is sent as an empty string, so the nullopt case and the "" case reach the
// popup as the same answer.
RefillRequiresResponse Terms(std::optional<std::string> countdown, int price = 10) {
  RefillRequiresResponse answer;
  answer.data.emplace();
  answer.data->valueRequired = price;
  answer.data->currencySourceCode = ZEV::PlayerSecret::CurrencyType::gold;
  answer.data->refillByRewardSecondCountDown = countdown.value_or("");
  return answer;
}

constexpr const char* PANEL = "Popups/PopupMoreEnergy/MainPanel/";

// The wallet never answers by itself: each test opens the popup, settles the question about the
// terms, and only then taps or lets time pass. That lets a test look at the popup while an answer
// is still on its way.
class EnergyPopupTest : public HomeFixture {
protected:
  void SetUp() override {
    HomeFixture::SetUp();
    auto& economy = config->economyDataConfig->config;
    economy.energeRefillPerRewardAds = 10;
    // The popup's two cards show these amounts: 10 energy for an advert as "+10", and the 20 of
    // this energy price as "+20" for gold.
    economy.energyRefillConfig = std::make_shared<ZEV::EconomyIAPConfig>();
    economy.energyRefillConfig->prices.push_back({});
    economy.energyRefillConfig->prices.back().currency = Currency::energy;
    economy.energyRefillConfig->prices.back().value = 20;
    wallet = bus->AddChild("Network")->AddComponent<ScriptedWallet>();
    popup = ZEV::PopupMoreEnergy::Create(popupsNode);
    AddHub();
    Build();
    ZEV::Pool::Set<ZEV::ZarvoGirlFriendController>(wallet);
    // The tests choose prices around this balance: 10 is affordable, 30 is exactly enough and 31
    // is one short.
    player->SetCurrency(Currency::gold, 30);
  }
  // Opens the popup and answers its question with these terms.
  void Open(std::optional<std::string> countdown, int price = 10) {
    popups->ShowPopup(popup);
    Run(0.4f);
    ASSERT_EQ(wallet->terms.size(), 1u);
    wallet->terms.front().Resolve(Terms(std::move(countdown), price));
    wallet->terms.pop_front();
    // One frame only, so that a countdown can be read before it has visibly moved.
    app->Step(FRAME);
  }
  // ...and lets the busy popup's hide animation end, so the popup takes taps.
  void OpenAndSettle(std::optional<std::string> countdown, int price = 10) {
    Open(std::move(countdown), price);
    Run(0.4f);
  }
  // A missing node reads as "?", so it cannot pass for a label that is there but empty.
  std::string Shown(const char* node) { return engine::ui::ShownText(root, std::string(PANEL) + node).value_or("?"); }
  bool IsShown(const char* node) { return engine::ui::IsShown(root, std::string(PANEL) + node); }
  bool AdsOn() const { return popup->btnBuyByAds->IsInteractable(); }

  ScriptedWallet* wallet = nullptr;
  ZEV::PopupMoreEnergy* popup = nullptr;
};

// The advert's wait is 90 s. After 0.5 s the label shows 89.5 cut down to 00:01:29; after 89 s
// nothing has been asked; after 90.1 s there is one question. It stays at one for the 5 s without
// an answer, and the answer "0" then ends the waiting and brings the advert back.
TEST_F(EnergyPopupTest, ACountdownTurnsTheAdvertOffAndAsksAgainOnceItRunsOut) {
  Open("90");
  EXPECT_FALSE(AdsOn());
  EXPECT_FALSE(IsShown("TxtShowAds"));
  EXPECT_TRUE(IsShown("TxtRefillCountdown"));
  EXPECT_EQ(Shown("TxtRefillCountdown"), "Next:\n00:01:30");
  Run(0.5f);
  EXPECT_EQ(Shown("TxtRefillCountdown"), "Next:\n00:01:29") << "counting down";
  EXPECT_EQ(engine::ui::ShownText(root, "Popups/PopupMoreEnergy/MainPanel/CardAds/TxtValue"), "+10");
  EXPECT_EQ(engine::ui::ShownText(root, "Popups/PopupMoreEnergy/MainPanel/CardGold/TxtValue"), "+20");
  EXPECT_EQ(loading->CountShow(), 0) << "the busy popup is released";

  Run(88.5f);
  EXPECT_TRUE(wallet->terms.empty()) << "no question before the countdown runs out";
  Run(1.1f);
  ASSERT_EQ(wallet->terms.size(), 1u) << "one question when it runs out, not one a frame";
  EXPECT_TRUE(popup->IsQuerying());
  Run(5);
  EXPECT_EQ(wallet->terms.size(), 1u) << "still one while the answer is on its way";
  wallet->terms.front().Resolve(Terms("0"));
  wallet->terms.pop_front();
  Run(0.1f);
  EXPECT_TRUE(AdsOn());
  EXPECT_TRUE(IsShown("TxtShowAds"));
  EXPECT_FALSE(IsShown("TxtRefillCountdown"));
  // With no countdown left, time alone must not cause another question.
  Run(5);
  EXPECT_TRUE(wallet->terms.empty());
}

// Zero, a negative number, no value and text that is no number all mean that there is nothing to
// wait for.
TEST_F(EnergyPopupTest, CountdownsThatAreNotAWaitLeaveTheAdvertOn) {
  for (std::optional<std::string> text : {std::optional<std::string>("0"), std::optional<std::string>("-5"),
                                          std::optional<std::string>(), std::optional<std::string>("soon")}) {
    SCOPED_TRACE(text.value_or("null"));
    Open(text);
    EXPECT_TRUE(AdsOn());
    EXPECT_TRUE(IsShown("TxtShowAds"));
    EXPECT_FALSE(IsShown("TxtRefillCountdown"));
    Run(2);
    EXPECT_TRUE(wallet->terms.empty()) << "nothing to count down, nothing to ask";
    // Hiding the popup and letting its animation end makes the next round a fresh opening, which
    // asks its own single question.
    popup->Hide();
    Run(0.5f);
  }
}

// The seconds are cut, not rounded: 179.6 shows as 2:59, not 3:00. A negative time empties the
// label instead of showing zeros.
TEST_F(EnergyPopupTest, TheNextEnergyPointCountsDownBesideTheOffers) {
  wallet->nextFill = 179.6f;
  Open("");
  EXPECT_EQ(Shown("TxtRefillEnergyCountdown"), "Next: 00:02:59");
  wallet->nextFill = -1;
  Run(0.1f);
  EXPECT_EQ(Shown("TxtRefillEnergyCountdown"), "");
}

// Balance and price are both 30, so this is the edge at which gold is just enough. The busy popup
// is up from the tap until the promise settles.
TEST_F(EnergyPopupTest, ABalanceEqualToThePriceRefillsByGoldAndClosesWithTheEffect) {
  OpenAndSettle("", 30);
  EXPECT_TRUE(popup->CanRefillByGold());
  EXPECT_EQ(popup->txtCostMoreEnergy->GetColor(), popup->colorNormal);
  EXPECT_EQ(Shown("CostMoreEnergy/TxtValue"), "x30");
  ASSERT_TRUE(engine::ui::Click(root, std::string(PANEL) + "BtnBuyByGold").ok);
  ASSERT_EQ(wallet->gold.size(), 1u);
  EXPECT_EQ(loading->CountShow(), 1);
  wallet->gold.front().Resolve(Response{});
  Run(0.1f);
  EXPECT_EQ(loading->CountShow(), 0);
  ASSERT_EQ(events->Count(GP::UPDATE_CURRENCY), 1);
  const auto& refresh = events->heard.back();
  ASSERT_NE(refresh.param.p0.Get<bool>(), nullptr);
  EXPECT_TRUE(*refresh.param.p0.Get<bool>()) << "the refresh plays the fly effect";
  EXPECT_EQ(refresh.param.sender.Get<ZEV::PopupMoreEnergy>(), popup);
  const auto* pushed = LastPushed("add_more_energy");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(std::get<std::string>(engine::FakeAnalyticsSdk::FindParam(*pushed, "type")->value), "Gold");
  EXPECT_EQ(std::get<int64_t>(engine::FakeAnalyticsSdk::FindParam(*pushed, "spend")->value), 30);
  // The refresh event comes before the analytics push. Build cleared the journal and the hub's own
  // ticks are left out, so nothing else may have happened since the start.
  EXPECT_EQ(journal, (std::vector<std::string>{"event:" + std::string(GP::UPDATE_CURRENCY), "push:add_more_energy"}));
  EXPECT_FALSE(popup->IsShow());
}

// The same ending as a refill by gold, but through RefillByRWA, and reported with type "RA" and a
// spend of 0.
TEST_F(EnergyPopupTest, AWatchedAdvertRefillsForNothingAndCloses) {
  hub->config->isEditor = true;  // the editor's hub counts every rewarded advert as watched
  OpenAndSettle("");
  ASSERT_TRUE(engine::ui::Click(root, std::string(PANEL) + "BtnBuyByAds").ok);
  ASSERT_EQ(wallet->ads.size(), 1u);
  wallet->ads.front().Resolve(Response{});
  Run(0.1f);
  EXPECT_EQ(events->Count(GP::UPDATE_CURRENCY), 1);
  const auto* pushed = LastPushed("add_more_energy");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(std::get<std::string>(engine::FakeAnalyticsSdk::FindParam(*pushed, "type")->value), "RA");
  EXPECT_EQ(std::get<int64_t>(engine::FakeAnalyticsSdk::FindParam(*pushed, "spend")->value), 0);
  EXPECT_FALSE(popup->IsShow());
}

// The hub is not in editor mode here and no advert is ready, so the tap ends in a toast and the
// wallet is never called.
TEST_F(EnergyPopupTest, AnAdvertThatIsNotReadyRefillsNothing) {
  OpenAndSettle("");
  ASSERT_TRUE(engine::ui::Click(root, std::string(PANEL) + "BtnBuyByAds").ok);
  EXPECT_TRUE(wallet->ads.empty());
  EXPECT_EQ(ToastText(), "The ads is not ready");
  EXPECT_TRUE(popup->IsShow());
}

// The price of 31 is one more than the balance. The popup refuses by itself, before any call to
// the wallet, and raises the shop event while staying open.
TEST_F(EnergyPopupTest, TooLittleGoldGivesTheNotEnoughReactionAndAsksNothing) {
  OpenAndSettle("", 31);
  EXPECT_FALSE(popup->CanRefillByGold());
  EXPECT_EQ(popup->txtCostMoreEnergy->GetColor(), popup->colorNotEnough);
  ASSERT_TRUE(engine::ui::Click(root, std::string(PANEL) + "BtnBuyByGold").ok);
  EXPECT_TRUE(wallet->gold.empty());
  EXPECT_EQ(ToastText(), "You do not have enough balance to do this action");
  EXPECT_EQ(events->Count(GP::SHOP_SCREEN), 1);
  EXPECT_TRUE(popup->IsShow());
}

// Both rounds use the same open popup, so the second also shows that a failed refill leaves it
// able to ask again. The refill is called directly and not by a tap, so there is no need to wait
// for the busy popup's hide animation.
TEST_F(EnergyPopupTest, ARefusedOrEmptyRefillLeavesThePopupOpenAndRaisesNothing) {
  Open("", 10);
  for (bool reject : {true, false}) {
    SCOPED_TRACE(reject ? "rejected" : "no result");
    popup->OnRefillByGold();
    ASSERT_EQ(wallet->gold.size(), 1u);
    if (reject)
      wallet->gold.front().Reject("You do not have enough balance");
    else
      wallet->gold.front().ResolveEmpty();
    wallet->gold.pop_front();
    Run(0.1f);
    EXPECT_EQ(loading->CountShow(), 0);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_EQ(events->Count(GP::UPDATE_CURRENCY), 0);
    EXPECT_EQ(LastPushed("add_more_energy"), nullptr);
  }
}

// The first answer turned the advert off, and only a real answer may change that. An empty one
// still has to release the busy popup, or it would stay over the screen.
TEST_F(EnergyPopupTest, TermsWithoutAResultLeaveTheOffersAsTheyWere) {
  Open("90");
  popup->Hide();
  Run(0.5f);
  popups->ShowPopup(popup);
  // The question is asked within ShowPopup itself, so it can be answered without running a frame
  // first.
  wallet->terms.front().ResolveEmpty();
  wallet->terms.pop_front();
  Run(0.1f);
  EXPECT_EQ(loading->CountShow(), 0);
  EXPECT_FALSE(AdsOn()) << "as the last answer left it";
}

}  // namespace
}  // namespace home_test
