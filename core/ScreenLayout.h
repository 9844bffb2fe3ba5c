#pragma once
// The look of the screens and popups, in one place: plain, light, portrait. Each screen builds its
// own widget tree with these builders (what a designer laid out in the editor), so screens share
// colours, title bars, rounded shapes and drawn icons. Sizes are canvas units of the 1080x1920
// reference.
#include <memory>
#include <string>

#include "engine/kernel/Node.h"
#include "engine/media/Color.h"
#include "engine/ui/Vec2.h"

namespace engine::media {
class Sprite;
}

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
  static constexpr int SMALL_FONT = 34;
  static constexpr engine::Color GOLD = {0.969f, 0.737f, 0.180f, 1};
  static constexpr engine::Color ENERGY = {0.298f, 0.604f, 0.933f, 1};
  static constexpr engine::Color DANGER = {0.851f, 0.314f, 0.263f, 1};
  static constexpr engine::Color SOFT = {0.922f, 0.914f, 0.898f, 1};  // secondary buttons, wells
  static constexpr float CORNER_RADIUS = 44;                           // popups and cards
  static constexpr float BUTTON_RADIUS = 40;
  static constexpr float SPACING = 24;

  // Pictures drawn in code: coin and energy in their own colours, the others white, for tinting.
  enum class Icon { Coin, Energy, Back, Close, Settings, Send };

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
  // A child along the bottom edge of parent, full width and height tall, pivot at its bottom.
  static engine::ui::RectTransform* AddBottomStrip(engine::Node* parent, std::string name, float height);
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

  // The picture of an icon, drawn once and shared.
  static std::shared_ptr<engine::media::Sprite> IconSprite(Icon icon);
  // An image of the icon, size at pos, tinted by color (white keeps a coloured icon as drawn).
  static engine::ui::Image* AddIcon(engine::Node* node, std::string name, Icon icon, engine::Vec2 pos,
                                    engine::Vec2 size, engine::Color color = PANEL);
  // A round button showing an icon in iconColor on fill.
  static engine::ui::Button* AddIconButton(engine::Node* node, std::string name, Icon icon, engine::Vec2 pos,
                                           engine::Vec2 size = {110, 110}, engine::Color fill = SOFT,
                                           engine::Color iconColor = INK);
  // A button of the secondary kind: ink on the soft fill, or white on DANGER when isDanger.
  static engine::ui::Button* AddSecondaryButton(engine::Node* node, std::string name, std::string label,
                                                engine::Vec2 pos, engine::Vec2 size = {600, 150},
                                                bool isDanger = false);
  // The balance bar "TopBar" under node's title bar: a gold panel "PanelGold" on the left and an
  // energy panel "PanelEnergy" on the right, each with its add button "BtnAdd".
  static engine::Node* AddCurrencyBar(engine::Node* node);
};

}  // namespace ZEV
