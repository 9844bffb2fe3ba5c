/*
 * Chooses the player's A/B test at start and turns it into settings on a newly registered Game.
 * BehaviourStart settles which test counts and hands it to ApplyAbTest, which works out the
 * override date, runs the handlers, records the variant's name and version, and raises the event
 * last. Both developer dropdowns store their pick and call ApplyAbTest again, so it rebuilds the
 * state on each run instead of adding to the previous one. Variants and semi-override draws are
 * read through the A/B service, the forced test's key through DataSecure.
 */
#include "services/ABTestControllerBase.h"

#include <algorithm>
#include <functional>

#include "core/CheatCode.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/ModuleController.h"
#include "data/Game.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "services/ABTestConfig.h"
#include "services/ABTestDate.h"
#include "services/DataServiceRef.h"
#include "services/IAnalyticABTestService.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"

namespace ZEV {

ABTestControllerBase::ABTestControllerBase(std::vector<int32_t> overrideDates,
                                           std::map<std::string, ResultAction> resultActions,
                                           std::map<std::string, UpdateAction> updateActions)
    : m_OverrideDates(std::move(overrideDates)),
      m_ResultActions(std::move(resultActions)),
      m_UpdateActions(std::move(updateActions)) {}

void ABTestControllerBase::OnEventRaise(std::string_view, const EventParam&) {}

// Without a game object the controller counts as inactive.
bool ABTestControllerBase::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void ABTestControllerBase::BehaviourAwake() {}

// Keeps the configuration's order, which callers rely on for "last stored" and for running
// results. The list is empty when the hub or its config is missing.
std::vector<std::shared_ptr<ABTestConfig>> ABTestControllerBase::Tests(bool logSkipped) {
  std::vector<std::shared_ptr<ABTestConfig>> tests;
  ServicesController* hub = Services();
  if (!hub || !hub->config) return tests;
  for (auto& test : hub->config->GetListAbTestConfig()) {
    if (test->TryDate() && !test->ListEventsAB.empty()) {
      tests.push_back(test);
    } else if (logSkipped) {
      engine::Log::Error("AB test skipped, no date or no variant: " + test->KeyName);
    }
  }
  return tests;
}

int32_t ABTestControllerBase::GuardIndex(const ABTestConfig& config, int32_t value) {
  const auto count = static_cast<int32_t>(config.ListEventsAB.size());
  if (value >= 0 && value < count) return value;
  // With 3 variants and DefaultValue 4 the fallback is 4 % 3 = 1; with -1 the remainder is -1 and
  // max lifts it to 0. For a test without variants the 0 is no valid index, so callers that use it
  // as one must rule out an empty list.
  const int32_t fallback = count > 0 ? std::max(config.DefaultValue % count, 0) : 0;
  engine::Log::Error("AB value " + std::to_string(value) + " is not a variant of " + config.KeyName + "; " +
                     std::to_string(fallback) + " is used");
  return fallback;
}

void ABTestControllerBase::SetServiceVersion(const std::string& variantName) {
  ZEV::ServiceData* record = ServiceData();
  record->abVersionName = variantName;
  // "AB_20230717_v1" gives abVersion "1"; a name without a third segment clears it.
  record->abVersion = ABTestConfig::ReportedSegment(variantName).value_or("");
}

void ABTestControllerBase::BehaviourStart() {
  ServicesController* hub = Services();
  const auto tests = Tests(true);
  IAnalyticABTestService* store = hub ? hub->ABTest() : nullptr;
  int lastStored = -1;
  // There is no break, so the last match wins: with values stored for the first two of three
  // tests, lastStored ends as 1.
  for (size_t i = 0; i < tests.size(); ++i)
    if (store && store->HasValue(tests[i]->KeyName)) lastStored = static_cast<int>(i);
  const std::string forced = hub ? hub->DataSecure()->GetStringOrBackup(FORCE_SET_AB_KEY, NO_FORCE_SET) : NO_FORCE_SET;
  // The default text equals no test's key, so chosen stays -1 when nothing is forced. A forced key
  // that is no longer configured ends the same way, and both fall back to lastStored.
  int chosen = -1;
  for (size_t i = 0; i < tests.size(); ++i)
    if (tests[i]->KeyName == forced) chosen = static_cast<int>(i);
  if (chosen < 0) chosen = lastStored;

  // This path keeps the registered Game and only presets it. The event is still raised, so its
  // listeners are told even when no test applies.
  if (chosen < 0) {
    engine::Log::Error("No AB Test");
    PresetAllAbTest();
    EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
    return;
  }
  if (CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get()) {
    // The keys go in the same order as tests, because the callback uses the dropdown position as
    // an index into tests.
    std::vector<std::string> keys;
    for (const auto& t : tests) keys.push_back(t->KeyName);
    // The entry may outlive this controller, so the callback holds it weakly and checks it on each
    // pick. The captured copy of tests keeps the configs alive.
    engine::Weak<ABTestControllerBase> self(this);
    cheat->AddCheatCodeButtonWithDropdown(
        CHEAT_AB_CONFIG,
        [self, tests](CheatCode::CheatCodeParam& param) {
          ABTestControllerBase* controller = self.Get();
          if (!controller || !param.dropdownParam) return;
          const int32_t idx = param.dropdownParam->value;
          if (idx < 0 || static_cast<size_t>(idx) >= tests.size()) {
            engine::Log::Warning("AB Test Config: no test at that position");
            return;
          }
          if (ServicesController* services = Services()) {
            // Saving the key makes the next start choose the same test, ahead of any stored
            // variant.
            services->DataSecure()->SetString(FORCE_SET_AB_KEY, tests[static_cast<size_t>(idx)]->KeyName);
            services->DataSecure()->Save();
          }
          controller->ApplyAbTest(tests[static_cast<size_t>(idx)]);
        },
        std::move(keys), chosen);
  }
  ApplyAbTest(tests[static_cast<size_t>(chosen)]);
}

void ABTestControllerBase::PresetAllAbTest() { Game()->timeDelayFullAds = 0; }

void ABTestControllerBase::ApplyAbTest(const std::shared_ptr<ABTestConfig>& abConfig) {
  // 1. A fresh run state; only the chat-request guard carries over.
  std::shared_ptr<ZEV::Game> fresh = ZEV::Game::Rebuild(Pool::Get<ZEV::Game>());
  // The fresh state is registered before the preset because PresetAllAbTest reaches its target
  // through Game().
  Pool::Set<ZEV::Game>(fresh);
  PresetAllAbTest();
  const auto tests = Tests();
  ServicesController* hub = Services();
  // The same conditions as in Tests(), repeated because abConfig comes from the caller and need
  // not be from that list.
  const bool usable = abConfig && abConfig->TryDate() && !abConfig->ListEventsAB.empty();
  if (abConfig && !usable) engine::Log::Error("AB test has no date or no variant: " + abConfig->KeyName);
  IAnalyticABTestService* store = hub ? hub->ABTest() : nullptr;
  if (!usable || !store) {
    ServiceData()->abVersionName = "null";
    engine::Log::Error("ApplyAbTest found no AB test");
    return;
  }

  // 4-7. The player's variant, the override dates in use (latest first), the player's and the
  // active test's dated records.
  const int32_t value = GuardIndex(*abConfig, store->GetValue(abConfig->KeyName, 0));
  // Only override dates with a configured test count. With tests dated 20230614, 20230707 and
  // 20230717, the dates 20230627, 20230707 and 20230717 shrink to 20230717, 20230707.
  std::vector<int32_t> overrides;
  for (int32_t d : m_OverrideDates)
    if (std::any_of(tests.begin(), tests.end(), [d](const auto& t) { return t->Date() == d; })) overrides.push_back(d);
  std::sort(overrides.begin(), overrides.end(), std::greater<>());
  const ABTestDate cur = abConfig->GetAbTestDate(value);
  // When several tests are marked active, the last in the list is taken.
  std::shared_ptr<ABTestConfig> activeAb;
  for (const auto& t : tests)
    if (t->IsActive) activeAb = t;

  // 8-10. Without an active test there is nothing to override towards.
  int32_t overrideDate = -1;
  if (activeAb) {
    // Index 0 is valid here, as Tests() returns only tests with at least one variant.
    const ABTestDate active = activeAb->GetAbTestDate(0);
    // Has to come before the loop below, which reads back the draw that this call may store.
    CheckSemiOverride(cur, active, *activeAb, overrides);
    std::map<int32_t, bool> apply;
    for (int32_t d : overrides) {
      auto first = std::find_if(tests.begin(), tests.end(), [d](const auto& t) { return t->Date() == d; });
      const bool semi = first != tests.end() && (*first)->isSemiOverride;
      // A test without isSemiOverride applies whatever is stored. For a semi-override test a
      // stored 0 keeps the date from applying, and a missing draw counts as 1.
      apply[d] = !semi || store->GetValue(SEMI_OVERRIDE_KEY + std::to_string(d), 1) == 1;
    }
    cur.IsOverrideResult(active, overrides, apply, overrideDate);
  }

  // 11-12. Results of the finished tests in list order, then the player's own variant.
  for (const auto& t : tests) {
    // Filled by hand without a version, since the player has no variant to name here.
    ABTestDate dated;
    dated.config = t.get();
    dated.date = t->Date();
    if (!dated.IsApplyResult(cur, overrideDate)) continue;
    auto action = m_ResultActions.find(t->GetResultAbTestAction());
    // A test whose handler name is not in the table changes nothing and is not logged.
    if (action != m_ResultActions.end()) action->second(*fresh);
  }
  // Runs after the results so that the player's own variant has the last word on shared fields.
  // The handler gets the index while abVersion below gets the number in the name: for
  // "AB_20230717_v83" at index 0, these are 0 and 83.
  if (cur.IsApplyUpdate(overrideDate)) {
    auto action = m_UpdateActions.find(abConfig->GetUpdateAbTestAction());
    if (action != m_UpdateActions.end()) action->second(*fresh, value);
  }

  // 13-16.
  AddCheatCodeVersionAB(abConfig, value);
  SetServiceVersion(abConfig->ListEventsAB[static_cast<size_t>(value)]);
  fresh->abVersion = cur.version;
  // Raised last, so listeners find the settings, the service record and abVersion complete.
  EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST);
}

