// A/B assignment: the test configuration's name rules, the variant store's checks, its one draw
// per player and the hub's report of that draw.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Prefs.h"
#include "services/ABTestDate.h"
#include "services/AnalyticABTestModule.h"
#include "services/DataServiceRef.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "abtest_fixture.h"

using namespace ZEV;
using engine::LogType;

namespace {

// Works on the variant store directly, without hub or scene, so every draw and every report can be
// traced to one SetUpTest call.
class ABAssignment : public services_test::ABTestFixture {
public:
  // The base set-up runs first, then each test gets a new random script and a new module. The
  // module receives only a pointer to the preference store.
  void SetUp() override {
    ABTestFixture::SetUp();
    random = std::make_shared<services_test::ScriptedRandom>();
    module = std::make_unique<AnalyticABTestModule>(&store, random);
  }
  // Sets the test up and returns the variant names reported.
  std::vector<std::string> SetUp(std::shared_ptr<ABTestConfig> test, bool isNewInstall = true, int version = 7) {
    std::vector<std::string> reported;
    module->SetUpTest(std::move(test), version, isNewInstall, [&](const std::string& v) { reported.push_back(v); });
    return reported;
  }

  // Must stay declared before the module: members are destroyed in reverse order, so the store
  // outlives the module that points to it.
  PlayerPrefsModule store;
  std::shared_ptr<services_test::ScriptedRandom> random;
  std::unique_ptr<AnalyticABTestModule> module;
};

}  // namespace

TEST_F(ABAssignment, NamesGiveTheDateTheVersionAndTheHandlerNames) {
  auto t = MakeTest(20230614);
  t->ListEventsAB = {"AB_20230614_v0", "AB_20230614_v83"};
  EXPECT_EQ(t->Date(), 20230614);
  EXPECT_EQ(t->GetVersion(1), 83);
  const ABTestDate dated = t->GetAbTestDate(1);
  EXPECT_EQ(dated.config, t.get());
  EXPECT_EQ(dated.date, 20230614);
  EXPECT_EQ(dated.version, 83);
  EXPECT_EQ(t->GetResultAbTestAction(), "ResultAb20230614");
  EXPECT_EQ(t->GetUpdateAbTestAction(), "UpdateAb20230614");
  EXPECT_EQ(t->GetAbTestAction("UpdateAb"), "UpdateAb20230614");
  // Any request other than "UpdateAb" is answered with the result handler's name, so a misspelled
  // prefix does not show up as an error here.
  EXPECT_EQ(t->GetAbTestAction("anything"), "ResultAb20230614");
  t->customResultAction = "MyResult";
  t->customUpdateAction = "MyUpdate";
  EXPECT_EQ(t->GetAbTestAction("ResultAb"), "MyResult");
  EXPECT_EQ(t->GetAbTestAction("UpdateAb"), "MyUpdate");
  EXPECT_EQ(t->GetLastAbName(), "AB_20230614_v83");
  EXPECT_FALSE(ABTestConfig().GetLastAbName().has_value());
  EXPECT_EQ(ABTestConfig::ReportedSegment("AB_20230712_v83"), "83");
  // The name has no third part after a second underscore, so there is nothing to report and the
  // result is empty rather than a default.
  EXPECT_FALSE(ABTestConfig::ReportedSegment("AB_20230712").has_value());
}

// Two readers treat the same bad name differently: GetVersion gives 0 and the report gives 1. Each
// logs its own error, so they cannot be merged without changing one of them.
TEST_F(ABAssignment, AVariantWithoutANumberAfterItsLastVHasVersionZeroAndIsLogged) {
  auto t = MakeTest(20230614);
  t->ListEventsAB[1] = "AB_20230614_vab";
  EXPECT_EQ(t->GetVersion(1), 0);
  EXPECT_TRUE(Logged(LogType::Error, "AB variant has no version number: AB_20230614_vab"));
  // The report keeps its own rule: 1, with its error.
  EXPECT_EQ(ServicesController::AbVersionNumber("AB_20230614_vab"), 1);
  EXPECT_TRUE(Logged(LogType::Error, "Version Ab is not a number"));
}

