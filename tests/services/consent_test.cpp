// The consent gate over the scripted advert SDK: stored consent, the SDK's consent state, the
// panel's two buttons, a missing app id and an SDK that never answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "services/ConsentController.h"
#include "services/ConsentMock.h"
#include "services/ServicesConfig.h"
#include "services_fixture.h"

using namespace ZEV;
using State = engine::ConsentDialogState;

namespace {

constexpr const char* PANEL = "Consent/PanelConsent";
constexpr const char* ACCEPT = "Consent/PanelConsent/BtnAccept";
constexpr const char* PRIVACY = "Consent/PanelConsent/BtnConsentURL";

class ConsentTest : public services_test::ServicesFixture {
public:
  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    config = std::make_shared<ServicesConfig>();
    config->ApplovinConfig = std::make_shared<AdsConfig>();
    // The spaces are deliberate: the SDK must receive the key trimmed, as the consent state test
    // checks.
    config->ApplovinConfig->android.appID = " consent-key ";
    config->privacyPolicy = "https://privacy.example.invalid/policy";
  }
  void TearDown() override {
    app->GetScene().Clear();
    ui.reset();
    app.reset();
    // The opener captures this fixture, and both it and the time scale are global, so they are put
    // back before the next test can meet them.
    engine::Application::SetUrlOpener(nullptr);
    engine::Time::SetTimeScale(1);
    ServicesFixture::TearDown();
  }
  // The controller is created in the scene before activation and asked for consent only
  // afterwards. The raw pointer is not used again once a test has cleared the scene; the next
  // Begin replaces it.
  void Begin() {
    controller = ConsentController::Create(app->GetScene());
    app->GetScene().Activate();
    controller->StartGetConsent(config.get(), [this] { ++done; });
  }
  void Seconds(float s) {
    // The small margin absorbs rounding in the summed steps. For 0.3 the loop runs at about 0, 0.1
    // and 0.2 and stops, where an inexact sum just below 0.3 could otherwise add a fourth step.
    for (float t = 0; t < s - 1e-4f; t += 0.1f) app->Step(0.1f);
  }
  bool Shown(const char* path) const { return engine::ui::IsShown(nullptr, path); }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::shared_ptr<ServicesConfig> config;
  ConsentController* controller = nullptr;
  std::vector<std::string> opened;
  int done = 0;
};

TEST_F(ConsentTest, AStoredFlagOfAnyValueIsConsentAndNeedsNoSdk) {
  // The stored value is 0 on purpose: the presence of the key is what counts as consent, not its
  // content.
  engine::Prefs::SetInt(ConsentMock::IS_ACCEPT_CONSENT, 0);
  Begin();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ads->initCalls, 0);
  EXPECT_FALSE(Shown("Consent"));
}

TEST_F(ConsentTest, TheSdksConsentStateDecidesWhetherThePlayerIsAsked) {
  struct Case {
    State state;
    bool asked;
  } cases[] = {{State::DoesNotApply, false}, {State::Unknown, true}, {State::Applies, true}};
  for (auto c : cases) {
    // The round where consent does not apply stores the flag. Left in place, it would let the next
    // round finish without asking the SDK.
    engine::Prefs::DeleteKey(ConsentMock::IS_ACCEPT_CONSENT);
    ads->configuration.consentDialogState = c.state;
    done = 0;
    Begin();
    EXPECT_TRUE(Shown("Consent/Loading"));
    EXPECT_EQ(ads->sdkKey, "consent-key");
    Seconds(0.3f);
    EXPECT_EQ(done, c.asked ? 0 : 1) << static_cast<int>(c.state);
    EXPECT_EQ(Shown(PANEL), c.asked);
    // Consent that does not apply is stored straight away, so later starts need no SDK. When the
    // player is asked, nothing is stored until the panel is accepted.
    EXPECT_EQ(engine::Prefs::HasKey(ConsentMock::IS_ACCEPT_CONSENT), !c.asked);
    // The gate stops listening once it has its answer, so a later initialisation event cannot
    // reach it.
    EXPECT_EQ(ads->onSdkInitialized.ListenerCount(), 0u);
    // Removes this round's panel, so that the next round's path lookups cannot find it.
    app->GetScene().Clear();
  }
}

