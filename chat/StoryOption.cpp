/*
 * Builds a reply button once and afterwards only repaints it. Create lays out the panel, frame,
 * label and marks, stores handles to them with the three type colours, and returns the button
 * hidden. Init then copies an option into data and sets the text, marks and colours from it.
 * Because Init sets both marks and the colour on each call, one button can be reused for option
 * after option.
 */
#include "chat/StoryOption.h"

#include "backend/ChatData.h"
#include "chat/ChatIcons.h"
#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

namespace {

constexpr engine::Color NS_COLOR = ScreenLayout::ACCENT;
constexpr engine::Color SA_COLOR = {0.800f, 0.502f, 0.106f, 1};
constexpr engine::Color HS_COLOR = {0.533f, 0.318f, 0.725f, 1};
constexpr float MARK_SIZE = 56;

// Pins the mark to the middle of the parent's right edge, 30 units in. The returned node is for
// showing and hiding, the image handed back through the pointer for colouring. Both marks share
// this spot, so only one should be visible at a time.
engine::Node* Mark(engine::Node* parent, const char* name, ChatIcons::Kind kind, engine::ui::Image** image) {
  *image = engine::ui::CreateImage(parent, name);
  engine::ui::RectTransform* rect = (*image)->GetRectTransform();
  rect->SetAnchors({1, 0.5f}, {1, 0.5f});
  rect->SetPivot({1, 0.5f});
  rect->SetAnchoredPosition({-30, 0});
  rect->SetSizeDelta({MARK_SIZE, MARK_SIZE});
  (*image)->SetSprite(ChatIcons::Sprite(kind));
  (*image)->raycastTarget = false;
  return (*image)->GetNode();
}

}  // namespace

StoryOption* StoryOption::Create(engine::Node* parent, std::string name) {
  // The white panel takes the taps; the frame over it carries the type's colour.
  engine::ui::Image* panel = engine::ui::CreateImage(parent, std::move(name), ScreenLayout::PANEL);
  engine::Node* node = panel->GetNode();
  // Zero width leaves the width to the parent's layout group; the layout element below reports the
  // height to it.
  panel->GetRectTransform()->SetSizeDelta({0, HEIGHT});
  auto* element = node->AddComponent<engine::ui::LayoutElement>();
  element->SetMinHeight(HEIGHT);
  element->SetPreferredHeight(HEIGHT);
  auto* button = node->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(panel);

  engine::ui::Image* frame = engine::ui::CreateImage(node, "Bg");
  frame->GetRectTransform()->Stretch();
  frame->SetSprite(ChatIcons::Sprite(ChatIcons::Kind::Frame));
  frame->type = engine::ui::Image::Type::Sliced;
  frame->raycastTarget = false;

  engine::ui::Text* label = engine::ui::CreateText(node, "Content", "", ScreenLayout::BODY_FONT);
  label->GetRectTransform()->Stretch();
  label->GetRectTransform()->SetOffsetMin({36, 0});
  // The right inset is 36 + 56 + 24 = 116. The mark covers 30 to 86 from that edge, so long text
  // stops 30 units short of it.
  label->GetRectTransform()->SetOffsetMax({-(36 + MARK_SIZE + 24), 0});
  label->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  label->raycastTarget = false;

  auto* option = node->AddComponent<StoryOption>();
  engine::ui::Image* send = nullptr;
  engine::ui::Image* advert = nullptr;
  option->m_SendObj = Mark(node, "SendIcon", ChatIcons::Kind::Send, &send);
  option->m_AdObj = Mark(node, "AdIcon", ChatIcons::Kind::Advert, &advert);
  // Coloured once here because Init tints only the send mark, and the advert mark appears only for
  // types that use this colour.
  advert->SetColor(HS_COLOR);
  option->m_SendImg = send;
  option->m_Content = label;
  option->m_Bg = frame;
  option->btn = button;
  option->m_NSColor = NS_COLOR;
  option->m_SAColor = SA_COLOR;
  option->m_HSColor = HS_COLOR;
  node->SetActive(false);
  return option;
}

void StoryOption::Init(const ChatStoryOption& option, const std::string& gfName) {
  // Keeps the option as given; the name is filled in only on the label.
  data = option;
  if (engine::ui::Text* label = m_Content.Get()) label->SetText(ChatData::GetContentWithName(option.content, gfName));
  // Starts from the send look, so a button that last showed "ER" and now gets "SA" loses its
  // advert mark again.
  SetActive(m_AdObj.Get(), false);
  SetActive(m_SendObj.Get(), true);
  engine::Color color = m_NSColor;
  if (option.type == "HS" || option.type == "ER") {
    SetActive(m_AdObj.Get(), true);
    SetActive(m_SendObj.Get(), false);
    color = m_HSColor;
  } else if (option.type == "SA") {
    color = m_SAColor;
  }
  if (engine::ui::Text* label = m_Content.Get()) label->SetColor(color);
  if (engine::ui::Image* bg = m_Bg.Get()) bg->SetColor(color);
  if (engine::ui::Image* send = m_SendImg.Get()) send->SetColor(color);
}

}  // namespace ZEV
