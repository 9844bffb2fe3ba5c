/*
 * Builds widgets by stacking the helpers: CreateNode makes the bare rectangle, CreateImage and
 * CreateText add a graphic to it, and the larger controls start from an image and hang their parts
 * below it. The caller gets the main component and can reach the node through it; the nodes
 * themselves belong to the scene tree.
 */
#include "engine/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder, float matchWidthOrHeight) {
  Node* node = scene.CreateRoot(std::move(name));
  node->SetLayer(UI_LAYER);
  node->AddComponent<RectTransform>();
  auto* scaler = node->AddComponent<CanvasScaler>();
  scaler->matchWidthOrHeight = matchWidthOrHeight;
  auto* canvas = node->AddComponent<Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // Comes last, once the scaler's match value and the sorting order are set.
  canvas->Refresh();
  return canvas;
}

RectTransform* CreateNode(Node* parent, std::string name) {
  Node* node = parent->AddChild(std::move(name));
  return node->AddComponent<RectTransform>();
}

RectTransform* CreateStretchedNode(Node* parent, std::string name) {
  RectTransform* rect = CreateNode(parent, std::move(name));
  rect->Stretch();
  return rect;
}

Image* CreateImage(Node* parent, std::string name, Color color) {
  RectTransform* rect = CreateNode(parent, std::move(name));
  auto* image = rect->GetNode()->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

Text* CreateText(Node* parent, std::string name, std::string text, int fontSize, Color color) {
  RectTransform* rect = CreateNode(parent, std::move(name));
  auto* label = rect->GetNode()->AddComponent<Text>();
  label->SetText(std::move(text));
  label->SetFontSize(fontSize);
  label->SetColor(color);
  return label;
}

// The image and the button share one node, and the label is a child that follows the node's size.
Button* CreateButton(Node* parent, std::string name, std::string label, int fontSize) {
  Image* image = CreateImage(parent, std::move(name));
  auto* button = image->GetNode()->AddComponent<Button>();
  button->SetTargetGraphic(image);
  Text* text = CreateText(image->GetNode(), "Text", std::move(label), fontSize);
  text->GetRectTransform()->Stretch();
  text->SetAlignment(TextAnchor::MiddleCenter);
  // Leaves the image as the graphic that takes the pointer, not the label over it.
  text->raycastTarget = false;
  return button;
}

// The hint and the typed text are two stretched labels with the same alignment, so they occupy the
// same place. Both must exist before they are handed to the field, which is told which is which.
InputField* CreateInputField(Node* parent, std::string name, std::string placeholder, int fontSize) {
  Image* image = CreateImage(parent, std::move(name));
  auto* field = image->GetNode()->AddComponent<InputField>();
  field->SetTargetGraphic(image);
  Text* hint = CreateText(image->GetNode(), "Placeholder", std::move(placeholder), fontSize, {0.5f, 0.5f, 0.5f, 1});
  hint->GetRectTransform()->Stretch();
  hint->SetAlignment(TextAnchor::MiddleLeft);
  hint->raycastTarget = false;
  Text* text = CreateText(image->GetNode(), "Text", "", fontSize);
  text->GetRectTransform()->Stretch();
  text->SetAlignment(TextAnchor::MiddleLeft);
  text->raycastTarget = false;
  field->SetTextComponent(text);
  field->SetPlaceholder(hint);
  return field;
}

// One node serves as both scroller and viewport, so its RectMask2D clips the content to the same
// rectangle that the ScrollRect measures against.
ScrollRect* CreateScrollView(Node* parent, std::string name) {
  Image* image = CreateImage(parent, std::move(name));
  Node* node = image->GetNode();
  node->AddComponent<RectMask2D>();
  auto* scroll = node->AddComponent<ScrollRect>();
  RectTransform* content = CreateNode(node, "Content");
  // Both anchors lie on the top edge, so with a zero size delta the content is as wide as the
  // viewport and has no height yet: in a 300x400 viewport it starts at 300x0. With the pivot at
  // the top, added height extends downwards.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  scroll->SetContent(content);
  scroll->SetViewport(image->GetRectTransform());
  return scroll;
}

ListView* CreateListView(Node* parent, std::string name) {
  ScrollRect* scroll = CreateScrollView(parent, std::move(name));
  auto* list = scroll->GetNode()->AddComponent<ListView>();
  list->SetDirection(ListView::Direction::Vertical);
  return list;
}

}  // namespace engine::ui
