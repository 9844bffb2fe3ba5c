/*
 * Fixes the companion's id and style at construction, so tracking another companion before
 * GetParams runs doesn't change them.
 */
#include "services/TrackingEvent/GirlFriend.h"

#include "data/Game.h"
#include "data/GirlFriend.h"

namespace ZEV::TrackingEvent {

GirlFriend::GirlFriend() {
  // m_DataGame is still null here, so this reads Pool, where a run state must already be
  // registered.
  ZEV::Game* game = DataGame();
  const ZEV::GirlFriend* tracked = game->trackingGF ? game->trackingGF.get() : game->EmptyGF.get();
  if (!tracked) return;
  botID = tracked->id;
  style = tracked->style;
}

EventParams GirlFriend::GetParams() {
  EventParams params = Game::GetParams();
  params.Set("botID", botID);
  params.Set("style_name", style);
  return params;
}

}  // namespace ZEV::TrackingEvent
