/*
 * Lays the pages out in a row inside the scroll rect's content and shows one by shifting that
 * content left by whole page widths. GoToPage, the end of a drag and a wheel step all go through
 * Choose, which clamps and stores the page, then either jumps or starts a glide that LateUpdate
 * carries out. Positions derive from the pager's width, so SetWidth ends in Relayout, which also
 * drops a running glide.
 */
#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

void Pager::Awake() {
  if (ScrollRect* scroll = Scroll()) {
    scroll->horizontal = true;
    scroll->vertical = false;
    // The pager turns whole pages; the scroll rect's own glide and wheel steps would leave the
    // content between two of them.
    scroll->inertia = false;
    scroll->scrollSensitivity = 0;
  }
}

void Pager::Start() { Relayout(); }

ScrollRect* Pager::Scroll() {
  // Looked up on first use, and again once the weak reference has gone empty.
  if (!m_Scroll && GetNode()) m_Scroll = GetNode()->GetComponent<ScrollRect>();
  return m_Scroll.Get();
}

RectTransform* Pager::Content() {
  ScrollRect* scroll = Scroll();
  return scroll ? scroll->Content() : nullptr;
}

int Pager::PageCount() const {
  // Reads the remembered scroll rect without looking it up, so the count is 0 until Scroll has run
  // once; Choose calls Content first, which sees to that.
  const ScrollRect* scroll = m_Scroll.Get();
  RectTransform* content = scroll ? scroll->Content() : nullptr;
  if (!content) return 0;
  int count = 0;
  for (const auto& child : content->GetNode()->Children())
    if (child->ActiveSelf()) ++count;
  return count;
}

float Pager::Width() const {
  auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->GetRect().width : 0;
}

void Pager::SetWidth(float width) {
  auto* rect = GetNode() ? GetNode()->GetComponent<RectTransform>() : nullptr;
  if (!rect || width < 0) return;
  rect->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
  Relayout();
}

void Pager::Relayout() {
  RectTransform* content = Content();
  if (!content) return;
  const float width = Width();
  int index = 0;
  for (const auto& owned : content->GetNode()->Children()) {
    Node* child = owned.get();
    if (!child->ActiveSelf()) continue;
    auto* page = child->GetComponent<RectTransform>();
    if (!page) continue;
    page->SetAnchors({0, 0}, {0, 1});
    page->SetPivot({0, 0.5f});
    page->SetSizeDelta({width, 0});
    // With a width of 400 the third active page sits at x 800; hidden children take no slot.
    page->SetAnchoredPosition({static_cast<float>(index) * width, 0});
    ++index;
  }
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({static_cast<float>(index) * width, 0});
  // Fewer pages may be left than before; the inner max keeps the upper bound at 0 when there are
  // none, since clamp needs low <= high.
  m_Page = std::clamp(m_Page, 0, std::max(0, index - 1));
  m_Gliding = false;
  content->SetAnchoredPosition({PageX(m_Page), 0});
}

void Pager::GoToPage(int page, bool animate) { Choose(page, animate); }

void Pager::Choose(int page, bool animate) {
  RectTransform* content = Content();
  const int count = PageCount();
  if (!content || count == 0) return;
  page = std::clamp(page, 0, count - 1);
  const bool changed = page != m_Page;
  m_Page = page;
  // The scroll rect must not go on moving the content while the glide or jump places it.
  if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
  if (animate && snapDuration > 0) {
    m_Gliding = true;
    m_GlideFrom = content->AnchoredPosition().x;
    m_GlideTime = 0;
  } else {
    m_Gliding = false;
    content->SetAnchoredPosition({PageX(m_Page), content->AnchoredPosition().y});
  }
  if (changed) onPageChanged.Invoke(m_Page);
}

void Pager::LateUpdate() {
  RectTransform* content = Content();
  if (!m_Gliding || !content) return;
  m_GlideTime += Time::unscaledDeltaTime();
  // Capped at 1 so a long frame cannot overshoot the page. Halfway, t = 0.5 eases to 1 - 0.125 =
  // 0.875 of the distance.
  const float t = std::min(1.0f, m_GlideTime / snapDuration);
  const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // out-cubic: fast start, soft landing
  const float x = m_GlideFrom + (PageX(m_Page) - m_GlideFrom) * eased;
  content->SetAnchoredPosition({x, content->AnchoredPosition().y});
  if (t >= 1) m_Gliding = false;
}

void Pager::OnBeginDrag(PointerEventData&) {
  // The drag takes over from a running glide; left on, LateUpdate would keep overwriting the
  // dragged position.
  m_Gliding = false;
  if (RectTransform* content = Content()) m_DragStartX = content->AnchoredPosition().x;
}

void Pager::OnEndDrag(PointerEventData&) {
  RectTransform* content = Content();
  const float width = Width();
  if (!content || width <= 0) return;
  const float moved = content->AnchoredPosition().x - m_DragStartX;
  int page = m_Page;
  // At width 400 and turnFraction 0.2 the threshold is 80: a move of -90 turns to the next page,
  // one of -50 returns to the current page.
  if (std::fabs(moved) >= width * turnFraction) page += moved < 0 ? 1 : -1;  // content left: next page
  Choose(page, true);
  // A turn that was refused (past the ends) still glides back.
  if (!m_Gliding) Choose(m_Page, true);
}

void Pager::OnScroll(PointerEventData& data) {
  const Vec2 d = data.scrollDelta;
  // The larger axis decides. Wheel y is positive away from the user, so it is negated: rolling
  // towards the user pages forward.
  const float step = std::fabs(d.x) > std::fabs(d.y) ? d.x : -d.y;
  if (step > 0) Choose(m_Page + 1, true);
  if (step < 0) Choose(m_Page - 1, true);
}

}  // namespace engine::ui
