// Story mode's area as a designer laid it out: over the chat screen below its header, the tap
// target covering the list, and along the bottom edge either the status panel with its line or the
// column of option buttons, growing upwards with the options shown.
#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryFlow.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/WaitSignal.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ZEV {

namespace {

using engine::ui::RectTransform;

// Fixes how many buttons Create makes, named StoryOption0 to StoryOption3. Its loop is the one
// place here that adds any.
constexpr int OPTION_BUTTONS = 4;
constexpr float PANEL_HEIGHT = 150;

}  // namespace

// Everything hangs under one node, so switching that node shows or hides the whole story area. The
// status panel is left switched on inside it, while the option column, the input and the tap
// target are each switched off and must be turned on separately.
StoryMode* StoryMode::Create(engine::Node* screenNode, ScreenChat* screen, ChatUI* list,
                             engine::ui::LayoutElement* botChat, float topInset) {
  // The area itself draws nothing and takes no taps; the header above it stays usable.
  RectTransform* area = engine::ui::CreateStretchedNode(screenNode, "ChatStory");
  // A negative y moves the top edge down: with a topInset of 180 the area starts 180 units under
  // the screen's top.
  area->SetOffsetMax({0, -topInset});
  auto* story = area->GetNode()->AddComponent<StoryMode>();
  story->screenChat = screen;
  story->chatUI = list;
  story->botChat = botChat;

  RectTransform* panel = ScreenLayout::AddBottomStrip(area->GetNode(), "IntroducePanel", PANEL_HEIGHT);
  panel->GetNode()->AddComponent<engine::ui::Image>()->SetColor(ScreenLayout::PANEL);
  engine::ui::Text* line = engine::ui::CreateText(panel->GetNode(), "Context", "", ScreenLayout::BODY_FONT,
                                                  ScreenLayout::MUTED);
  line->GetRectTransform()->Stretch();
  line->GetRectTransform()->SetOffsetMin({ScreenLayout::SPACING * 2, 0});
  line->GetRectTransform()->SetOffsetMax({-ScreenLayout::SPACING * 2, 0});
  line->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  line->SetFontStyle(engine::media::FontStyle::Italic);
  line->raycastTarget = false;
  story->introduceObj = panel->GetNode();
  story->tmpContext = line;

  // The strip starts with no height because the fitter below takes it from the stack. Two shown
  // options of height 110 give 2 * 110 + 16, so 236 plus the top and bottom padding.
  RectTransform* column = ScreenLayout::AddBottomStrip(area->GetNode(), "Options", 0);
  column->GetNode()->AddComponent<engine::ui::Image>()->SetColor(ScreenLayout::PANEL);
  auto* stack = column->GetNode()->AddComponent<engine::ui::VerticalLayoutGroup>();
  stack->padding = {ScreenLayout::SPACING, ScreenLayout::SPACING, ScreenLayout::SPACING, ScreenLayout::SPACING};
  stack->spacing = 16;
  stack->childControlWidth = true;
  stack->childControlHeight = true;
  stack->childForceExpandWidth = true;
  // Keeps each button at its own preferred height instead of sharing out spare room.
  stack->childForceExpandHeight = false;
  stack->childAlignment = engine::ui::TextAnchor::LowerCenter;
  column->GetNode()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < OPTION_BUTTONS; ++i) StoryOption::Create(column->GetNode(), "StoryOption" + std::to_string(i));
  column->GetNode()->SetActive(false);
  story->optionParentObj = column->GetNode();
  story->m_OptionLayout = stack;

  // The story area's own input is never offered in story mode.
  engine::ui::InputField* input = engine::ui::CreateInputField(area->GetNode(), "InputNormal", "", ScreenLayout::BODY_FONT);
  input->GetNode()->SetActive(false);
  story->inputNormal = input;

  // Fully transparent, yet it gives the button a graphic that can be hit.
  engine::ui::Image* tapArea = engine::ui::CreateImage(area->GetNode(), "BtnTapAnyWhere", engine::Color::Clear());
  tapArea->GetRectTransform()->Stretch();
  auto* tap = tapArea->GetNode()->AddComponent<engine::ui::Button>();
  tap->SetTargetGraphic(tapArea);
  tapArea->GetNode()->SetActive(false);
  story->btnTapAnyWhere = tap;

  engine::Weak<StoryMode> self(story);
  // The signal is looked up at the moment of the tap, so a tap completes the one stored then and
  // does nothing when there is none. The weak handle turns a tap after the story's end into a
  // no-op.
  tap->onClick.SetListener([self] {
    if (StoryMode* s = self.Get(); s && s->m_TapSignal) s->m_TapSignal->Complete();
  });
  // Must come after the option buttons and optionParentObj are in place. Entries without a live
  // option or button are passed over.
  for (const auto& weak : story->listStoryOption()) {
    StoryOption* option = weak.Get();
    if (!option || !option->btn) continue;
    engine::Weak<StoryOption> button(option);
    option->btn->onClick.SetListener([self, button] {
      StoryMode* s = self.Get();
      StoryOption* o = button.Get();
      // Reads data when tapped, so a button filled again by Init sends the option it shows now.
      if (s && o) s->Flow().OnOptionTapped(o->data);
    });
  }
  area->GetNode()->SetActive(false);
  return story;
}

}  // namespace ZEV
