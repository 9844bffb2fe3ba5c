#pragma once
// A story of story mode. Each companion owns its own copy (Clone), so its progress
// (lastOptionId) is its own.
#include <cstdint>
#include <string>

#include "engine/io/Json.h"

namespace ZEV {

class StoryGF {
public:
  int32_t id = 0;
  std::string name;
  std::string introduce;  // opening narration with "{girl_name}" and "{user_name}"
  int32_t lastOptionId = -1;  // below 0: not started, the introduction shows first

  // introduce with every "{girl_name}" and every "{user_name}" replaced by name.
  std::string IntroduceWithName(const std::string& companionName) const;
  StoryGF Clone() const;

  static const engine::JsonTable<StoryGF>& JsonTable();
};

}  // namespace ZEV
