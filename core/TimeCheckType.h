#pragma once
#include <cstdint>

namespace ZEV {

// How the server time is asked for: never (AllOffline), with failures reported (AllOnline), or
// with every refresh reported as a success (Mix).
enum class TimeCheckType : int32_t { AllOffline = 0, AllOnline = 1, Mix = 2 };

}  // namespace ZEV
