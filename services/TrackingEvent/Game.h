#pragma once
// Base of the events that read the run state, the game-play group or the configuration as well
// as the player record. Each accessor returns the object given to the event, else the one
// registered in Pool at the moment it is asked (the run state is replaced at each A/B application).
#include <string>

#include "services/AnalyticEvent.h"

namespace ZEV {
class Game;
class GameConfig;
class GamePlayGroup;
}  // namespace ZEV

namespace ZEV::TrackingEvent {

class Game : public AnalyticEvent {
public:
  std::string Name() const override { return "GAME"; }

  ZEV::Game* DataGame() const;
  ZEV::GamePlayGroup* DataGamePlay() const;  // null while no group is registered
  ZEV::GameConfig* DataConfig() const;

protected:
  ZEV::Game* m_DataGame = nullptr;
  ZEV::GamePlayGroup* m_DataGamePlay = nullptr;
  ZEV::GameConfig* m_DataConfig = nullptr;
};

}  // namespace ZEV::TrackingEvent
