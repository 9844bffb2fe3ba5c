#pragma once
// The look of the screens and popups, in one place: plain, light, portrait. Each screen builds its
// own widget tree with these builders (what a designer laid out in the editor), so screens share
// colours, title bars and button shapes. Sizes are canvas units of the 1080x1920 reference.
#include <string>

#include "engine/kernel/Node.h"
#include "engine/media/Color.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ScreenLayout {
public:
  static constexpr engine::Color BACKGROUND = {0.965f, 0.957f, 0.941f, 1};
  static constexpr engine::Color PANEL = {1, 1, 1, 1};
  static constexpr engine::Color ACCENT = {0.294f, 0.478f, 0.420f, 1};
  static constexpr engine::Color INK = {0.133f, 0.133f, 0.133f, 1};
  static constexpr engine::Color MUTED = {0.45f, 0.45f, 0.45f, 1};
  static constexpr engine::Color BACKDROP = {0, 0, 0, 0.55f};
  static constexpr float TITLE_HEIGHT = 180;
  static constexpr int TITLE_FONT = 56;
  static constexpr int BODY_FONT = 42;

  // The pieces of a popup: a backdrop over the whole window, the body in the middle with its title
  // and close button, and the body's free area below the title.
  struct PopupParts {
    engine::Node* blackPanel = nullptr;
    engine::Node* mainPanel = nullptr;
    engine::ui::Text* title = nullptr;
    engine::ui::Button* btnClose = nullptr;
    engine::ui::RectTransform* content = nullptr;
  };

  // A child filling parent, with a canvas group (transitions fade it); the screen's node.
  static engine::ui::RectTransform* MakeScreenNode(engine::Node* parent, std::string name);
  // A full-size background picture behind everything else of node.
  static engine::ui::Image* AddBackground(engine::Node* node, engine::Color color = BACKGROUND);
  // A title bar along the top edge of node.
  static engine::ui::Text* AddTitle(engine::Node* node, std::string text);
  // A rounded-looking accent button of size at pos (from the centre of node).
  static engine::ui::Button* AddButton(engine::Node* node, std::string name, std::string label, engine::Vec2 pos,
                                       engine::Vec2 size = {600, 150});
  // A label of body text, centred, wrapped in a box of size at pos.
  static engine::ui::Text* AddLabel(engine::Node* node, std::string name, std::string text, engine::Vec2 pos,
                                    engine::Vec2 size, int fontSize = BODY_FONT);
  // The "Back" button in the top-left corner of a screen.
  static engine::ui::Button* AddBackButton(engine::Node* node);
  // A text field of size at pos, with a grey hint while empty.
  static engine::ui::InputField* AddInputField(engine::Node* node, std::string name, std::string hint,
                                               engine::Vec2 pos, engine::Vec2 size);
  // Lowers a label's font size one step at a time, down to minSize, until its text fits its
  // rectangle on one line (a title whose text is set at run time).
  static void FitOnOneLine(engine::ui::Text* text, int minSize = BODY_FONT);
  // The popup frame on node (which fills the window): "BlackPanel" swallowing taps, "MainPanel"
  // of bodySize with "Title" and "BtnClose".
  static PopupParts MakePopupFrame(engine::Node* node, std::string title, engine::Vec2 bodySize = {900, 900});
  // A hidden screen node under parent with a background and a title bar, carrying a new T.
  template <typename T>
  static T* CreateScreen(engine::Node* parent, std::string name, std::string title) {
    return MakeHiddenScreen(parent, std::move(name), std::move(title))->template AddComponent<T>();
  }
  static engine::Node* MakeHiddenScreen(engine::Node* parent, std::string name, std::string title);
  // A hidden full-window popup node with the standard frame.
  static engine::Node* MakeHiddenPopup(engine::Node* parent, std::string name, std::string title,
                                       engine::Vec2 bodySize, PopupParts& parts);
};

}  // namespace ZEV
