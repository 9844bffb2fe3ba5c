// The loading screen and the start-up gates: the bar on the stepped clock, the caption, the terms
// popup (and a retry while it is open), the no-connection popup's two gates and the version gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/IEventListener.h"
#include "core/NoInternetGroup.h"
#include "core/UIGroup.h"
#include "core/UpdateGroup.h"
#include "core/screen_fixture.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/io/DateTime.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Clock.h"
#include "engine/platform/FakeAdvertisingId.h"
#include "engine/platform/FakeAnalyticsSdk.h"
#include "engine/platform/FakeAttributionSdk.h"
#include "engine/platform/FakeReviewPrompt.h"
#include "engine/platform/FakeSocialSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "home/LoadingGroup.h"
#include "home/PopupMaintenance.h"
#include "home/PopupNoInternet.h"
#include "home/PopupTerms.h"
#include "home/PopupUpdate.h"
#include "home/ScreenStart.h"
#include "home/StartupNetworkScreens.h"
#include "home/StartupNetworkUi.h"
#include "companion/GirlFriendStyle.h"
#include "companion/ScreenNewGF2.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "support/TempDataDir.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using ZEV::LoadingGroup;

// Listens on the bus and keeps the name of each event it receives, in order. The names are copied
// into strings, so they stay valid after the raise that passed the view. Count() matches whole
// names.
class Counter : public ZEV::_BaseBehaviour, public ZEV::IEventListener {
public:
  bool IsActive() override { return gameObject()->ActiveInHierarchy(); }
  void OnEventRaise(std::string_view gameEvent, const ZEV::EventParam&) override { events.emplace_back(gameEvent); }
  int Count(std::string_view name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
  std::vector<std::string> events;
};

class LoadingTest : public core_test::ScreenFixture {
protected:
  // Puts the scripted services, the clock and the URL opener in place before Build() creates the
  // components. The test body then adjusts the player and game records from Pool.
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::PlatformSdks::SetAnalytics(std::make_shared<engine::FakeAnalyticsSdk>());
    engine::PlatformSdks::SetSocial(std::make_shared<engine::FakeSocialSdk>());
    engine::PlatformSdks::SetAttribution(std::make_shared<engine::FakeAttributionSdk>());
    engine::PlatformSdks::SetReview(std::make_shared<engine::FakeReviewPrompt>());
    engine::PlatformSdks::SetAdvertisingId(std::make_shared<engine::FakeAdvertisingId>());
    // Pins the time to 10:00 on 5 March 2024, day 65 of that year, so tests of the daily update
    // popup do not depend on the real date.
    clock = std::make_shared<engine::ManualClockSource>(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} +
                                                       std::chrono::hours{10});
    engine::Clock::SetSource(clock);
    // Records each address and reports success, so a click on a link opens nothing outside the
    // test.
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    game = ZEV::Pool::Get<ZEV::Game>();
  }
  void TearDown() override {
    ScreenFixture::TearDown();
    // The opener captures this fixture, so it must not outlive it. The clock source and the
    // services are global too and would otherwise leak into the next test.
    engine::Application::SetUrlOpener(nullptr);
    engine::Clock::SetSource(nullptr);
    engine::PlatformSdks::Reset();
  }

  // The bus with the hub (adverts ready or never), the start screen, the loading canvas and a
  // canvas of gates above it.
  void Build(bool adsLoaded = true) {
    engine::Node* bus = Scene().CreateRoot("Bus");
    bus->AddComponent<ZEV::EventController>();
    auto* hub = bus->AddChild("Services")->AddComponent<ZEV::ServicesController>();
    auto cfg = std::make_shared<ZEV::ServicesConfig>();
    // Ready adverts: the editor's, which count as loaded. Never ready: a device whose advert
    // service has no ids, so it never starts.
    cfg->isEditor = adsLoaded;
    cfg->IsEditorAdsLoaded = adsLoaded;
    // The config is handed over before Start() at the end, so the hub already has it when the
    // scene begins.
    hub->config = cfg;
    counter = bus->AddChild("Counter")->AddComponent<Counter>();
    root->AddComponent<ZEV::UIGroup>()->canvas = canvas;
    start = ZEV::ScreenStart::Create(root);
    loading = LoadingGroup::Create(Scene());
    // Sorted above the loading canvas, so a gate popup can be seen and clicked while the loading
    // screen is up.
    engine::ui::Canvas* gates = engine::ui::CreateCanvas(Scene(), "Gates", LoadingGroup::SORTING_ORDER + 10);
    auto* noInternet = gates->GetNode()->AddComponent<ZEV::NoInternetGroup>();
    popupNoInternet = ZEV::PopupNoInternet::Create(gates->GetNode());
    noInternet->PopupNoInternet = popupNoInternet;
    updateGroup = gates->GetNode()->AddComponent<ZEV::UpdateGroup>();
    popupUpdate = ZEV::PopupUpdate::Create(gates->GetNode());
    popupMaintenance = ZEV::PopupMaintenance::Create(gates->GetNode());
    updateGroup->PopupUpdate = popupUpdate;
    updateGroup->PopupMaintenance = popupMaintenance;
    Start();
  }
  // Meets the two conditions a test controls after Build(), login and avatars. Tests that check
  // the waiting set only one of them, or set it late.
  void Ready() {
    game->accessToken = "token";
    start->isDoneLoadAvatar = true;
  }
  int Done() const { return counter->Count(GP::INIT_LOAD_DONE); }
  // Reads the loading camera, which is switched on with the screen and off when a run has ended.
  bool ViewShown() const { return loading->renderCamera->ActiveInHierarchy(); }

  sorrel_test::TempDataDir dir{"loading"};
  std::shared_ptr<engine::ManualClockSource> clock;
  std::vector<std::string> opened;
  ZEV::PlayerSecret* player = nullptr;
  ZEV::Game* game = nullptr;
  Counter* counter = nullptr;
  ZEV::ScreenStart* start = nullptr;
  LoadingGroup* loading = nullptr;
  ZEV::PopupNoInternet* popupNoInternet = nullptr;
  ZEV::UpdateGroup* updateGroup = nullptr;
  ZEV::PopupUpdate* popupUpdate = nullptr;
  ZEV::PopupMaintenance* popupMaintenance = nullptr;
};

