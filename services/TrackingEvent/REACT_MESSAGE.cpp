/*
 * Adds the chat id and the optional reaction to the companion parameters.
 */
#include "services/TrackingEvent/REACT_MESSAGE.h"

#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"

namespace ZEV::TrackingEvent {

EventParams REACT_MESSAGE::GetParams() {
  EventParams params = GirlFriend::GetParams();
  // botID dates from construction but lastChatId is read now, so a message arriving in between
  // changes "chat_id".
  auto companion = DataPlayer()->GetGirlFriend(botID);
  params.Set("chat_id", companion ? companion->lastChatId : int64_t{-1});
  if (!reaction.empty()) params.Set("reaction", reaction);
  return params;
}

}  // namespace ZEV::TrackingEvent
