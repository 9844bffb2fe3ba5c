/*
 * Builds the parameters of a picture record, turning its optional texts into analytics values and
 * reading the button name from the run state only when GetParams runs.
 */
#include "services/TrackingEvent/NewImgGenerate.h"

#include "data/Game.h"

namespace ZEV::TrackingEvent {

namespace {

// A missing text goes to the outputs as their null value.
engine::AnalyticsValue TextOrNull(const std::optional<std::string>& text) {
  return text ? engine::AnalyticsValue(*text) : engine::AnalyticsValue();
}

// A missing source equals none of the constants, so it falls through to TextOrNull and becomes the
// null value; an unrecognised source is sent unchanged.
engine::AnalyticsValue ImageStatus(const std::optional<std::string>& source) {
  if (source == ImageInfo::SERVER_GENERATE) return std::string("generate");
  if (source == ImageInfo::SEAART_SEARCH) return std::string("seaart");
  if (source == ImageInfo::SERVER_SEARCH) return std::string("database");
  return TextOrNull(source);
}

}  // namespace

EventParams NewImgGenerate::GetParams() {
  EventParams params = GirlFriend::GetParams();
  params.Set("weight_fit", TextOrNull(imageInfo.similarity));
  params.Set("img_status", ImageStatus(imageInfo.source));
  params.Set("button_name", DataGame()->positionGenImage);
  params.Set("img_id", imageInfo.renderId);
  return params;
}

}  // namespace ZEV::TrackingEvent
