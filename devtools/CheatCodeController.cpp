/*
 * Fills the shared developer panel with this game's commands and listens to its opening and state
 * changes. The callbacks that work on the player, the run state or the services hub look them up
 * when pressed and check for null, rather than keep pointers from start. Resets and server choices
 * go through helpers that clear stored data before the run ends. Labels are set when a button is
 * added, and toggles rewrite their own label through the callback's parameter.
 */
#include "devtools/CheatCodeController.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/CheatCode.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/LogViewer.h"
#include "core/ShowFPS.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "backend/API.h"
#include "backend/NetworkGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/SqliteHelper.h"
#include "data/PlayerSecret.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"
#include "engine/ui/UiSystem.h"
#include "engine/kernel/Node.h"
#include "services/ServiceData.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/OpenCheat.h"
#include "services/TrackingEvent/UnlockCheat.h"

namespace ZEV {

void CheatCodeController::LocateController() { ::Controllers::Add<CheatCodeController>(this); }

bool CheatCodeController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void CheatCodeController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

bool CheatCodeController::ParseLevel(const std::string& text, int32_t& level) { return CheatCode::ParseNumber(text, level); }

std::string CheatCodeController::FloatText(float value) { return CheatCode::FloatText(value); }

std::string CheatCodeController::Trim(const std::string& text) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  // Blank text must return here: substr() throws when its start is npos.
  if (b == std::string::npos) return "";
  return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

void CheatCodeController::OnLevelKey(engine::ui::Key key) {
  auto* player = Pool::Get<PlayerSecret>();
  if (!player) return;
  int32_t d = 0;
  if (key == engine::ui::Key::Right) {
    auto* play = Pool::Get<GamePlayGroup>();
    // Only the right arrow looks at the win state; the left one works without a GamePlayGroup.
    if (play && play->IsWin()) return;
    d = 1;
  } else if (key == engine::ui::Key::Left) {
    d = -1;
  } else {
    return;
  }
  // At level 1 the left arrow gives max(1, 0) = 1. Only the field changes here; no event is
  // raised.
  player->level = std::max(1, player->level + d);
}

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The resets end the run; the database goes with the data it belongs to.
void ResetEverything() {
  // The database is deleted before the player reset, since that call ends the run and nothing
  // placed after it can be relied on.
  SqliteHelper::DeleteDatabase();
  CheatCode::ResetPlayerData();
}

void ResetKeepingAb() {
  ServicesController* hub = ::Controllers::Get<ServicesController>();
  IDataService* secure = hub ? hub->DataSecure() : nullptr;
  // The check stands before the delete, so without a hub or store both the database and the player
  // data stay as they were.
  if (!secure) {
    engine::Log::Warning("no enciphered store; nothing reset");
    return;
  }
  SqliteHelper::DeleteDatabase();
  CheatCode::ResetPlayerDataWithoutChangeAb(*secure);
}

// Every preference goes; the server choice and full logging are what the next start finds.
void StoreServerChoiceAndQuit(const std::string& key, const std::function<void()>& write) {
  // The order matters: DeleteAll() after write() would wipe the new choice as well, and Save() has
  // to follow both values and precede Quit().
  engine::Prefs::DeleteAll();
  write();
  engine::Prefs::SetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, 1);
  engine::Prefs::Save();
  engine::Log::Info(key + " stored; it applies at the next start" +
                    (CheatCodeController::serverFromCommandLine ? " without --server (--server wins)" : ""));
  engine::Application::Quit();
}

}  // namespace

bool CheatCodeController::SetServerAddress(const std::string& text) {
  const std::string address = Trim(text);
  // Blank input skips the host check and is stored as an empty address, so it too clears the
  // preferences and quits. Other text that is no host returns false before anything is touched.
  if (!address.empty() && !engine::Url::IsValidHost(address)) return false;
  // The lambda borrows address by reference, which holds because write() runs before
  // StoreServerChoiceAndQuit returns.
  StoreServerChoiceAndQuit(API::KEY_CHEAT_SERVER_ADDRESS,
                           [&] { engine::Prefs::SetString(API::KEY_CHEAT_SERVER_ADDRESS, address); });
  return true;
}

