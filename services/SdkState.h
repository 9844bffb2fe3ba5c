#pragma once
namespace ZEV {

// Where the set-up of an outside SDK stands.
enum class SdkState : int { NotInit = 0, Initializing = 1, Initialized = 2, FailInit = 3 };

}  // namespace ZEV
