#pragma once
namespace ZEV {

// Common base of the bus's lifecycle interfaces. Asked before every forwarded call and when the
// lists are built; an implementer answers with the active flag of its own node. A component that
// implements several event interfaces defines IsActive once and it answers for all of them (the
// bases are not virtual: the call stays a plain slot on the bus's hot path).
class IEventBehaviour {
public:
  virtual ~IEventBehaviour() = default;
  virtual bool IsActive() = 0;
};

}  // namespace ZEV
