/*
 * Builds the overlay's node tree in code and shows or hides it through a single child node. Create
 * fills the weak references, Start connects the buttons, and ShowTextWithCopy activates the child
 * and sets the text. The references are checked at each use, so a destroyed widget is skipped.
 */
#include "core/DebugGroup.h"

#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

DebugGroup* DebugGroup::Create(engine::Scene& scene) {
  engine::ui::Canvas* overlayCanvas = engine::ui::CreateCanvas(scene, "DebugGroup", SORTING_ORDER);
  engine::Node* root = overlayCanvas->GetNode();
  engine::Node* camera = engine::ui::CreateStretchedNode(root, "RenderCamera")->GetNode();
  engine::ui::Image* backdrop = engine::ui::CreateImage(camera, "Backdrop", ScreenLayout::BACKDROP);
  backdrop->GetRectTransform()->Stretch();

  engine::ui::Image* panel = engine::ui::CreateImage(camera, "Panel", ScreenLayout::PANEL);
  panel->GetRectTransform()->Stretch();
  // Offsets are measured from the stretched corners, so the maximum ones are negative to move
  // inwards. The margins are 40 at the sides, 200 below and 120 above, the bottom one leaving a
  // strip for the buttons.
  panel->GetRectTransform()->SetOffsetMin({40, 200});
  panel->GetRectTransform()->SetOffsetMax({-40, -120});
  engine::ui::InputField* field = engine::ui::CreateInputField(panel->GetNode(), "FieldDebugText", "", 30);
  field->GetRectTransform()->Stretch();
  field->GetRectTransform()->SetOffsetMin({20, 20});
  field->GetRectTransform()->SetOffsetMax({-20, -20});
  field->lineType = engine::ui::InputField::LineType::MultiLineNewline;

  engine::ui::Button* copy = ScreenLayout::AddButton(camera, "BtnCopy", "Copy", {0, 0}, {420, 130});
  // Equal minimum and maximum anchors pin the button to one point, so it does not stretch with the
  // canvas. On a canvas 1080 wide the two buttons are anchored at 270 and 810.
  copy->GetRectTransform()->SetAnchors({0.25f, 0}, {0.25f, 0});
  copy->GetRectTransform()->SetAnchoredPosition({0, 100});
  engine::ui::Button* close = ScreenLayout::AddButton(camera, "BtnClose", "Close", {0, 0}, {420, 130});
  close->GetRectTransform()->SetAnchors({0.75f, 0}, {0.75f, 0});
  close->GetRectTransform()->SetAnchoredPosition({0, 100});
  // Only this child is hidden; the root, which carries the group component, is left active.
  camera->SetActive(false);

  auto* group = root->AddComponent<DebugGroup>();
  group->renderCamera = camera;
  group->canvas = overlayCanvas;
  group->btnClose = close;
  group->fieldDebugText = field;
  group->btnCopy = copy;
  return group;
}

void DebugGroup::LocateGroup() { Pool::Set<DebugGroup>(this); }

void DebugGroup::Start() {
  // The listeners hold a weak reference, so a click after the group is destroyed does nothing.
  engine::Weak<DebugGroup> self(this);
  if (engine::ui::Button* close = btnClose.Get())
    close->onClick.AddListener([self] {
      if (engine::Node* camera = self ? self->renderCamera.Get() : nullptr) camera->SetActive(false);
    });
  if (engine::ui::Button* copy = btnCopy.Get())
    copy->onClick.AddListener([self] {
      // Copies what the field holds at the click, including edits made by hand and the added
      // back-quotes.
      if (engine::ui::InputField* field = self ? self->fieldDebugText.Get() : nullptr)
        engine::ui::Clipboard::Current().SetText(field->GetText());
    });
}

void DebugGroup::ShowTextWithCopy(const std::string& text, bool isAddCodeQuote) {
  // The overlay appears even when the field is gone; in that case no text is set.
  if (engine::Node* camera = renderCamera.Get()) camera->SetActive(true);
  engine::ui::InputField* field = fieldDebugText.Get();
  if (!field) return;
  // The quotes are joined with no line break, so {} becomes ```{}```.
  field->SetText(isAddCodeQuote ? std::string(CODE_QUOTE) + text + CODE_QUOTE : text);
}

// Tests the whole parent chain, so an inactive root also counts as not shown.
bool DebugGroup::IsShown() const {
  engine::Node* camera = renderCamera.Get();
  return camera && camera->ActiveInHierarchy();
}

}  // namespace ZEV
