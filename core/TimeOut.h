#pragma once
#include <cstdint>

namespace ZEV {

// Request time-outs in seconds.
struct TimeOut {
  static constexpr int32_t CHAT = 20;
  static constexpr int32_t GEN_IMG = 25;
  static constexpr int32_t SEARCH_IMG = 10;
};

}  // namespace ZEV
