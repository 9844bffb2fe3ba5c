#pragma once
// "count_edit_name": Editing of a creation screen's name field ended.
#include <string>

#include "services/TrackingEvent/GirlFriend.h"

namespace ZEV::TrackingEvent {

class CountEditName : public GirlFriend {
public:
  std::string Name() const override { return "count_edit_name"; }
};

}  // namespace ZEV::TrackingEvent
