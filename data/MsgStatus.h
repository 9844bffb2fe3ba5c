#pragma once
// Delivery state of a chat message; stored as its number.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/io/JsonEnum.h"

namespace ZEV {

enum class MsgStatus : int32_t { None = 0, Sending = 1, Sent = 2, Error = 3 };

}  // namespace ZEV

template <>
struct engine::JsonEnumNames<ZEV::MsgStatus> {
  static constexpr auto values = std::to_array<std::pair<ZEV::MsgStatus, std::string_view>>(
      {{ZEV::MsgStatus::None, "None"},
       {ZEV::MsgStatus::Sending, "Sending"},
       {ZEV::MsgStatus::Sent, "Sent"},
       {ZEV::MsgStatus::Error, "Error"}});
};