TEST_F(ABAssignment, DefaultRatioRenumbersTheVariantsAfterTheFirst) {
  auto t = MakeTest(20230712, 3);
  // Only the first name matters. It supplies the prefix and the starting number 83, and the others
  // become 84 and 85 whatever they held. The ratios are all set to 1, including the 0.
  t->ListEventsAB = {"AB_20230712_v83", "x", "y"};
  t->ListRandomRatio = {5, 0, 2};
  t->SetDefaultRatioAndAB();
  EXPECT_EQ(t->ListEventsAB, (std::vector<std::string>{"AB_20230712_v83", "AB_20230712_v84", "AB_20230712_v85"}));
  EXPECT_EQ(t->ListRandomRatio, (std::vector<int32_t>{1, 1, 1}));
}

TEST_F(ABAssignment, SemiOverrideDrawIncludesBothEndsAndNeverDrawsForZeroPercent) {
  struct Case {
    float percent;
    float drawn;
    bool expected;
  };
  // The draw counts as in when it is at most the percentage: 50 against 50 is in, 50.5 is out. A
  // draw of 0 would also pass against 0 percent, so zero and negative percentages have to be
  // refused before drawing, which the draw count confirms.
  for (const Case& c : {Case{0, 0, false}, Case{-5, 0, false}, Case{50, 50, true}, Case{50, 50.5f, false},
                        Case{100, 100, true}}) {
    ABTestConfig t;
    t.percentOverride = c.percent;
    random->floats = {c.drawn};
    random->floatDraws = 0;
    EXPECT_EQ(t.CheckSemiOverride(*random), c.expected) << c.percent << " " << c.drawn;
    EXPECT_EQ(random->floatDraws, c.percent > 0 ? 1 : 0);
  }
}

TEST_F(ABAssignment, EveryCheckRunsAndEachFailureIsLoggedWithoutRegisteringTheTest) {
  struct Case {
    const char* what;
    std::function<void(ABTestConfig&)> edit;
    std::vector<std::string> errors;
  };
  // The expected errors are compared as a complete list in order, so a check that stops early or
  // runs in another place fails the test. Two blank names give three errors, because they are also
  // equal to each other. The single ratio 0 fails both the size check and the sum check.
  const std::vector<Case> cases = {
      {"blank key", [](ABTestConfig& t) { t.KeyName = "  "; }, {"AB Key name is empty"}},
      {"blank variant", [](ABTestConfig& t) { t.ListEventsAB[1] = ""; }, {"AB event name is empty:AB_20230101"}},
      {"two blank variants",
       [](ABTestConfig& t) { t.ListEventsAB = {"", ""}; },
       {"AB event name is empty:AB_20230101", "AB event name is empty:AB_20230101",
        "AB Duplicate event name:AB_20230101"}},
      {"duplicate variant",
       [](ABTestConfig& t) { t.ListEventsAB[1] = t.ListEventsAB[0]; },
       {"AB Duplicate event name:AB_20230101"}},
      {"sizes differ and sum 0",
       [](ABTestConfig& t) { t.ListRandomRatio = {0}; },
       {"AB Event array and ratio array are not same size:AB_20230101", "AB Sum ratio = 0:AB_20230101"}},
      {"no date", [](ABTestConfig& t) { t.KeyName = "AB_2023x"; }, {"AB Key name has no date after its last \"_\":AB_2023x"}},
      {"force outside",
       [](ABTestConfig& t) {
         t.IsForceValue = true;
         // Two variants have the indexes 0 and 1, so 2 is the first value outside.
         t.ForceValue = 2;
       },
       {"AB Force value is outside the variant list:AB_20230101"}},
  };
  for (const Case& c : cases) {
    lines.clear();
    auto t = MakeTest(20230101, 2, true);
    c.edit(*t);
    // Read after the edit, since some cases change the key itself.
    const std::string key = t->KeyName;
    // The test is active and the install is new, so without the fault a draw would be reported. An
    // empty list therefore comes from the rejection.
    EXPECT_TRUE(SetUp(t).empty()) << c.what;
    std::vector<std::string> errors;
    for (const auto& l : lines)
      if (l.type == LogType::Error) errors.push_back(l.text);
    EXPECT_EQ(errors, c.errors) << c.what;
    EXPECT_EQ(module->GetConfig(key), nullptr) << c.what;
    EXPECT_FALSE(module->HasValue(key)) << c.what;
  }
  // A rejected test stops nothing: the next one is registered and drawn.
  EXPECT_EQ(SetUp(MakeTest(20230102, 2, true)).size(), 1u);
  // And a second test under a registered key is the duplicate.
  lines.clear();
  SetUp(MakeTest(20230102, 2, true));
  EXPECT_TRUE(Logged(LogType::Error, "AB Duplicate key name"));
}

