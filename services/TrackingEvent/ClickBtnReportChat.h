#pragma once
// "click_btn_report_chat": The reaction bar's report button opened the report popup.
#include <string>

#include "services/TrackingEvent/REACT_MESSAGE.h"

namespace ZEV::TrackingEvent {

class ClickBtnReportChat : public REACT_MESSAGE {
public:
  std::string Name() const override { return "click_btn_report_chat"; }
};

}  // namespace ZEV::TrackingEvent