void CheatCodeController::BehaviourStart() {
  CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
  // The panel must already be registered with ModuleController. Without it this return skips the
  // commands, the arrow keys and both panel listeners.
  if (!cheat) return;
  cheat->positionActivate = CheatCode::BotLeft | CheatCode::BotRight;
  // The panel, ShowFPS and the log viewer get the same offset; change the three values together to
  // keep them in line.
  cheat->topOffset = 0.2f;
  ShowFPS::topOffset = 0.2f;
  if (engine::Node* node = cheat->gameObject())
    if (auto* viewer = node->GetComponentInChildren<LogViewer>(true)) viewer->topOffset = 0.2f;

  // Keys a focused field leaves unused; a text field keeps its arrows.
  if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->Events().onUnhandledKey.AddListener(&OnLevelKey);

  cheat->AddCheatCodeButton("RESET Player Data!!!!!", [](CheatCode::CheatCodeParam&) { ResetEverything(); });
  cheat->AddCheatCodeButton("RESET Player Data but same AB test", [](CheatCode::CheatCodeParam&) { ResetKeepingAb(); });
  // Used only for the text first shown in the level input; the callback fetches the player itself.
  const auto* player = Pool::Get<PlayerSecret>();
  cheat->AddCheatCodeButtonWithInput(
      "Set Level",
      [](CheatCode::CheatCodeParam& self) {
        auto* p = Pool::Get<PlayerSecret>();
        // ReadInput writes straight into the player's level, and START_SCREEN is raised only when
        // it reports success.
        if (!p || !CheatCode::ReadInput(self, p->level)) return;
        EventController::RaiseEvent(EventList::GamePlay::START_SCREEN);
      },
      {CheatCode::InputParam{"", std::to_string(player ? player->level : 1)}});
  cheat->AddCheatCodeButton("Toggle Seaart Cheater", [](CheatCode::CheatCodeParam& self) {
    auto* game = Pool::Get<ZEV::Game>();
    if (!game) return;
    game->isCheatSeaart = !game->isCheatSeaart;
    self.buttonText = std::string("Seaart Cheater: ") + TrueFalse(game->isCheatSeaart);
  });
  cheat->AddCheatCodeButton("Toggle NoAds", [](CheatCode::CheatCodeParam& self) {
    ServicesController* hub = ::Controllers::Get<ServicesController>();
    ZEV::ServiceData* data = hub ? hub->GetServiceData() : nullptr;
    if (!data) return;
    // The hub is asked for the opposite of the current flag, then isNoAds is read back. The reward
    // flag and the label thus follow what the hub left in the data, not what was asked for.
    hub->ActiveNoAds(!data->isNoAds);
    data->isNoAdsReward = data->isNoAds;
    self.buttonText = std::string("NoAds: ") + TrueFalse(data->isNoAds);
  });
  const auto names = API::LIST_SERVER_NAME();
  cheat->AddCheatCodeButtonWithDropdown(
      "Set Server",
      [](CheatCode::CheatCodeParam& self) {
        // The position in the name list is what gets stored, while the name finds the two
        // addresses set for the rest of this run. Reordering the list changes which entry a stored
        // number preselects.
        const int32_t index = self.dropdownParam->value;
        const std::string& name = self.dropdownParam->selected();
        if (name.empty()) return;
        API::BASE() = API::Find(API::DICT_SERVER(), name);
        API::BASE_IMAGE() = API::Find(API::DICT_IMAGE_SERVER(), name);
        if (auto* game = Pool::Get<ZEV::Game>()) game->isDebugReset = true;
        StoreServerChoiceAndQuit(API::KEY_CHEAT_SERVER, [index] { engine::Prefs::SetInt(API::KEY_CHEAT_SERVER, index); });
      },
      names, engine::Prefs::GetInt(API::KEY_CHEAT_SERVER, 0));
  cheat->AddCheatCodeButtonWithInput(
      "Set Server Address",
      [](CheatCode::CheatCodeParam& self) {
        if (self.inputParams.empty()) return;
        // A refusal is shown by overwriting the typed text with the message; on success the run is
        // already quitting.
        if (!SetServerAddress(self.inputParams.front().value)) self.inputParams.front().value = NOT_A_HOST;
      },
      {CheatCode::InputParam{"", ""}});
  cheat->AddCheatCodeButton("Show Request Header", [](CheatCode::CheatCodeParam&) {
    if (auto* network = Pool::Get<NetworkGroup>()) network->ShowDebugRequestHeader();
  });
  cheat->AddCheatCodeButton("Set is debug true", [](CheatCode::CheatCodeParam&) {
    // Only the preference is written; nothing in this callback switches logging for the current
    // run.
    engine::Prefs::SetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, 1);
    engine::Prefs::Save();
  });

  cheat->AddCheatCodeButton("Fast Cheat Last Rev Ecpm", [](CheatCode::CheatCodeParam& self) {
    auto* game = Pool::Get<ZEV::Game>();
    if (!game) return;
    game->isRevInterCheat = true;
    // Any value but 100 becomes 100: after 35 was typed in through "Set Last Rev Inter", the first
    // press gives 100 (High) and the next gives 0 (Low).
    game->lastRevInterCheat = game->lastRevInterCheat == 100 ? 0 : 100;
    self.buttonText = std::string("Fast Cheat Last Rev Ecpm: ") + (game->lastRevInterCheat == 100 ? "High" : "Low");
  });
  // Runs at each opening, so the "Game" entry is built from the run state that Pool holds at that
  // moment.
  cheat->onCheatCodeOpen.AddListener([] {
    CheatCode* panel = _ZEVModules::ModuleController::cheatCode.Get();
    auto game = Pool::GetShared<ZEV::Game>();
    if (!panel || !game) return;
    panel->AddCheatCodeFromObject("Game", game, [] { EventController::RaiseEvent(EventList::GamePlay::APPLY_AB_TEST); });
  });
  cheat->onCheatCodeStateChange.AddListener([] {
    CheatCode* panel = _ZEVModules::ModuleController::cheatCode.Get();
    ServicesController* hub = ::Controllers::Get<ServicesController>();
    if (!panel || !hub) return;
    // Two states are reported, the password prompt and the unlocked list; a change to another
    // state pushes nothing.
    if (panel->showCheatCodeState() == CheatCode::ShowCheatCodeState::ShowPasswordInput) {
      TrackingEvent::OpenCheat evt;
      hub->PushEvent(evt);
    } else if (panel->showCheatCodeState() == CheatCode::ShowCheatCodeState::ShowCheatCode) {
      TrackingEvent::UnlockCheat evt;
      hub->PushEvent(evt);
    }
  });
  // Read once for the starting labels and input text, which fall back to False and 0 without a run
  // state. The callbacks use their own lookup.
  const auto* game = Pool::Get<ZEV::Game>();
  cheat->AddCheatCodeButton(std::string("Toggle Last Rev Inter Cheat: ") + TrueFalse(game && game->isRevInterCheat),
                            [](CheatCode::CheatCodeParam& self) {
                              auto* g = Pool::Get<ZEV::Game>();
                              if (!g) return;
                              g->isRevInterCheat = !g->isRevInterCheat;
                              self.buttonText = std::string("Toggle Last Rev Inter Cheat: ") + TrueFalse(g->isRevInterCheat);
                            });
  cheat->AddCheatCodeButtonWithInput(
      "Set Last Rev Inter",
      [](CheatCode::CheatCodeParam& self) {
        // The result of ReadInput is not needed, as no later step depends on it.
        if (auto* g = Pool::Get<ZEV::Game>()) CheatCode::ReadInput(self, g->lastRevInterCheat);
      },
      {CheatCode::InputParam{"", FloatText(game ? game->lastRevInterCheat : 0)}});
  // The button is a readout: a press asks LastRevInter() again and puts the answer in the label.
  cheat->AddCheatCodeButton("Current Last Rev Inter " + FloatText(game ? game->LastRevInter() : 0),
                            [](CheatCode::CheatCodeParam& self) {
                              if (auto* g = Pool::Get<ZEV::Game>()) self.buttonText = "Current Last Rev Inter " + FloatText(g->LastRevInter());
                            });
#ifdef SORREL_DEV_TOOLS
  cheat->AddCheatCodeButton("Test Crash", [](CheatCode::CheatCodeParam&) {
    // Logged before abort(), which ends the process without running destructors or returning here.
    engine::Log::Error("test crash from the developer panel");
    std::abort();
  });
#endif
}

}  // namespace ZEV