// Samples at 0.1, 0.4 and 0.7 s: the closing fill has begun, has not ended, then has ended. The
// last two seconds show that the finished run does not raise its event again.
TEST_F(LoadingTest, AllReadyFillsTheBarInHalfASecondThenEndsOnce) {
  player->isAcceptTerms = true;
  Build();
  Ready();
  loading->Show();
  EXPECT_TRUE(ViewShown());
  Run(0.1f);
  EXPECT_TRUE(loading->IsTweenEnd());
  EXPECT_LT(loading->Fill(), 0.5f);
  Run(0.3f);
  EXPECT_EQ(Done(), 0);
  Run(0.3f);
  EXPECT_EQ(Done(), 1);
  EXPECT_FLOAT_EQ(loading->Fill(), 1);
  EXPECT_FALSE(ViewShown());
  Run(2);
  EXPECT_EQ(Done(), 1);
}

// The samples fall at 4.8, 5.2, 9.8 and 10.2 s, which brackets the picture change at 5 s and the
// end of the bar at 10 s.
TEST_F(LoadingTest, AdvertsNeverReadyRunTheFullBarThenWaitOnlyForLogin) {
  player->isAcceptTerms = true;
  Build(false);
  Ready();
  loading->Show();
  auto first = loading->CurrentBackground();
  // Without a first picture the comparison below could pass with null on both sides.
  ASSERT_TRUE(first);
  Run(4.8f);
  EXPECT_EQ(loading->CurrentBackground(), first);
  // An even fill over 10 s stands at 0.48 after 4.8 s, inside the tolerance of 0.03.
  EXPECT_NEAR(loading->Fill(), 0.5f, 0.03f);
  Run(0.4f);
  EXPECT_NE(loading->CurrentBackground(), first);  // one change, at 5 s
  auto second = loading->CurrentBackground();
  Run(4.6f);
  EXPECT_EQ(Done(), 0);
  EXPECT_EQ(loading->CurrentBackground(), second);
  Run(0.4f);
  EXPECT_EQ(Done(), 1);
  EXPECT_FALSE(loading->IsTweenEnd());  // no closing fill
}

// Only the token is missing here. Twelve seconds is past the 10 s bar, so once the token arrives a
// single short step is enough to end the run.
TEST_F(LoadingTest, WithoutLoginTheScreenWaitsPastTheBar) {
  player->isAcceptTerms = true;
  Build();
  start->isDoneLoadAvatar = true;
  loading->Show();
  Run(12);
  EXPECT_EQ(Done(), 0);
  EXPECT_TRUE(ViewShown());
  game->accessToken = "token";
  Run(0.1f);
  EXPECT_EQ(Done(), 1);
}

