#pragma once
// What a component tells the layout about its node's size. A negative value means "no opinion".
// The layout pass calls the Calculate hooks bottom-up (children first), horizontal before
// vertical, so a height may depend on the width just set.
namespace engine::ui {

class ILayoutElement {
public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  // Among the elements on one node, the highest priority with an opinion wins.
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine::ui
