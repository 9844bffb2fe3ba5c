/*
 * Picks each data source for an event: a pointer set on the event wins, otherwise Pool is asked
 * again on every call, because the fallback isn't stored.
 */
#include "services/TrackingEvent/Game.h"

#include "core/GameConfig.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"

namespace ZEV::TrackingEvent {

ZEV::Game* Game::DataGame() const { return m_DataGame ? m_DataGame : Pool::Get<ZEV::Game>(); }

ZEV::GamePlayGroup* Game::DataGamePlay() const {
  return m_DataGamePlay ? m_DataGamePlay : Pool::Get<ZEV::GamePlayGroup>();
}

ZEV::GameConfig* Game::DataConfig() const { return m_DataConfig ? m_DataConfig : Pool::Get<ZEV::GameConfig>(); }

}  // namespace ZEV::TrackingEvent
