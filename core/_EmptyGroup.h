#pragma once
// Starting point for a new group; takes no part in the application's behaviour.
#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace engine {
class Node;
}

namespace ZEV {

class _EmptyGroup : public _BaseBehaviour, public IGroup {
public:
  void LocateGroup() override { Pool::Set<_EmptyGroup>(this); }

  engine::Weak<engine::Node> emptyObject;
  engine::Weak<engine::Node> emptyTransform;
};

}  // namespace ZEV
