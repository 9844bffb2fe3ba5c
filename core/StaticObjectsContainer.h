#pragma once
// Marks where the persistent controllers sit: the bus walks the children and grandchildren of
// staticControllersParent before its own, and keeps this container's node across scene loads.
#include "engine/kernel/Component.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class StaticObjectsContainer : public engine::Component {
public:
  engine::Weak<engine::Node> staticControllersParent;
};

}  // namespace ZEV
