#pragma once
// "user_report_chat": a report was sent with the text of its chosen reason.
#include <string>
#include <utility>

#include "services/TrackingEvent/REACT_MESSAGE.h"

namespace ZEV::TrackingEvent {

class UserReportChat : public REACT_MESSAGE {
public:
  explicit UserReportChat(std::string reason) : reason(std::move(reason)) {}
  std::string Name() const override { return "user_report_chat"; }
  EventParams GetParams() override {
    EventParams params = REACT_MESSAGE::GetParams();
    params.Set("reason", reason);
    return params;
  }

  std::string reason;
};

}  // namespace ZEV::TrackingEvent
