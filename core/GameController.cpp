/*
 * Turns navigation events into the current game state and counts level starts. A start-screen
 * event sets the state, stamps the start time and then runs the level report, which updates the
 * player record, pushes analytics events and asks for a save. The two level lists filled at start
 * decide which levels also get an event carrying their number. Game state, player record and
 * services hub are looked up on each use, and a missing one skips only the work that depends on
 * it.
 */
#include "core/GameController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chat/ScreenChat.h"
#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "companion/ScreenResultMulti.h"
#include "companion/ScreenResultOne.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "home/ScreenShop.h"
#include "home/ScreenStart.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/PlayLevel.h"
#include "services/TrackingEvent/PlayLevelFirstTime.h"

namespace ZEV {

namespace {

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The pattern must contain "{0}": without it find gives npos and replace throws std::out_of_range.
// Only the first placeholder is filled, so "play_level_{0}" with level 12 becomes "play_level_12".
std::string WithLevel(const std::string& pattern, int32_t level) {
  std::string name = pattern;
  name.replace(name.find("{0}"), 3, std::to_string(level));
  return name;
}

}  // namespace

void GameController::LocateController() { ::Controllers::Add<GameController>(this); }

bool GameController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

// A desktop has one pointer, so there is no second touch to turn off.
void GameController::BehaviourAwake() {}

void GameController::BehaviourStart() {
  ServicesController* hub = Services();
  if (!hub) {
    engine::Log::Warning("GameController: no services hub; level lists stay empty");
    return;
  }
  if (hub->config && hub->config->adjustEventConfig) {
    for (int level : hub->config->adjustEventConfig->GetListPlayLevel()) m_ListLevelAdjust.push_back(level);
    for (int level : hub->config->adjustEventConfig->GetListPlayLevelFirstTime())
      m_ListLevelFirstTimeAdjust.push_back(level);
  }
  hub->onPushEvent = [](const std::string&) {};
}

void GameController::OnEventRaise(std::string_view gameEvent, const EventParam&) {
  namespace GP = EventList::GamePlay;
  GamePlayGroup* gamePlay = GamePlay();
  UIGroup* ui = UI();
  // A missing UI still records a state, a null screen; a missing GamePlayGroup drops the change,
  // but the other work of the event goes on.
  auto setState = [&](ScreenUI* screen) {
    if (gamePlay) gamePlay->SetGameState(screen);
  };
  if (gameEvent == GP::START_SCREEN) {
    setState(ui ? ui->ScreenStart() : nullptr);
    OnNewGame();
  } else if (gameEvent == GP::CHAT_SCREEN) {
    setState(ui ? ui->ScreenChat() : nullptr);
  } else if (gameEvent == GP::GALLERY) {
    setState(ui ? ui->ScreenGallery() : nullptr);
  } else if (gameEvent == GP::GENERATED_ONE) {
    setState(ui ? ui->ScreenResultOne() : nullptr);
  } else if (gameEvent == GP::GENERATED_MULTI) {
    setState(ui ? ui->ScreenResultMulti() : nullptr);
  } else if (gameEvent == GP::SHOP_SCREEN) {
    setState(ui ? ui->ScreenShop() : nullptr);
  } else if (gameEvent == GP::NEW_GIRL_FRIEND) {
    if (gamePlay) gamePlay->SetGameStateNewGF();
  } else if (gameEvent == GP::GIRL_FRIEND_CREATED) {
    if (PlayerSecret* player = PlayerData()) player->isShowRewardNewSlot = false;
  }
}

void GameController::OnNewGame() {
  if (ZEV::Game* game = Game()) game->SetTimeStartLevel();
  PushPlayLevelEvent();
}

// Compares the level with the power of ten of its own length: 300 has three digits, so the power
// is 100 and the remainder 0, while 310 leaves 10. Each level from 1 to 9 counts as round, its
// power being 1. For a negative level the minus sign adds one to the length, the power exceeds the
// number and the result is false.
bool GameController::IsRoundLevel(int32_t level) {
  const auto digits = static_cast<float>(std::to_string(level).size());
  const auto power = static_cast<int64_t>(std::floor(std::pow(10.0f, digits - 1)));
  return power > 0 && level % power == 0;
}

void GameController::PushPlayLevelEvent() {
  PlayerSecret* player = PlayerData();
  if (!player) return;
  ServicesController* hub = Services();
  const int32_t level = player->level;
  player->countPlayLevel += 1;
  player->levelTracking = level;
  // levelFirstTime holds the level of the previous start, so this branch runs whenever the level
  // differs from it. Moving from 4 to 5 sets countPlayLevel to 1, and starting 5 again makes it 2.
  // The counters change even without a hub; only the reporting needs one.
  if (level != player->levelFirstTime) {
    player->levelFirstTime = level;
    player->countPlayLevel = 1;
    player->sessionStartLevel = player->session;
    if (hub) {
      TrackingEvent::PlayLevelFirstTime firstTime;
      hub->PushEvent(firstTime);
      if (Contains(m_ListLevelFirstTimeAdjust, level))
        hub->PushEvent(WithLevel("play_level_first_time_{0}", level), 1, {});
      hub->SetUserProperty("Level", std::to_string(level));
    }
  }
  if (hub) {
    TrackingEvent::PlayLevel playLevel;
    hub->PushEvent(playLevel);
    // A level that is both round and listed still gives one numbered event. The first-time event
    // above goes by its list alone, so level 20 needs a list entry there but not here.
    if (IsRoundLevel(level) || Contains(m_ListLevelAdjust, level))
      hub->PushEvent(WithLevel("play_level_{0}", level), 1, {});
  }
  // Raised last so that the save covers the counters changed above.
  EventController::RaiseEvent(EventList::SAVE_DATA);
}

}  // namespace ZEV
