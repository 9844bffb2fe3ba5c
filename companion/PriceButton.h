#pragma once
// A button that sells something: its label above, its price (a PanelCostView "Cost") below.
#include <string>

#include "engine/ui/Vec2.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace ZEV {

class PanelCostView;

struct PriceButton {
  engine::ui::Button* button = nullptr;
  PanelCostView* cost = nullptr;

  static PriceButton Add(engine::Node* node, std::string name, std::string label, engine::Vec2 pos,
                         engine::Vec2 size = {440, 160});
};

}  // namespace ZEV
