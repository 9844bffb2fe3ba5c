#pragma once
// The core service modules the hub binds: stores, JSON, time formatting and server time.
#include "core/IDataService.h"
#include "core/ITimeServer.h"
#include "core/ITimeService.h"
#include "core/JsonDotNetModule.h"
#include "core/PlayerPrefsModule.h"
#include "core/SecurePlayerPrefsModule.h"
#include "core/SecurePlayerPrefsUtilModule.h"
#include "core/TimeModule.h"
#include "core/TimeServerModule.h"

namespace ZEV {

inline engine::DateTime TimeNowToLocal(ITimeServer& time) { return time.GetTimeNowToLocal(); }

}  // namespace ZEV
