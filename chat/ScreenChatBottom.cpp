// The chat screen's bottom bar: its height in the layout in use, and its lift above the on-screen
// keyboard.
#include <algorithm>

#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "core/UIGroup.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace ZEV {

int ScreenChat::GetRelativeKeyboardHeight(float screenHeight, float rectHeight, int keyboardHeight) {
  if (screenHeight <= 0 || rectHeight <= 0) return 0;
  const float pixelsPerUnit = screenHeight / rectHeight;
  return static_cast<int>(static_cast<float>(keyboardHeight) / pixelsPerUnit);
}

int ScreenChat::GetRelativeKeyboardHeight(const engine::ui::RectTransform* rect, int keyboardHeight) {
  const engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  if (!rect || !ui) return 0;
  return GetRelativeKeyboardHeight(ui->ScreenSize().y, rect->Size().y, keyboardHeight);
}

void ScreenChat::OnKeyboardHeightChanged(int keyboardHeight) {
  UIGroup* ui = UI();
  const int relative = GetRelativeKeyboardHeight(ui ? ui->CanvasRT() : nullptr, keyboardHeight);
  SetInputFieldPos(relative);
  // The option boxes give way to the keyboard; their flags stay for when it goes down.
  const bool isDown = relative <= 0;
  if (StoryOption* sa = SA_Option.Get()) sa->SetActive(isDown && m_IsShowSA);
  if (StoryOption* hs = HS_Option.Get()) hs->SetActive(isDown && m_IsShowHS);
}

void ScreenChat::SetInputFieldPos(int relativeHeight) {
  m_KeyBoardRelativeHeight = relativeHeight;
  PlaceBottomAreas();
  if (engine::ui::LayoutElement* spacer = botChat.Get())
    spacer->SetMinHeight(m_BottomChatSize + static_cast<float>(relativeHeight));
  if (ChatUI* list = chatUI.Get()) list->SetScrollToBottom();
}

float ScreenChat::BannerInset() const {
  const engine::ui::RectTransform* area = bannerArea.Get();
  return area && area->GetNode()->ActiveSelf() ? std::max(0.0f, area->Size().y) : 0.0f;
}

void ScreenChat::PlaceBottomAreas() {
  // The banner covers the bottom edge: everything that would sit on that edge sits on the banner's
  // area instead, and the keyboard lift counts from there.
  const float inset = BannerInset();
  const float y = inset + static_cast<float>(m_KeyBoardRelativeHeight);
  for (engine::ui::RectTransform* bar : {bottomInput.Get(), bottomSuggestion.Get()})
    if (bar) bar->SetAnchoredPosition({bar->AnchoredPosition().x, y});
  if (engine::ui::RectTransform* strip = bottomNotchIp.Get()) {
    const engine::ui::RectTransform* suggestion = bottomSuggestion.Get();
    strip->SetAnchoredPosition({strip->AnchoredPosition().x, suggestion ? suggestion->AnchoredPosition().y : y});
  }
  if (engine::Node* story = chatStoryObj.Get())
    if (auto* rect = story->GetComponent<engine::ui::RectTransform>())
      rect->SetAnchoredPosition({rect->AnchoredPosition().x, inset});
  if (engine::ui::RectTransform* column = layout.Get()) column->SetOffsetMin({column->OffsetMin().x, inset});
}

void ScreenChat::ResizeChat() {
  if (chatMode == ChatMode::Story) {
    if (StoryMode* story = storyMode.Get()) story->ResizeChat();
    return;
  }
  engine::Node* suggestion = chatSuggestionObj.Get();
  engine::ui::LayoutElement* spacer = botChat.Get();
  if (suggestion && suggestion->ActiveInHierarchy()) {
    if (!m_IsSuggestionLooked) {
      m_IsSuggestionLooked = true;
      m_SuggestionLayout = suggestion->GetComponent<engine::ui::VerticalLayoutGroup>();
      for (const auto& child : suggestion->Children())
        if (auto* rect = child->GetComponent<engine::ui::RectTransform>()) m_SuggestionChildren.emplace_back(rect);
    }
    if (ChatUI* list = chatUI.Get())
      if (engine::ui::ScrollRect* scroll = list->scrollRect.Get())
        scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
    const engine::ui::VerticalLayoutGroup* group = m_SuggestionLayout.Get();
    float height = 0;
    int active = 0;
    for (const auto& weak : m_SuggestionChildren) {
      const engine::ui::RectTransform* child = weak.Get();
      if (!child || !child->GetNode()->ActiveSelf()) continue;
      // A child the stack does not place (the send button over the input) adds no height.
      if (const auto* element = child->GetNode()->GetComponent<engine::ui::LayoutElement>();
          element && element->IgnoreLayout())
        continue;
      height += child->Size().y;
      ++active;
    }
    if (group) height += group->padding.top + group->spacing * static_cast<float>(active - 1) + group->padding.bottom;
    if (spacer) spacer->SetMinHeight(height);
    SetBottomChatSize(height);
    return;
  }
  float height = normalChatHeightSize;
  if (height <= 0) {
    const engine::ui::RectTransform* bar = bottomInput.Get();
    height = bar ? bar->Size().y : 0;
  }
  if (spacer) spacer->SetMinHeight(height);
  SetBottomChatSize(height);
  engine::Log::Info("Normal resize");
}

void ScreenChat::SetBottomChatSize(float size) {
  // The list is laid out again at once only when the bottom area changed: every rebuild sizes it,
  // and laying out a long history for an unchanged bar cost a paging step milliseconds.
  const bool changed = size != m_BottomChatSize;
  m_BottomChatSize = size;
  if (ChatUI* list = chatUI.Get()) {
    if (changed) list->ForceUpdateLayoutChat();
    list->UpdateContentMinSize();
  }
}

}  // namespace ZEV
