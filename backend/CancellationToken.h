#pragma once
// The backend client's requests take the engine's cancellation token.
#include "engine/async/CancellationToken.h"

namespace ZEV {

using CancellationToken = engine::CancellationToken;

}  // namespace ZEV
