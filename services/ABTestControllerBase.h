#pragma once
// The frame shared by the two A/B controllers. At its start (after every awake, so the hub has
// already drawn the variants) the active controller picks the player's test: the one the developer
// forced ("ForceSetAB" in the enciphered store), else the last configured test with a stored
// variant. Applying a test registers a fresh run state, then runs, in this order, the result
// handlers of the finished tests and the update handler of the player's own variant, so later
// assignments win; override dates move players of older tests onto the results up to that date
// (for a semi-override test only a drawn share, drawn once and kept under "Override." + date).
// Every application ends with "GamePlay.APPLY_AB_TEST". Two developer entries, "AB Test Config"
// and "AB Test Version", force another test or variant and apply it again.
//
// A subclass gives its override dates and its handler tables, and registers under its own type.
// Main thread only; everything runs inside BehaviourStart or a developer pick.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/IController.h"
#include "core/IEventAwake.h"
#include "core/IEventListener.h"
#include "core/IEventStart.h"
#include "core/_BaseBehaviour.h"
#include "services/ABTestRandom.h"

namespace ZEV {

class ABTestConfig;
class ABTestDate;

class ABTestControllerBase : public _BaseBehaviour,
                             public IController,
                             public IEventListener,
                             public IEventAwake,
                             public IEventStart {
public:
  static constexpr const char* SEMI_OVERRIDE_KEY = "Override.";
  static constexpr const char* FORCE_SET_AB_KEY = "ForceSetAB";
  static constexpr const char* NO_FORCE_SET = "No Force Set";
  static constexpr const char* CHEAT_AB_CONFIG = "AB Test Config";
  static constexpr const char* CHEAT_AB_VERSION = "AB Test Version";

  // Result handlers take no argument; update handlers take the player's variant index.
  using ResultAction = std::function<void(ZEV::Game&)>;
  using UpdateAction = std::function<void(ZEV::Game&, int32_t)>;

  void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
  bool IsActive() override;
  void BehaviourAwake() override;
  void BehaviourStart() override;

  // Replaces the run state and fills it for abConfig as the player's test; null (or a test without
  // a date or variants) registers the default run state only (logged) and raises nothing.
  void ApplyAbTest(const std::shared_ptr<ABTestConfig>& abConfig);
  // The first step of every application and of the no-test path.
  void PresetAllAbTest();
  // The one semi-override draw for the active test's date, when that date is an override date.
  void CheckSemiOverride(const ABTestDate& curTestDate, const ABTestDate& activeDate, const ABTestConfig& activeAb,
                         const std::vector<int32_t>& dictOverride);
  void AddCheatCodeVersionAB(const std::shared_ptr<ABTestConfig>& abTestConfig, int32_t abValue);

  const std::vector<int32_t>& OverrideDates() const { return m_OverrideDates; }
  bool HasResultAction(const std::string& name) const { return m_ResultActions.count(name) > 0; }
  bool HasUpdateAction(const std::string& name) const { return m_UpdateActions.count(name) > 0; }

  // The semi-override draws take their numbers here; tests script them.
  std::shared_ptr<ABTestRandom> random = std::make_shared<ABTestRandom>();

protected:
  ABTestControllerBase(std::vector<int32_t> overrideDates, std::map<std::string, ResultAction> resultActions,
                       std::map<std::string, UpdateAction> updateActions);

private:
  // The configured tests for this platform that can be ordered and indexed: dated and with at
  // least one variant (others are skipped, logged when logSkipped).
  std::vector<std::shared_ptr<ABTestConfig>> Tests(bool logSkipped = false);
  // value when it indexes a variant, else DefaultValue modulo the count (0 when negative), logged.
  static int32_t GuardIndex(const ABTestConfig& config, int32_t value);
  // abVersionName and abVersion of the services record for that variant.
  void SetServiceVersion(const std::string& variantName);

  const std::vector<int32_t> m_OverrideDates;
  const std::map<std::string, ResultAction> m_ResultActions;
  const std::map<std::string, UpdateAction> m_UpdateActions;
};

}  // namespace ZEV
