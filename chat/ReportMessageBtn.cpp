/*
 * Builds a reason row that can be tapped, and keeps the choice to one marked row at a time. Rows
 * listen to the shared onClickAction: Start subscribes a handler that clears the row's own mark,
 * and OnDestroy takes it off again. A tap fires that action first, then marks the tapped row and
 * runs the caller's handler.
 */
#include "chat/ReportMessageBtn.h"

#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

ReportMessageBtn* ReportMessageBtn::Create(engine::Node* parent, int32_t reasonId, const std::string& reason) {
  engine::ui::Image* panel = engine::ui::CreateImage(parent, "Reason" + std::to_string(reasonId), ScreenLayout::SOFT);
  panel->SetCornerRadius(ScreenLayout::BUTTON_RADIUS);
  panel->GetRectTransform()->SetSizeDelta({0, HEIGHT});
  auto* element = panel->GetNode()->AddComponent<engine::ui::LayoutElement>();
  element->SetMinHeight(HEIGHT);
  element->SetPreferredHeight(HEIGHT);
  auto* button = panel->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(panel);

  // The mark: a ring of the accent colour around the whole reason.
  engine::ui::Image* mark = engine::ui::CreateImage(panel->GetNode(), "Select", ScreenLayout::ACCENT);
  mark->GetRectTransform()->Stretch();
  mark->SetCornerRadius(ScreenLayout::BUTTON_RADIUS);
  mark->raycastTarget = false;
  // Covers the mark except for a border of 6, which is what shows as the ring. The corner radius
  // is smaller by the same 6, so the border keeps its width round the corners.
  engine::ui::Image* well = engine::ui::CreateImage(mark->GetNode(), "Well", ScreenLayout::PANEL);
  well->GetRectTransform()->Stretch();
  well->GetRectTransform()->SetOffsetMin({6, 6});
  well->GetRectTransform()->SetOffsetMax({-6, -6});
  well->SetCornerRadius(ScreenLayout::BUTTON_RADIUS - 6);
  well->raycastTarget = false;
  mark->GetNode()->SetActive(false);

  engine::ui::Text* text = engine::ui::CreateText(panel->GetNode(), "TxtReason", reason, ScreenLayout::BODY_FONT,
                                                  ScreenLayout::INK);
  text->GetRectTransform()->Stretch();
  text->GetRectTransform()->SetOffsetMin({40, 0});
  text->GetRectTransform()->SetOffsetMax({-40, 0});
  text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
  text->SetSupportRichText(false);
  text->raycastTarget = false;

  auto* reasonBtn = panel->GetNode()->AddComponent<ReportMessageBtn>();
  reasonBtn->id = reasonId;
  reasonBtn->btn = button;
  reasonBtn->txtReason = text;
  reasonBtn->select = mark->GetNode();
  return reasonBtn;
}

void ReportMessageBtn::Start() {
  engine::Weak<ReportMessageBtn> self(this);
  m_Subscription = onClickAction.Add([self] {
    if (ReportMessageBtn* reason = self.Get()) reason->SetActive(reason->select.Get(), false);
  });
}

void ReportMessageBtn::OnDestroy() {
  // The shared action can outlive this row, so its handler must not stay behind. The zero set
  // afterwards keeps a second call from removing anything.
  if (m_Subscription) onClickAction.Remove(m_Subscription);
  m_Subscription = 0;
}

void ReportMessageBtn::SetEventClick(std::function<void()> onClick) {
  engine::ui::Button* button = btn.Get();
  if (!button) return;
  engine::Weak<ReportMessageBtn> self(this);
  button->onClick.SetListener([self, onClick = std::move(onClick)] {
    ReportMessageBtn* reason = self.Get();
    if (!reason) return;
    // Has to come before the mark is set, because this row's own handler clears its mark too. With
    // reason 2 marked and reason 3 tapped, both are cleared here and then 3 is marked; the other
    // way round neither would stay marked.
    onClickAction.Invoke();
    reason->SetActive(reason->select.Get(), true);
    if (onClick) onClick();
  });
}

}  // namespace ZEV
