#pragma once
// The debug text overlay: a long text (JSON, mostly) in an editable field with Copy and Close,
// on its own canvas above everything. The overlay's camera object being active is what shows it.
// Developer views of the backend client and the companion profile use it.
#include <string>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
class Canvas;
class InputField;
}  // namespace engine::ui

namespace ZEV {

class DebugGroup : public _BaseBehaviour, public IGroup {
public:
  static constexpr const char* CODE_QUOTE = "```";
  static constexpr int SORTING_ORDER = 1000;

  // The overlay as a root canvas of the scene, hidden.
  static DebugGroup* Create(engine::Scene& scene);

  // Registers the group as DebugGroup.
  void LocateGroup() override;
  // Shows the overlay with the text, between three back-quotes before and after when asked.
  void ShowTextWithCopy(const std::string& text, bool isAddCodeQuote);
  bool IsShown() const;

  engine::Weak<engine::Node> renderCamera;
  engine::Weak<engine::ui::Canvas> canvas;
  engine::Weak<engine::ui::Button> btnClose;
  engine::Weak<engine::ui::InputField> fieldDebugText;
  engine::Weak<engine::ui::Button> btnCopy;

protected:
  void Start() override;
};

}  // namespace ZEV
