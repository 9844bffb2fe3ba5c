// The developer panel's own commands: logging, time, resets, and the test crashes and errors.
#include <charconv>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "core/CheatCode.h"
#include "core/Controllers.h"
#include "core/IDataService.h"
#include "core/LogViewer.h"
#include "core/ShowFPS.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/platform/PlatformSdks.h"
#include "services/ServicesController.h"

namespace ZEV {

namespace {

// AddPrefSwitch and AddPrefCounter keep a key as a bare pointer in their lambdas, so a key must
// live as long as the panel does, as these constants do.
constexpr const char* ADJUST_SAND_BOX = "ADJUST_SAND_BOX";
constexpr const char* EVENT_COUNT_FULL_AD = "EventCount.show_full_ad";
constexpr const char* EVENT_COUNT_REWARD_AD = "EventCount.show_reward_ad";

// The error a null handle would raise where the platform checks its handles.
class NullReferenceError : public std::logic_error {
public:
  NullReferenceError() : std::logic_error("Object reference not set to an instance of an object") {}
};

float RevAllAd() {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  return hub ? hub->GetRevAllAd() : 0;
}

void MarkRunReset() {
  if (auto* game = Pool::Get<Game>()) game->isDebugReset = true;
}

// A button that flips an integer preference between 0 and 1 and shows it after its label.
void AddPrefSwitch(CheatCode& panel, const std::string& caption, const char* key) {
  // A key that was never stored reads as 0, so the first press writes 1 and the label then ends in
  // 1. Any other stored value, say 5, goes to 0.
  panel.AddCheatCodeButton(caption + std::to_string(engine::Prefs::GetInt(key, 0)), [caption, key](auto& self) {
    const int value = engine::Prefs::GetInt(key, 0) == 0 ? 1 : 0;
    engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
    self.buttonText = caption + std::to_string(value);
  });
}

// One input holding an integer preference; pressing stores the typed whole number.
void AddPrefCounter(CheatCode& panel, const std::string& label, const char* key) {
  panel.AddCheatCodeButtonWithInput(
      label,
      [key](auto& self) {
        int32_t value = 0;
        if (!CheatCode::ReadInput(self, value)) return;
        engine::Prefs::SetInt(key, value);
        engine::Prefs::Save();
      },
      {CheatCode::InputParam{"", std::to_string(engine::Prefs::GetInt(key, 0))}});
}

}  // namespace

void CheatCode::Awake() {
  // Read once here, so a change to settings.json while the program runs does not reach CodeHash
  // until the panel wakes again.
  settingsCodeHash = ReadSettingsCodeHash(engine::Paths::DataDir() / "settings.json");
  AddBuiltInCheatCodes();
}

// Clears every preference, the ones set from this panel included. Save comes before Quit so that
// the deletion is written out first.
void CheatCode::ResetPlayerData() {
  MarkRunReset();
  engine::Prefs::DeleteAll();
  engine::Prefs::Save();
  engine::Application::Quit();
}

// Touches only the PlayerData entry of the given store; the preferences that ResetPlayerData would
// delete stay in place.
void CheatCode::ResetPlayerDataWithoutChangeAb(IDataService& secure) {
  MarkRunReset();
  secure.SetString("PlayerData", "");
  secure.Save();
  engine::Application::Quit();
}

// to_chars ignores the locale and gives the shortest text that reads back as the same float, so
// 2.5f becomes "2.5". It writes no terminator, hence the string built from a range.
std::string CheatCode::FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void CheatCode::Start() {
  AddCheatCodeButtonWithInput(
      SET_REV_ALL_AD,
      [](CheatCodeParam& self) {
        // Looked up at each press rather than captured, so a hub that was absent when the row was
        // added can still be used.
        ServicesController* hub = ::Controllers::Get<ServicesController>();
        float value = 0;
        if (hub && ReadInput(self, value)) hub->SetRevAllAd(value);
      },
      {InputParam{"", FloatText(RevAllAd())}});
}

// Update calls this after Draw has closed its ImGui windows; throwing from the button's action
// instead would skip the matching End and Pop calls.
void CheatCode::RaisePendingException() {
  if (!m_PendingException) return;
  const CheatCodeExceptionType kind = *m_PendingException;
  // Cleared before the throw, so a caller that catches the error does not meet it again on the
  // next pass.
  m_PendingException.reset();
  switch (kind) {
    case CheatCodeExceptionType::Exception: throw std::runtime_error("Cheat Code Exception");
    case CheatCodeExceptionType::OutOfRange: throw std::out_of_range("Index was outside the bounds of the array.");
    case CheatCodeExceptionType::Null: throw NullReferenceError();
  }
}

void CheatCode::AddBuiltInCheatCodes() {
  AddCheatCodeButton(SHOW_LOG_VIEWER, [this](CheatCodeParam&) {
    if (engine::Node* node = gameObject())
      if (auto* viewer = node->GetComponentInChildren<LogViewer>(true)) {
        viewer->GetNode()->SetActive(true);
        viewer->isOpen = true;
      }
    // Runs even when no viewer was found; hiding also gives the UI its events back.
    SetCheatCodeState(ShowCheatCodeState::Hide);
  });
  AddCheatCodeButton("Show FPS", [this](CheatCodeParam& self) {
    engine::Node* node = gameObject();
    auto* fps = node ? node->GetComponentInChildren<ShowFPS>(true) : nullptr;
    if (!fps) return;
    // Read from the node, not from the label, so the switch stays right if other code changed the
    // display.
    const bool on = !fps->GetNode()->ActiveSelf();
    fps->GetNode()->SetActive(on);
    self.buttonText = on ? "Hide FPS" : "Show FPS";
  });
  AddCheatCodeButton("Toggle Debug Log", [](CheatCodeParam& self) {
    // Only a filter at Warning counts as off; with any other filter the press sets Warning, stores
    // 0 and shows "disabled".
    const bool everything = engine::Log::Filter() == engine::LogType::Warning;
    engine::Log::SetFilter(everything ? engine::LogType::Log : engine::LogType::Warning);
    engine::Prefs::SetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, everything ? 1 : 0);
    engine::Prefs::Save();
    self.buttonText = std::string("Debug Log: ") + (everything ? "enabled" : "disabled");
  });
  AddCheatCodeButtonWithInput(
      "Time Scale",
      [](CheatCodeParam& self) {
        float scale = 0;
        if (!ReadInput(self, scale)) return;
        // A negative scale is refused and the field shows NOT_A_NUMBER in its place; 0 and 0.5
        // both go on to SetTimeScale.
        if (scale < 0) {
          self.inputParams.front().value = NOT_A_NUMBER;
          return;
        }
        engine::Time::SetTimeScale(scale);
      },
      {InputParam{"", "2"}});
  AddCheatCodeButton("RESET Player Data!!!!!", [](CheatCodeParam&) { ResetPlayerData(); });
#ifdef SORREL_DEV_TOOLS
  AddCheatCodeButtonWithDropdown(
      FORCE_CRASH,
      [](CheatCodeParam& self) {
        engine::Log::Error("forced crash from the developer panel");
        // Picking an option runs this at once with its index in value: 1 is "Terminate", which
        // goes through the terminate handler, while 0 aborts directly.
        if (self.dropdownParam->value == 1) std::terminate();
        std::abort();
      },
      {"Abort", "Terminate"}, 0);
  AddCheatCodeButtonWithDropdown(
      CREATE_EXCEPTION,
      [this](CheatCodeParam& self) {
        const int32_t kind = self.dropdownParam->value;
        // The index is cast straight to the enum, so the options must stay in the enum's order.
        // Only the request is stored; RaisePendingException throws it later in the same pass.
        if (kind >= 0 && kind <= static_cast<int32_t>(CheatCodeExceptionType::Null))
          m_PendingException = static_cast<CheatCodeExceptionType>(kind);
      },
      {"Exception", "OutOfRange", "Null"}, 0);
#endif
  AddCheatCodeButton("RESET Player Data but same AB test", [](CheatCodeParam&) {
    ServicesController* hub = ::Controllers::Get<ServicesController>();
    // A missing hub and a hub without a store both end in the warning, with no reset and no quit.
    if (IDataService* secure = hub ? hub->DataSecure() : nullptr)
      ResetPlayerDataWithoutChangeAb(*secure);
    else
      engine::Log::Warning("no enciphered store; nothing reset");
  });
  AddPrefSwitch(*this, "Applovin Verbose Log: ", APPLOVIN_VERBOSE_LOGGING);
  AddPrefCounter(*this, "Set count inter ad", EVENT_COUNT_FULL_AD);
  AddPrefCounter(*this, "Set count reward ad", EVENT_COUNT_REWARD_AD);
  AddCheatCodeButton(SHOW_MEDIATION_DEBUGGER, [](CheatCodeParam&) {
    engine::IAdMediationSdk& sdk = engine::PlatformSdks::AdMediation();
    if (sdk.IsInitialized()) sdk.ShowMediationDebugger();
  });
  AddPrefSwitch(*this, "Adjust Sandbox: ", ADJUST_SAND_BOX);
}

}  // namespace ZEV
