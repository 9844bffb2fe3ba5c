#pragma once
// An analytics event's parameters as the game builds them (name to value, in insertion order).
#include "engine/platform/AnalyticsParams.h"

namespace ZEV {

using EventParams = engine::AnalyticsParams;

}  // namespace ZEV
