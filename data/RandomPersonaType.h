#pragma once
// The kind of a random-persona request; it travels to the backend as its name.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/io/JsonEnum.h"

namespace ZEV {

enum class RandomPersonaType : int32_t { NewGenerate = 0, ReRandom = 1 };

}  // namespace ZEV

template <>
struct engine::JsonEnumNames<ZEV::RandomPersonaType> {
  static constexpr auto values = std::to_array<std::pair<ZEV::RandomPersonaType, std::string_view>>(
      {{ZEV::RandomPersonaType::NewGenerate, "NewGenerate"}, {ZEV::RandomPersonaType::ReRandom, "ReRandom"}});
};