TEST_F(ConsentTest, ThePrivacyButtonOpensThePageAndAcceptStoresConsentAndContinuesOnce) {
  ads->configuration.consentDialogState = State::Applies;
  Begin();
  Seconds(0.3f);
  ASSERT_TRUE(Shown(PANEL));
  EXPECT_FALSE(Shown("Consent/Loading"));
  ASSERT_TRUE(engine::ui::Click(nullptr, PRIVACY));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://privacy.example.invalid/policy"}));
  EXPECT_TRUE(Shown(PANEL));
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Shown("Consent"));
  engine::Prefs::Reload();  // saved at once
  // The default of -1 tells a missing key apart from a stored 0.
  EXPECT_EQ(engine::Prefs::GetInt(ConsentMock::IS_ACCEPT_CONSENT, -1), 1);
  // The panel is already hidden, so the second acceptance is made by a direct call. It must not
  // run the continuation again.
  controller->Accept();
  EXPECT_EQ(done, 1);
}

TEST_F(ConsentTest, WithoutAnAppIdThePanelShowsAtOnceAndABlankPrivacyAddressOnlyWarns) {
  config->ApplovinConfig->android.appID = "";
  config->privacyPolicy = " ";
  Begin();
  EXPECT_EQ(ads->initCalls, 0);
  EXPECT_TRUE(Shown(PANEL));
  ASSERT_TRUE(engine::ui::Click(nullptr, PRIVACY));
  // A blank address opens nothing, yet the click is handled and the panel can still be accepted.
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  EXPECT_EQ(done, 1);
}

TEST_F(ConsentTest, AnSdkSilentForTenUnscaledSecondsGivesThePanelAndItsLateAnswerIsIgnored) {
  ads->answerInit = false;
  engine::Time::SetTimeScale(0);  // a paused game still times out
  Begin();
  Seconds(9.9f);
  EXPECT_TRUE(Shown("Consent/Loading"));
  EXPECT_FALSE(Shown(PANEL));
  // Brings the total from 9.9 to 10.1 seconds, just past the limit of ten.
  Seconds(0.2f);
  EXPECT_TRUE(Shown(PANEL));
  EXPECT_EQ(ads->onSdkInitialized.ListenerCount(), 0u);
  // This state would normally finish without asking the player. That done stays 0 and no flag
  // appears shows that the late answer had no effect.
  ads->configuration.consentDialogState = State::DoesNotApply;
  ads->AnswerInit();
  Seconds(0.2f);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(engine::Prefs::HasKey(ConsentMock::IS_ACCEPT_CONSENT));
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  EXPECT_EQ(done, 1);
}

TEST_F(ConsentTest, TheSpinnerTurnsClockwiseAt150DegreesPerUnscaledSecond) {
  ads->answerInit = false;
  engine::Time::SetTimeScale(0.5f);
  Begin();
  auto* spinner = engine::ui::FindNode(nullptr, "Consent/Loading")->GetComponent<engine::ui::RectTransform>();
  const float before = spinner->RotationZ();
  Seconds(1);
  // Clockwise is a falling Z angle. At half speed, scaled time would give only -75 in one second,
  // so -150 shows that unscaled time is used.
  EXPECT_NEAR(spinner->RotationZ() - before, -150, 0.5f);
}

TEST_F(ConsentTest, TheEditorAsksUntilTheFlagIsStored) {
  config->isEditor = true;
  Begin();
  // In the editor the SDK is not started at all and the panel comes up directly.
  EXPECT_EQ(ads->initCalls, 0);
  EXPECT_TRUE(Shown(PANEL));
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  EXPECT_EQ(done, 1);
  app->GetScene().Clear();
  done = 0;
  // The flag stored by the acceptance above completes this second run at once.
  Begin();
  EXPECT_EQ(done, 1);
}

}  // namespace
