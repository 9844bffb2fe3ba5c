#pragma once
// One reply-option button: the option's text with the companion's name filled in, a send or an
// advert mark by what sending it costs, and the colour of its type on the text, the frame and the
// send mark. The owner shows or hides it and listens to btn; Init does neither.
#include <string>

#include "core/_BaseBehaviour.h"
#include "data/ChatStoryOption.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class StoryOption : public _BaseBehaviour {
public:
  static constexpr float HEIGHT = 110;

  // A button under parent named name, hidden, with its label, frame and both marks.
  static StoryOption* Create(engine::Node* parent, std::string name);

  // Shows option: "{girl_name}" and "{user_name}" become gfName; "HS" and "ER" show the advert
  // mark in the HS colour, "SA" the SA colour, "NS" and any other type the NS colour.
  void Init(const ChatStoryOption& option, const std::string& gfName);

  engine::Weak<engine::ui::Text> m_Content;
  engine::Weak<engine::Node> m_SendObj;
  engine::Weak<engine::Node> m_AdObj;
  engine::Weak<engine::ui::Image> m_SendImg;
  engine::Weak<engine::ui::Image> m_Bg;
  engine::Color m_NSColor = engine::Color::Black();
  engine::Color m_SAColor = engine::Color::Black();
  engine::Color m_HSColor = engine::Color::Black();
  engine::Weak<engine::ui::Button> btn;
  ChatStoryOption data;
};

}  // namespace ZEV
