#pragma once
namespace ZEV {

// A group of the scene. Called once by the bus's group search at start-up; the implementer
// registers itself (and, for screen and popup groups, its members) in Pool.
class IGroup {
public:
  virtual ~IGroup() = default;
  virtual void LocateGroup() = 0;
};

}  // namespace ZEV
