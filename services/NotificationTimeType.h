#pragma once
// The unit of a configured notification's delay. Stored as its number; its name is read too.
#include <array>
#include <string_view>
#include <utility>

#include "engine/io/JsonEnum.h"

namespace ZEV {

enum class NotificationTimeType { Second = 0, Hour = 1, Day = 2 };

}  // namespace ZEV

template <>
struct engine::JsonEnumNames<ZEV::NotificationTimeType> {
  static constexpr auto values = std::to_array<std::pair<ZEV::NotificationTimeType, std::string_view>>(
      {{ZEV::NotificationTimeType::Second, "Second"},
       {ZEV::NotificationTimeType::Hour, "Hour"},
       {ZEV::NotificationTimeType::Day, "Day"}});
};
