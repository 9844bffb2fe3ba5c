#pragma once
// The reaction and report configuration (assets/config/react_message.json): the emoji set in
// button order, the report reasons with their answers, and the bounds of the chance that a
// companion reacts herself. Look-ups by id give the first entry with that id, or nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "core/ReactMessageData.h"
#include "core/ReportMessageData.h"
#include "engine/io/Json.h"
#include "engine/media/Sprite.h"

namespace ZEV {

class ReactMessageConfig : public BaseConfig {
public:
  float minGfReactPercent = 0;
  float maxGfReactPercent = 0;
  std::vector<ReactMessageData> listReactData;
  std::vector<ReportMessageData> listReportData;

  const ReactMessageData* GetReactData(int32_t id) const;
  // The entry's icon and name; null or nothing without an entry.
  std::shared_ptr<engine::media::Sprite> GetEmojiIcon(int32_t id) const;
  std::optional<std::string> GetReactionName(int32_t id) const;
  const ReportMessageData* GetReportData(int32_t id) const;
  std::optional<std::string> GetReportRes(int32_t id) const;
  std::optional<std::string> GetReportReason(int32_t id) const;
  // True with a chance drawn between the two bounds (percent), each call with a fresh generator.
  bool IsGfReact() const;
  // An entry drawn by the weights gfReactPercent; null when the set is empty.
  const ReactMessageData* GetGfReactData() const;
  // The same two rules with the uniform draws given (tests).
  bool IsGfReact(float r1, float r2) const;

  static const engine::JsonTable<ReactMessageConfig>& JsonTable() {
    static const auto table = engine::JsonTable<ReactMessageConfig>()
                                  .Field("minGfReactPercent", &ReactMessageConfig::minGfReactPercent)
                                  .Field("maxGfReactPercent", &ReactMessageConfig::maxGfReactPercent)
                                  .Field("listReactData", &ReactMessageConfig::listReactData)
                                  .Field("listReportData", &ReactMessageConfig::listReportData);
    return table;
  }
};

}  // namespace ZEV