void ABTestControllerBase::CheckSemiOverride(const ABTestDate& curTestDate, const ABTestDate& activeDate,
                                             const ABTestConfig& activeAb, const std::vector<int32_t>& dictOverride) {
  ServicesController* hub = Services();
  IAnalyticABTestService* store = hub ? hub->ABTest() : nullptr;
  if (!store) return;
  const std::string date = std::to_string(activeDate.date);
  const std::string key = SEMI_OVERRIDE_KEY + date;
  // A stored draw is final, whether 0 or 1. Without this check every new application would draw
  // again and could switch the player's side.
  if (store->HasValue(key)) return;
  if (std::find(dictOverride.begin(), dictOverride.end(), activeDate.date) == dictOverride.end()) return;
  // isSemiOverride is not consulted, so other tests on an override date get a stored draw too,
  // which ApplyAbTest leaves unread.
  const bool flag = activeAb.CheckSemiOverride(*random);
  store->SetValue(key, flag ? 1 : 0);
  EventParams params;
  // The number after "_v" in new_version is the draw, not a variant's version. A successful draw
  // for 20230717 by a player on version 1 of 20230707 reports "AB_20230717_v1" as new and
  // "AB_20230707_v1" as old.
  params.Set("new_version", "AB_" + date + "_v" + (flag ? "1" : "0"));
  params.Set("old_version", "AB_" + std::to_string(curTestDate.date) + "_v" + std::to_string(curTestDate.version));
  params.Set("levelUpdate", PlayerData()->level);
  hub->PushEvent("Override_AB_" + date, 0, std::move(params));
}

