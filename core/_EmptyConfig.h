#pragma once
// Starting point for a new configuration asset; takes no part in the application's behaviour.
#include <cstdint>

#include "engine/kernel/Object.h"

namespace ZEV {

class _EmptyConfig : public engine::Object {
public:
  int32_t configData = 0;
};

}  // namespace ZEV
