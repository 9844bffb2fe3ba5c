#pragma once
// Small builders for widget trees written in code: each makes a child node with a RectTransform
// and the usual components, named as given, and returns the main component.
#include <string>

#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/media/Color.h"

namespace engine::ui {

class Button;
class Canvas;
class Image;
class InputField;
class ListView;
class RectTransform;
class ScrollRect;
class Text;

// The layer of UI nodes: a canvas is on it, and so is everything made under it.
inline constexpr int UI_LAYER = 5;

// A root node on the UI layer with RectTransform, Canvas and a CanvasScaler (1080x1920
// reference, match 0).
Canvas* CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0, float matchWidthOrHeight = 0);
// A child node with only a RectTransform (default 100x100, centred).
RectTransform* CreateNode(Node* parent, std::string name);
// A child filling its parent (anchors 0..1).
RectTransform* CreateStretchedNode(Node* parent, std::string name);
Image* CreateImage(Node* parent, std::string name, Color color = Color::White());
Text* CreateText(Node* parent, std::string name, std::string text, int fontSize = 40, Color color = Color::Black());
// An Image with a Button (tinting the image) and a stretched child "Text" label (no raycast).
Button* CreateButton(Node* parent, std::string name, std::string label, int fontSize = 40);
// A field with children "Placeholder" and "Text".
InputField* CreateInputField(Node* parent, std::string name, std::string placeholder, int fontSize = 40);
// A scroll view: the node (Image + ScrollRect + RectMask2D) is the viewport; child "Content" is
// anchored to its top, stretched across, pivot at the top.
ScrollRect* CreateScrollView(Node* parent, std::string name);
// A scroll view with a vertical ListView on it (ListView::SetDirection turns it).
ListView* CreateListView(Node* parent, std::string name);

}  // namespace engine::ui