void ABTestControllerBase::AddCheatCodeVersionAB(const std::shared_ptr<ABTestConfig>& abTestConfig, int32_t abValue) {
  CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
  if (!cheat || !abTestConfig) return;
  CheatCode::CheatCodeParam* entry = cheat->GetCheatCodeParam(CHEAT_AB_VERSION);
  // The entry is created once, with no action; later calls find it and replace its action and
  // dropdown, so it follows the test applied last.
  if (!entry) {
    cheat->AddCheatCodeButtonWithDropdown(CHEAT_AB_VERSION, nullptr, {}, 0);
    entry = cheat->GetCheatCodeParam(CHEAT_AB_VERSION);
  }
  engine::Weak<ABTestControllerBase> self(this);
  entry->action = [self, abTestConfig](CheatCode::CheatCodeParam& param) {
    ABTestControllerBase* controller = self.Get();
    if (!controller || !param.dropdownParam) return;
    const int32_t idx = param.dropdownParam->value;
    if (idx < 0 || static_cast<size_t>(idx) >= abTestConfig->ListEventsAB.size()) {
      engine::Log::Warning("AB Test Version: no variant at that position");
      return;
    }
    if (ServicesController* hub = Services()) {
      // Stored before ApplyAbTest is called, because that takes no index and looks the variant up
      // by the test's key.
      hub->DataNormal()->SetInt(abTestConfig->KeyName, idx);
      hub->DataNormal()->Save();
    }
    controller->SetServiceVersion(abTestConfig->ListEventsAB[static_cast<size_t>(idx)]);
    controller->ApplyAbTest(abTestConfig);
  };
  // A new dropdown each time, so its options match the config captured by the action above and
  // positions serve as variant indexes.
  entry->dropdownParam = std::make_shared<CheatCode::DropdownParam>();
  entry->dropdownParam->options = abTestConfig->ListEventsAB;
  entry->dropdownParam->value = GuardIndex(*abTestConfig, abValue);
}

}  // namespace ZEV
