/*
 * Registers the group in Pool under its exact type, held weakly.
 */
#include "core/NoInternetGroup.h"

#include "core/Pool.h"
#include "home/PopupNoInternet.h"

namespace ZEV {

void NoInternetGroup::LocateGroup() { Pool::Set<NoInternetGroup>(this); }

}  // namespace ZEV
