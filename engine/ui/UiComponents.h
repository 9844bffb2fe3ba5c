#pragma once
// The toolkit components on one node, sorted by role, so the layout, draw and hit-test walks do
// not search the node's components every time. Rebuilt when the node's component list changes;
// the check compares liveness tokens, which stay unique while held, so a component freed and
// another made at the same address is still noticed.
#include <memory>
#include <vector>

#include "engine/kernel/Object.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace engine::ui {

class CanvasGroup;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;
class Mask;

struct UiComponents {
  struct Element {
    Component* owner;
    ILayoutElement* element;
  };
  struct Controller {
    Component* owner;
    ILayoutController* controller;
  };
  std::vector<Element> elements;
  std::vector<Controller> controllers;  // self controllers first
  std::vector<Graphic*> graphics;
  CanvasGroup* group = nullptr;
  LayoutElement* layoutElement = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  Mask* mask = nullptr;
  bool clips = false;  // a Mask or RectMask2D

  // Up to date for the node's current components.
  void Refresh(const Node& node);

private:
  std::vector<std::shared_ptr<ObjectToken>> m_Tokens;
};

}  // namespace engine::ui