// The avatars are the last condition, met at 9.8 s. The run is still going at 9.9 s and over at
// 10.1 s, whereas a full half-second fill would have lasted until 10.3 s.
TEST_F(LoadingTest, ReadinessNearTheEndShortensTheClosingFill) {
  player->isAcceptTerms = true;
  Build();
  game->accessToken = "token";
  loading->Show();
  Run(9.8f);
  start->isDoneLoadAvatar = true;  // 0.2 s left
  Run(0.1f);
  EXPECT_TRUE(loading->IsTweenEnd());
  EXPECT_EQ(Done(), 0);
  Run(0.2f);
  EXPECT_EQ(Done(), 1);
}

TEST_F(LoadingTest, CaptionCyclesItsDots) {
  player->isAcceptTerms = true;
  Build(false);
  loading->Show();
  // Holds the caption at 0, 0.6, 1.2 and 1.8 s. The fourth is back at one dot, so the cycle never
  // shows a caption without dots.
  std::vector<std::string> seen;
  auto caption = [&] { return loading->textLoading->GetText(); };
  seen.push_back(caption());
  for (int i = 0; i < 3; ++i) {
    Run(0.6f);
    seen.push_back(caption());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading."}));
}

// Counts 0 to 2 give one dot more than the count; a count outside that range gives an empty
// string.
TEST(LoadingDots, GetDotByCount) {
  EXPECT_EQ(LoadingGroup::GetDotByCount(0), ".");
  EXPECT_EQ(LoadingGroup::GetDotByCount(1), "..");
  EXPECT_EQ(LoadingGroup::GetDotByCount(2), "...");
  EXPECT_EQ(LoadingGroup::GetDotByCount(3), "");
  EXPECT_EQ(LoadingGroup::GetDotByCount(-1), "");
}

TEST_F(LoadingTest, EmptyBackgroundListIsGuarded) {
  player->isAcceptTerms = true;
  Build();
  Ready();
  // Emptied after Build() and before Show(), so the run itself meets the empty list. It must log
  // the problem and still finish, not stop start-up.
  loading->listBgTextures.clear();
  loading->Show();
  Run(1);
  EXPECT_EQ(Done(), 1);
  EXPECT_TRUE(Logged("Loading screen has no background pictures"));
}

// The terms flag is left unset, so the popup opens with the loading screen. Everything else is
// ready, and two seconds is far longer than the closing fill, so the terms alone hold the run
// back.
TEST_F(LoadingTest, FirstStartWaitsForTheTermsToBeAccepted) {
  Build();
  Ready();
  loading->Show();
  ZEV::PopupTerms* terms = loading->popupTerms.Get();
  ASSERT_TRUE(terms->IsShow());
  Run(2);
  EXPECT_EQ(Done(), 0);
  EXPECT_TRUE(loading->IsWaitingForTerms());
  ASSERT_TRUE(engine::ui::Click(nullptr, "Loading/PopupTerms/MainPanel/BtnOpenLink"));
  EXPECT_EQ(opened, std::vector<std::string>{ZEV::GameConfig::TERM_URL});
  // Taken just before the click, so the check counts the one save made by accepting and not any
  // earlier ones.
  int saves = counter->Count(ZEV::EventList::SAVE_DATA);
  ASSERT_TRUE(engine::ui::Click(nullptr, "Loading/PopupTerms/MainPanel/BtnAccept"));
  Run(0.5f);
  EXPECT_TRUE(player->isAcceptTerms);
  EXPECT_EQ(counter->Count(ZEV::EventList::SAVE_DATA), saves + 1);
  EXPECT_EQ(Done(), 1);
  EXPECT_FALSE(ViewShown());
}

// Every Show() starts a new run and must drop the one before it. A run left waiting would wake on
// the same accept click and raise a second INIT_LOAD_DONE.
TEST_F(LoadingTest, RetriesWhileTheTermsAreOpenEndOnce) {
  Build();
  Ready();
  loading->Show();
  Run(1);
  ASSERT_TRUE(loading->IsWaitingForTerms());
  loading->Show();  // a retry: the first run's wait is dropped
  loading->Show();  // and again, at once
  // The newest run has only just started and has not reached the terms yet; one second later it
  // waits there again.
  EXPECT_FALSE(loading->IsWaitingForTerms());
  Run(1);
  ASSERT_TRUE(loading->IsWaitingForTerms());
  ASSERT_TRUE(engine::ui::Click(nullptr, "Loading/PopupTerms/MainPanel/BtnAccept"));
  Run(1);
  EXPECT_EQ(Done(), 1);
}

TEST_F(LoadingTest, ALaterRetryRunsTheWholeScreenAgainAndEndsOnce) {
  player->isAcceptTerms = true;
  Build();
  Ready();
  loading->Show();
  Run(1);
  ASSERT_EQ(Done(), 1);
  // The avatars still count as loaded from Ready(), so the missing token is all that keeps the
  // second run from ending.
  game->accessToken.clear();  // the session was lost; the retry logs in again
  loading->Show();
  EXPECT_TRUE(ViewShown());
  // Eleven seconds outlasts the bar, so the run is waiting for login alone when the token comes
  // back. The total then reaches 2, one for each run.
  Run(11);
  EXPECT_EQ(Done(), 1);
  game->accessToken = "token";
  Run(0.1f);
  EXPECT_EQ(Done(), 2);
}

// The login failure keeps its place when a lost connection is reported on top of it, because the
// two share one popup but differ in what Retry does.
TEST_F(LoadingTest, LostConnectionChangesNothingWhileTheLoginFailureShows) {
  Build();
  popupNoInternet->ShowLoginFail();
  EXPECT_TRUE(popupNoInternet->IsShow());
  EXPECT_TRUE(popupNoInternet->IsShowLoginFail());
  popupNoInternet->ShowLostConnection();
  EXPECT_TRUE(popupNoInternet->IsShowLoginFail());
  Run(0.5f);
  // The failed-login retry restarts the loading screen without probing the connection.
  ASSERT_TRUE(engine::ui::Click(nullptr, "Gates/PopupNoInternet/MainPanel/BtnRetry"));
  EXPECT_FALSE(popupNoInternet->IsShowLoginFail());
  EXPECT_FALSE(popupNoInternet->IsShow());
  // Nothing in this test called loading->Show(), so a running screen can only come from the Retry
  // click.
  EXPECT_TRUE(loading->IsRunning());
  EXPECT_TRUE(ViewShown());
}

TEST_F(LoadingTest, ForcedUpdateHasNoWayToClose) {
  Build();
  updateGroup->Show(std::string("force_update"));
  EXPECT_TRUE(popupUpdate->IsShow());
  EXPECT_EQ(popupUpdate->txtTitle->GetText(), "NEW UPDATE REQUIRED!");
  EXPECT_EQ(popupUpdate->btnUpdate->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->GetText(), "OK");
  EXPECT_FALSE(popupUpdate->btnNotNow->gameObject()->ActiveSelf());
  EXPECT_FALSE(popupUpdate->btnClose->gameObject()->ActiveSelf());
  ASSERT_TRUE(engine::ui::Click(nullptr, "Gates/PopupUpdate/MainPanel/BtnUpdate"));
  EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=" + engine::Application::identifier()});
  // Opening the store does not close a forced update, so a player who comes back without updating
  // still meets it.
  EXPECT_TRUE(popupUpdate->IsShow());
}

// The popup remembers the day of the year it was last shown. The second request falls on the same
// day 65 and shows nothing; 24 hours later it is day 66 and the popup opens again.
TEST_F(LoadingTest, RecommendedUpdateShowsOncePerDayOfTheYear) {
  Build();
  updateGroup->Show(std::string("recommend_update"));
  EXPECT_TRUE(popupUpdate->IsShow());
  EXPECT_EQ(popupUpdate->txtTitle->GetText(), "NEW UPDATE AVAILABLE!");
  EXPECT_TRUE(popupUpdate->btnNotNow->gameObject()->ActiveSelf());
  ASSERT_TRUE(engine::ui::Click(nullptr, "Gates/PopupUpdate/MainPanel/BtnNotNow"));
  Run(0.5f);
  EXPECT_FALSE(popupUpdate->IsShow());
  updateGroup->Show(std::string("recommend_update"));
  EXPECT_FALSE(popupUpdate->IsShow());
  clock->Advance(std::chrono::hours{24});
  updateGroup->Show(std::string("recommend_update"));
  EXPECT_TRUE(popupUpdate->IsShow());
}

TEST_F(LoadingTest, BothUpdateTitlesAreDrawnWhole) {
  Build();
  for (const char* status : {"force_update", "recommend_update"}) {
    updateGroup->Show(std::string(status));
    Run(0.1f);
    ASSERT_TRUE(popupUpdate->IsShow()) << status;
    const engine::ui::Text* title = popupUpdate->txtTitle.Get();
    EXPECT_FALSE(title->IsOverflowing()) << status << ": " << title->GetText();
    EXPECT_EQ(title->CurrentLayout().lines.size(), 1u) << status;
    EXPECT_FALSE(popupUpdate->btnUpdate->gameObject()->GetComponentInChildren<engine::ui::Text>(true)->IsOverflowing());
    // Nor does the close button cover its end.
    const engine::Rect titleRect = title->GetRectTransform()->WorldRect();
    // Works out where centred text ends: half the spare width lies to its left. A box from x 100
    // with width 400 and a line of 300 gives 100 + (400 + 300) / 2 = 450.
    const float titleRight = titleRect.xMin() + (titleRect.width + title->CurrentLayout().width) / 2;
    EXPECT_LT(titleRight, popupUpdate->btnClose->GetRectTransform()->WorldRect().xMin()) << status;
    // Closes the popup so the next status has to open it again rather than find it still up.
    popupUpdate->Hide();
    Run(0.5f);
  }
}

// A new record starts with 1 as the last day shown, and 1 January is day 1 of the year. The two
// match, so the recommendation stays closed that day.
TEST_F(LoadingTest, ANewRecordOnTheFirstOfJanuaryCountsAsShown) {
  clock->Set(std::chrono::sys_days{std::chrono::year{2025} / 1 / 1} + std::chrono::hours{12});
  Build();
  ASSERT_EQ(player->lastDayShowRecommendUpdate, 1);
  updateGroup->Show(std::string("recommend_update"));
  EXPECT_FALSE(popupUpdate->IsShow());
}

// The gate shows one popup at a time: maintenance replaces the recommended update, and an empty
// status closes both. The half seconds give a closing popup time to finish before it is checked.
TEST_F(LoadingTest, MaintainShowsTheMaintenancePopupWithADrawnPicture) {
  Build();
  updateGroup->Show(std::string("recommend_update"));
  updateGroup->Show(std::string("maintain"));
  EXPECT_TRUE(popupMaintenance->IsShow());
  EXPECT_FALSE(popupMaintenance->listBackground.empty());
  EXPECT_TRUE(engine::ui::ShownImage(nullptr, "Gates/PopupMaintenance/MainPanel/ImgBackground").has_value());
  Run(0.5f);
  EXPECT_FALSE(popupUpdate->IsShow());
  updateGroup->Show(std::nullopt);
  Run(0.5f);
  EXPECT_FALSE(popupMaintenance->IsShow());
  EXPECT_FALSE(popupUpdate->IsShow());
}

TEST_F(LoadingTest, StartScreenWithoutCompanionsHasItsAvatarsAtOnce) {
  Build();
  // Checked first, so the flag below can only have been set by LoadAllAvatar(). No Run() follows:
  // with no companions there is no picture to wait for.
  ASSERT_FALSE(start->isDoneLoadAvatar);
  ZEV::StartupNetworkScreens screens;
  screens.LoadAllAvatar();
  EXPECT_TRUE(start->isDoneLoadAvatar);
  EXPECT_EQ(start->PendingAvatars(), 0);
}

TEST_F(LoadingTest, TheStyleListReachesTheCreationWizard) {
  // Created before Build(), which starts the scene, so the wizard is there when the styles arrive.
  ZEV::ScreenNewGF2* wizard = ZEV::ScreenNewGF2::Create(root);
  Build();
  ZEV::StyleResponse styles;
  // The data part is optional and has to be created before its rows can be reached.
  styles.data.emplace();
  styles.data->rows.resize(2);
  styles.data->rows[0].key = "anime";
  styles.data->rows[1].key = "real";
  ZEV::StartupNetworkScreens().InitStyleData(styles);
  ASSERT_EQ(wizard->ListStyle().size(), 2u);
  EXPECT_EQ(wizard->ListStyle()[1]->StyleKey(), "real");
  // An answer without data clears the list; the two earlier styles are not kept.
  ZEV::StartupNetworkScreens().InitStyleData(ZEV::StyleResponse{});
  EXPECT_TRUE(wizard->ListStyle().empty());
}

// The opposite order to the lost-connection test: here a login failure takes over from a lost
// connection that is already showing.
TEST_F(LoadingTest, BackendPopupsReachTheNoConnectionPopup) {
  Build();
  ZEV::StartupNetworkUi ui;
  EXPECT_FALSE(ui.IsLostConnectionShowing());
  ui.ShowLostConnection();
  EXPECT_TRUE(ui.IsLostConnectionShowing());
  EXPECT_FALSE(popupNoInternet->IsShowLoginFail());
  ui.ShowLoginFailure();
  EXPECT_TRUE(popupNoInternet->IsShowLoginFail());
}

}  // namespace
}  // namespace home_test
