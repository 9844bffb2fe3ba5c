#pragma once
namespace ZEV {

// A controller singleton. Called once by the bus's controller walk at start-up; the implementer
// registers itself in Controllers under its own type.
class IController {
public:
  virtual ~IController() = default;
  virtual void LocateController() = 0;
};

}  // namespace ZEV
