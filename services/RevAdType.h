/*
 * Names the advert kinds whose revenue ServiceData totals separately; INTER_N_REWARD is the sum of
 * INTER and REWARD, so its total overlaps theirs and must not be added to them.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/io/JsonEnum.h"

namespace ZEV {

// The advert view-count families.
enum class RevAdType : int { BANNER = 0, INTER = 1, REWARD = 2, INTER_N_REWARD = 3 };

}  // namespace ZEV

template <>
struct engine::JsonEnumNames<ZEV::RevAdType> {
  static constexpr auto values = std::to_array<std::pair<ZEV::RevAdType, std::string_view>>(
      {{ZEV::RevAdType::BANNER, "BANNER"},
       {ZEV::RevAdType::INTER, "INTER"},
       {ZEV::RevAdType::REWARD, "REWARD"},
       {ZEV::RevAdType::INTER_N_REWARD, "INTER_N_REWARD"}});
};