TEST_F(ABAssignment, AZeroWeightIsNeverDrawnAndItsWarningNamesTheVariant) {
  auto t = MakeTest(20230101, 3, true);
  // With a plain running sum, target 0 would already be reached at the first variant, whose sum is
  // 0. Weights of 0 have to be passed over, so index 1 is drawn, which is v2. The zero weight
  // itself gives a warning and does not reject the test.
  t->ListRandomRatio = {0, 1, 1};
  random->floats = {0.0f};  // the lowest target lands on the first positive weight
  ASSERT_EQ(SetUp(t), (std::vector<std::string>{"AB_20230101_v2"}));
  EXPECT_TRUE(Logged(LogType::Warning, "AB ratio = 0: AB_20230101,AB_20230101_v1 (warning)"));
  // This module is given no scripted source, so the 300 draws use its own.
  AnalyticABTestModule seeded(&store);
  for (int i = 0; i < 300; ++i) EXPECT_NE(seeded.GetRandomIndexByRatioList(t->ListRandomRatio, 3), 0);
}

TEST_F(ABAssignment, WeightedDrawGoesToTheEarlierVariantOnABoundary) {
  struct Case {
    std::vector<int32_t> ratio;
    float target;
    int expected;
  };
  // The first variant whose running sum reaches the target wins. For weights 1 and 1 the sums are
  // 1 and 2, so 1.0 gives index 0 and 1.01 gives index 1. For 3 and 1 the target 3.0 is still
  // index 0.
  for (const Case& c : {Case{{1, 1}, 1.0f, 0}, Case{{1, 1}, 1.01f, 1}, Case{{1, 1}, 2.0f, 1}, Case{{0, 1, 1}, 2.0f, 2},
                        Case{{3, 1}, 3.0f, 0}}) {
    random->floats = {c.target};
    EXPECT_EQ(module->GetRandomIndexByRatioList(c.ratio, static_cast<int>(c.ratio.size())), c.expected)
        << c.target;
  }
  random->ints = {3};  // no weights: any index
  EXPECT_EQ(module->GetRandomIndexByRatioList({}, 4), 3);
}

TEST_F(ABAssignment, ADrawIsStoredWithTheBundleVersionReportedOnceAndKeptForLaterRuns) {
  auto t = MakeTest(20230101, 2, true);
  random->floats = {2.0f};
  EXPECT_EQ(SetUp(t, true, 42), (std::vector<std::string>{"AB_20230101_v2"}));
  // The index is stored under the key itself and the bundle version of the draw under the key with
  // "Ver" in front.
  EXPECT_EQ(store.GetInt("AB_20230101", -9), 1);
  EXPECT_EQ(store.GetInt("VerAB_20230101", -9), 42);
  EXPECT_TRUE(Logged(LogType::Log, "AB Test: AB_20230101"));
  EXPECT_TRUE(Logged(LogType::Log, "AB Value: 1"));
  // The next start-up: registered again, nothing drawn, stored or reported.
  module = std::make_unique<AnalyticABTestModule>(&store, random);
  // Both new inputs would leave a trace if the test were drawn again: target 0 would give index 0,
  // and version 43 would replace the 42.
  random->floats = {0.0f};
  EXPECT_TRUE(SetUp(t, false, 43).empty());
  EXPECT_EQ(module->GetValue("AB_20230101", 0), 1);
  EXPECT_EQ(store.GetInt("VerAB_20230101", -9), 42);
}

TEST_F(ABAssignment, OnlyNewInstallSkipsALaterRunAndTheDefaultIsReportedModuloTheCount) {
  auto t = MakeTest(20230101, 2, true);
  t->IsOnlyNewInstall = true;
  // With two variants, 3 modulo 2 gives index 1. That default is worked out on each read and not
  // stored, so HasValue stays false and the player still counts as not assigned.
  t->DefaultValue = 3;
  EXPECT_TRUE(SetUp(t, false).empty());
  EXPECT_FALSE(module->HasValue("AB_20230101"));
  EXPECT_EQ(module->GetValue("AB_20230101", 0), 1);
}

