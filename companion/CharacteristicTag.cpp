/*
 * Draws a tag chip and fits its background to the label. A text change or an activation leads
 * through ResizeByContent to a routine that waits for the end of the frame, and Resize then
 * measures the label and sizes the background.
 */
#include "companion/CharacteristicTag.h"

#include "companion/CreationRules.h"
#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

CharacteristicTag* CharacteristicTag::Create(engine::Node* parent, std::string name) {
  engine::ui::Image* back = engine::ui::CreateImage(parent, std::move(name), ScreenLayout::SOFT);
  back->SetCornerRadius(28);
  back->raycastTarget = false;
  back->GetRectTransform()->SetSizeDelta({CreationRules::TAG_MIN_WIDTH, 56});
  engine::Node* node = back->GetNode();
  auto* tag = node->AddComponent<CharacteristicTag>();
  tag->m_Img = back;
  engine::ui::Text* label = engine::ui::CreateText(node, "Content", "", ScreenLayout::SMALL_FONT - 4, ScreenLayout::INK);
  label->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  label->raycastTarget = false;
  auto* fit = label->GetNode()->AddComponent<engine::ui::ContentSizeFitter>();
  fit->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  fit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  tag->m_Content = label;
  return tag;
}

void CharacteristicTag::SetContent(std::string content) {
  if (engine::ui::Text* label = m_Content.Get()) label->SetText(std::move(content));
  // A hidden chip only stores its text; OnEnable does the resize once it is shown.
  if (gameObject()->ActiveInHierarchy()) ResizeByContent();
}

void CharacteristicTag::OnEnable() { ResizeByContent(); }

// Each call starts its own routine. Several in one frame merely repeat the measurement, because
// the label is read after the wait and not at the call.
void CharacteristicTag::ResizeByContent() { StartRoutine(IEResize()); }

engine::Routine CharacteristicTag::IEResize() {
  co_await engine::EndOfFrame{};
  Resize();
}

void CharacteristicTag::Resize() {
  engine::ui::Text* label = m_Content.Get();
  engine::ui::Image* back = m_Img.Get();
  if (!label || !back) return;
  // Rebuilt before the preferred sizes are read, so they belong to the current text.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(label->GetRectTransform());
  // Only the width gets padding and a minimum; the height is the label's own and replaces the 56
  // set in Create.
  back->GetRectTransform()->SetSizeDelta({CreationRules::TagChipWidth(label->PreferredWidth()), label->PreferredHeight()});
}

}  // namespace ZEV
