#pragma once
// A component that sets sizes and positions in the layout pass, top-down, horizontal first.
// Self controllers (fitters) size their own node and run before the node's other controllers.
namespace engine::ui {

class ILayoutController {
public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  virtual bool IsSelfController() const { return false; }
};

}  // namespace engine::ui