TEST_F(ABAssignment, AForcedValueWinsOverTheDraw) {
  auto t = MakeTest(20230101, 2, true);
  t->IsForceValue = true;
  t->ForceValue = 1;
  // A real draw with this target would give index 0, so v2 can only come from the forced value.
  random->floats = {0.0f};
  EXPECT_EQ(SetUp(t), (std::vector<std::string>{"AB_20230101_v2"}));
  EXPECT_EQ(store.GetInt("AB_20230101", -9), 1);
  // The forced value also wins on reading: the stored 0 is passed over, not just replaced at the
  // time of the draw.
  store.SetInt("AB_20230101", 0);
  EXPECT_EQ(module->GetValue("AB_20230101", 0), 1);
}

TEST_F(ABAssignment, ReadsOfStoredValuesUnregisteredKeysAndInactiveTests) {
  auto inactive = MakeTest(20230101, 2, false);
  inactive->DefaultValue = 1;
  EXPECT_TRUE(SetUp(inactive).empty());
  EXPECT_FALSE(module->IsActive("AB_20230101"));
  // An inactive test is still registered, so its configuration can be found and its default
  // applies. It is just not drawn.
  EXPECT_EQ(module->GetConfig("AB_20230101"), inactive.get());
  EXPECT_EQ(module->GetValue("AB_20230101", 0), 1);
  store.SetInt("AB_20230101", -1);
  // The two ends are treated differently: -1 is handed back as stored, while 7, past the last
  // index, gives the default 1. Callers must therefore handle a negative index themselves.
  EXPECT_EQ(module->GetValue("AB_20230101", 0), -1);
  store.SetInt("AB_20230101", 7);
  EXPECT_EQ(module->GetValue("AB_20230101", 0), 1);
  // Unregistered keys are plain stored values with the caller's fallback and no range check. The
  // semi-override flags are kept this way.
  EXPECT_EQ(module->GetValue("Override.20230717", 5), 5);
  module->SetValue("Override.20230717", 0);
  EXPECT_TRUE(module->HasValue("Override.20230717"));
  EXPECT_EQ(module->GetValue("Override.20230717", 5), 0);
  EXPECT_FALSE(module->IsActive("AB_nothing"));
}

namespace {

// Runs the same assignment through the hub, to check what is sent out after a draw. Forcing index
// 1 fixes the outcome at v83 without a scripted random.
class ABReport : public services_test::ABTestFixture {
public:
  void Boot() {
    auto test = MakeTest(20230712, 2, true);
    test->ListEventsAB = {"AB_20230712_v82", "AB_20230712_v83"};
    test->IsForceValue = true;
    test->ForceValue = 1;
    AddHub(StartBus(), {test});
    Activate();
  }
};

}  // namespace

TEST_F(ABReport, ADrawIsReportedByTheTestsEventTheUserPropertyAndTheServicesRecordOnlyOnce) {
  Boot();
  ASSERT_EQ(EventsNamed("AB_20230712"), 1);
  const auto* e = LastEventNamed("AB_20230712");
  auto* value = engine::FakeAnalyticsSdk::FindParam(*e, "value");
  ASSERT_NE(value, nullptr);
  // The event carries the number from the variant's name, 83, and not the stored index 1.
  EXPECT_DOUBLE_EQ(std::get<double>(value->value), 83.0);
  EXPECT_EQ(Text(*e, "version"), "AB_20230712_v83");
  EXPECT_EQ(analytics->userProperties,
            (std::vector<std::pair<std::string, std::string>>{{"AB_Version", "AB_20230712_v83"}}));
  EXPECT_EQ(hub->GetServiceData()->abVersion, "83");
  EXPECT_EQ(hub->GetServiceData()->abVersionName, "AB_20230712_v83");
  EXPECT_TRUE(Logged(LogType::Log, "AB Test event:AB_20230712_v83"));
  EXPECT_TRUE(Logged(LogType::Warning, "AbTest event value:83"));
  Shutdown();

  // Cleared after Shutdown and before the second Boot, so whatever is recorded now belongs to the
  // second start. The forced value is still set there, but the stored index keeps it from being
  // reported again.
  analytics->events.clear();
  analytics->userProperties.clear();
  Boot();
  EXPECT_EQ(EventsNamed("AB_20230712"), 0);
  EXPECT_TRUE(analytics->userProperties.empty());
  EXPECT_EQ(engine::Prefs::GetInt("AB_20230712", -9), 1);
}
