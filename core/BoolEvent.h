#pragma once
// The screens' one-bool event (focus gained or lost; the argument says whether Show or Hide
// raised it). Listeners are added in code, as the scene builders wire them.
#include "engine/ui/UiEvent.h"

namespace ZEV {

class BoolEvent : public engine::Event<bool> {};

}  // namespace ZEV
