/*
 * Keeps a pool of dot images and shows the first m_Shown of them as a page indicator. InitDot sets
 * the count and grows the pool, Select repaints the shown dots, and the pool order is the page
 * order. On activation the strip's width is settled in two delayed steps, because the layout has
 * to run before its result can be measured.
 */
#include "home/PanelDotCount.h"

#include "core/ScreenLayout.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

PanelDotCount* PanelDotCount::Create(engine::Node* parent) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, "PanelDot");
  rect->SetSizeDelta({40, 40});
  engine::Node* node = rect->GetNode();
  auto* layout = node->AddComponent<engine::ui::HorizontalLayoutGroup>();
  layout->spacing = 14;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  auto* fitter = node->AddComponent<engine::ui::ContentSizeFitter>();
  fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  engine::ui::Image* sample = engine::ui::CreateImage(node, "DotSample", ScreenLayout::MUTED);
  sample->raycastTarget = false;
  // The template only lends its colour and sprite to new dots, so it is never shown as a page
  // itself.
  sample->GetNode()->SetActive(false);
  auto* dots = node->AddComponent<PanelDotCount>();
  dots->m_obj_dotSample = sample;
  dots->m_colorSelect = ScreenLayout::ACCENT;
  dots->m_colorDisSelect = ScreenLayout::MUTED;
  return dots;
}

engine::ui::Image* PanelDotCount::MakeDot() {
  engine::ui::Image* sample = m_obj_dotSample.Get();
  // Without a template the dot is still made, in the unselected colour and without a sprite.
  engine::ui::Image* dot = engine::ui::CreateImage(GetNode(), "Dot", sample ? sample->GetColor() : m_colorDisSelect);
  dot->raycastTarget = false;
  if (sample) dot->SetSprite(sample->GetSprite());
  m_Dots.emplace_back(dot);
  return dot;
}

engine::ui::Image* PanelDotCount::Dot(int index) const {
  // Hidden spare dots count as absent: after InitDot(5) and InitDot(3), index 3 gives null
  // although the pool still holds five.
  if (index < 0 || index >= m_Shown || static_cast<size_t>(index) >= m_Dots.size()) return nullptr;
  return m_Dots[static_cast<size_t>(index)].Get();
}

void PanelDotCount::InitDot(int dotNumber) {
  if (engine::ui::Image* sample = m_obj_dotSample.Get()) sample->GetNode()->SetActive(false);
  for (const auto& dot : m_Dots)
    if (engine::ui::Image* d = dot.Get()) d->GetNode()->SetActive(false);
  // A negative count is taken as 0. With InitDot(3) after InitDot(5), all five dots are hidden
  // above, none is made and the first three come back; Select(0) then repaints them, which clears
  // an older selection.
  m_Shown = dotNumber > 0 ? dotNumber : 0;
  while (m_Dots.size() < static_cast<size_t>(m_Shown)) MakeDot();
  for (int i = 0; i < m_Shown; ++i)
    if (engine::ui::Image* d = m_Dots[static_cast<size_t>(i)].Get()) d->GetNode()->SetActive(true);
  Select(0);
}

void PanelDotCount::Select(int index) {
  // Stays -1 when no shown dot matches, as with Select(7) on three dots or any index on an empty
  // strip.
  m_Selected = -1;
  for (int i = 0; i < m_Shown && static_cast<size_t>(i) < m_Dots.size(); ++i) {
    engine::ui::Image* dot = m_Dots[static_cast<size_t>(i)].Get();
    if (!dot) continue;
    const bool selected = i == index;
    if (selected) m_Selected = i;
    dot->SetColor(selected ? m_colorSelect : m_colorDisSelect);
    dot->GetRectTransform()->SetSizeDelta(selected ? selectSize : unselectSize);
  }
}

void PanelDotCount::OnEnable() {
  auto* fitter = GetNode()->GetComponent<engine::ui::ContentSizeFitter>();
  if (!fitter) return;
  engine::Weak<PanelDotCount> self(this);
  // Waits about one frame, then enables the fitter, which an earlier activation may have left off.
  // The panel can vanish during the wait, so each step looks it up again through the weak
  // reference.
  engine::Tweens::DelayedCall(engine::Time::deltaTime(), [self] {
    PanelDotCount* panel = self.Get();
    auto* f = panel ? panel->GetNode()->GetComponent<engine::ui::ContentSizeFitter>() : nullptr;
    if (!f) return;
    f->SetEnabled(true);
    if (!panel->m_panelMaxSize) return;
    // After a second wait the fitted width can be compared with the limit. At 200 against 280 the
    // fitter stays on; at 280 or more it goes off and no longer adapts the width to the dots.
    engine::Tweens::DelayedCall(engine::Time::deltaTime(), [self] {
      PanelDotCount* p = self.Get();
      auto* fit = p ? p->GetNode()->GetComponent<engine::ui::ContentSizeFitter>() : nullptr;
      engine::ui::RectTransform* max = p ? p->m_panelMaxSize.Get() : nullptr;
      auto* own = p ? p->GetNode()->GetComponent<engine::ui::RectTransform>() : nullptr;
      if (fit && max && own) fit->SetEnabled(own->Size().x < max->Size().x);
    }).SetTarget(panel);
  }).SetTarget(this);
}

}  // namespace ZEV
