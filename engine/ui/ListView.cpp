/*
 * Maps the scroll position to a range of rows and keeps views for that range only. ReloadData
 * turns the data source's sizes into per-row lengths and starts, which feed the content length,
 * the visible range search and the jump targets. RefreshVisible then parks views outside the range
 * and asks the source for missing ones, which the source can take from GetCellView. Moves made
 * elsewhere, such as by the ScrollRect, are noticed in LateUpdate. A changed spacing reaches the
 * row starts only at the next ReloadData.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {

// Tolerance in canvas units, so rounding neither triggers a refresh nor counts a row that merely
// touches the viewport's edge.
constexpr float POSITION_EPSILON = 0.001f;

}  // namespace

void ListView::Awake() {
  if (!m_Scroll) m_Scroll = GetNode()->GetComponent<ScrollRect>();
  SetDirection(m_Direction);
}

void ListView::OnDestroy() { StopTween(); }

// The flag separates a source that was never an engine object from one that has since been
// destroyed; DataSource() returns null for the latter. Rows of the previous source stay until
// ReloadData is called.
void ListView::SetDataSource(IListViewDataSource* source) {
  m_Source = source;
  auto* object = dynamic_cast<Object*>(source);
  m_SourceIsObject = object != nullptr;
  m_SourceObject = object;
}

IListViewDataSource* ListView::DataSource() const {
  if (m_SourceIsObject && m_SourceObject.Expired()) return nullptr;
  return m_Source;
}

ScrollRect* ListView::GetScrollRect() const {
  if (ScrollRect* scroll = m_Scroll.Get()) return scroll;
  return GetNode() ? GetNode()->GetComponent<ScrollRect>() : nullptr;
}

RectTransform* ListView::Content() const {
  ScrollRect* scroll = GetScrollRect();
  return scroll ? scroll->Content() : nullptr;
}

void ListView::SetDirection(Direction direction) {
  m_Direction = direction;
  ScrollRect* scroll = GetScrollRect();
  if (!scroll) return;
  m_Scroll = scroll;
  scroll->vertical = direction == Direction::Vertical;
  scroll->horizontal = direction == Direction::Horizontal;
  // Content is pinned to its start edge and stretched across the other axis. ScrollPosition() and
  // MoveContent() rely on this: an anchored position of zero is the start of the list.
  if (RectTransform* content = scroll->Content()) {
    if (direction == Direction::Vertical) {
      content->SetAnchors({0, 1}, {1, 1});
      content->SetPivot({0.5f, 1});
    } else {
      content->SetAnchors({0, 0}, {0, 1});
      content->SetPivot({0, 0.5f});
    }
  }
}

float ListView::ViewportLength() const {
  ScrollRect* scroll = GetScrollRect();
  RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
  if (!viewport) return 0;
  Vec2 size = viewport->Size();
  return m_Direction == Direction::Vertical ? size.y : size.x;
}

float ListView::ContentLength() const {
  float length = paddingStart + paddingEnd;
  // The last start already contains paddingStart, hence the subtraction. With paddings 10 and 5,
  // spacing 4 and rows of 20 and 30, the starts are 10 and 34 and the length is 15 + 34 + 30 - 10
  // = 69.
  if (!m_Sizes.empty()) length += m_Starts.back() + m_Sizes.back() - paddingStart;
  return length;
}

float ListView::ScrollSize() const { return std::max(0.0f, ContentLength() - ViewportLength()); }

float ListView::ScrollPosition() const {
  RectTransform* content = Content();
  if (!content) return 0;
  Vec2 position = content->AnchoredPosition();
  // Scrolling forward moves the content up (positive y) or left (negative x), so x is negated: an
  // x of -120 is position 120.
  return m_Direction == Direction::Vertical ? position.y : -position.x;
}

float ListView::NormalizedScrollPosition() const {
  float size = ScrollSize();
  return size > POSITION_EPSILON ? ScrollPosition() / size : 0;
}

// Does not stop a running tween, because the tween itself moves the list through this method.
void ListView::SetScrollPosition(float position) {
  if (!Content()) return;
  MoveContent(std::clamp(position, 0.0f, ScrollSize()));
  RefreshVisible(false);
}

// Neither clamps nor updates the rows; both callers do that around it. Stopping the ScrollRect
// keeps leftover motion from carrying the content off the position just set.
void ListView::MoveContent(float position) {
  RectTransform* content = Content();
  if (!content) return;
  Vec2 anchored = content->AnchoredPosition();
  if (m_Direction == Direction::Vertical)
    anchored.y = position;
  else
    anchored.x = -position;
  content->SetAnchoredPosition(anchored);
  if (ScrollRect* scroll = GetScrollRect()) scroll->StopMovement();
}

float ListView::CellStart(int dataIndex, bool beforeSpacing) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  float start = m_Starts[static_cast<size_t>(dataIndex)];
  if (beforeSpacing && dataIndex > 0) start -= spacing;
  return start;
}

void ListView::SetContentLength(float length) {
  RectTransform* content = Content();
  if (!content) return;
  if (m_Direction == Direction::Vertical)
    content->SetSizeDelta({0, length});
  else
    content->SetSizeDelta({length, 0});
}

// The tween is stopped first, as its target came from the old lengths. Views are parked before the
// rows are asked for, so the source can reuse them in the final refresh. Without a source the list
// becomes empty.
void ListView::ReloadData(float scrollPositionFactor) {
  StopTween();
  ParkAll();
  IListViewDataSource* source = DataSource();
  int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  m_Sizes.resize(static_cast<size_t>(count));
  m_Starts.resize(static_cast<size_t>(count));
  float position = paddingStart;
  for (int i = 0; i < count; ++i) {
    // Negative lengths count as 0, which keeps the starts in order for the binary searches as long
    // as spacing is not negative.
    float size = std::max(0.0f, source->GetCellViewSize(*this, i));
    m_Sizes[static_cast<size_t>(i)] = size;
    m_Starts[static_cast<size_t>(i)] = position;
    position += size + spacing;
  }
  SetContentLength(ContentLength());
  MoveContent(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
  RefreshVisible(true);
}

void ListView::RefreshActiveCellViews() {
  // A refresh may park or destroy views; walk a copy.
  m_Scratch.assign(m_Active.begin(), m_Active.end());
  for (const auto& weak : m_Scratch)
    if (ListCellView* cell = weak.Get()) cell->RefreshCellView();
  m_Scratch.clear();
}

// Searches from the most recently parked view and drops destroyed ones on the way. The returned
// view is in neither m_Active nor m_Parked until RefreshVisible records it.
ListCellView* ListView::GetCellView(std::string_view cellIdentifier, const CellMaker& make) {
  for (size_t i = m_Parked.size(); i-- > 0;) {
    ListCellView* cell = m_Parked[i].Get();
    if (!cell) {
      m_Parked.erase(m_Parked.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (cell->cellIdentifier != cellIdentifier) continue;
    m_Parked[i] = m_Parked.back();
    m_Parked.pop_back();
    cell->GetNode()->SetActive(true);
    return cell;
  }
  RectTransform* content = Content();
  if (!content || !make) {
    Log::Error("ListView: no content or no maker for a new row view");
    return nullptr;
  }
  ListCellView* cell = make(content->GetNode());
  if (!cell) {
    Log::Error("ListView: the maker made no row view");
    return nullptr;
  }
  // Rows are positioned relative to the content, so a view made under another parent is moved
  // there.
  if (cell->GetNode()->Parent() != content->GetNode()) cell->GetNode()->SetParent(content->GetNode());
  cell->cellIdentifier = std::string(cellIdentifier);
  cell->GetNode()->SetActive(true);
  ++m_Made;
  return cell;
}

ListCellView* ListView::GetCellViewAtDataIndex(int dataIndex) const {
  for (const auto& weak : m_Active)
    if (ListCellView* cell = weak.Get(); cell && cell->dataIndex == dataIndex) return cell;
  return nullptr;
}

// With rows of 50, no spacing or padding, a viewport of 100 and position 50, row 0 ends at 50 and
// is out, row 1 is the first, and row 3 starts at 150 and is out, giving 1 to 2.
void ListView::FindVisibleRange(int& start, int& end) const {
  start = end = -1;
  int count = NumberOfCells();
  float viewLength = ViewportLength();
  if (count == 0 || viewLength <= POSITION_EPSILON) return;
  float viewStart = ScrollPosition();
  float viewEnd = viewStart + viewLength;
  // Rows are in order, so both ends are binary searches: the first row ending after the view's
  // start, the last row starting before its end.
  int lo = 0, hi = count;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    size_t m = static_cast<size_t>(mid);
    if (m_Starts[m] + m_Sizes[m] > viewStart + POSITION_EPSILON)
      hi = mid;
    else
      lo = mid + 1;
  }
  int first = lo;
  lo = 0;
  hi = count;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (m_Starts[static_cast<size_t>(mid)] < viewEnd - POSITION_EPSILON)
      lo = mid + 1;
    else
      hi = mid;
  }
  int last = lo - 1;
  // Happens when the view falls wholly between rows or outside them; the range then stays -1.
  if (first > last) return;
  start = first;
  end = last;
}

void ListView::RefreshVisible(bool force) {
  // Recorded even when the range is unchanged, so LateUpdate does not react to the same move
  // again.
  m_LastPosition = ScrollPosition();
  m_LastViewport = ViewportLength();
  int start, end;
  FindVisibleRange(start, end);
  if (!force && start == m_Start && end == m_End) return;
  // Stored before any callback runs, so the check at the end of the loop can tell that a nested
  // call changed the range.
  m_Start = start;
  m_End = end;
  // Park what left the view (and drop views destroyed by their owner).
  for (size_t i = m_Active.size(); i-- > 0;) {
    ListCellView* cell = m_Active[i].Get();
    // A forced pass keeps nothing: every row in range is requested from the source again.
    bool keep = cell && !force && cell->dataIndex >= start && cell->dataIndex <= end;
    if (keep) continue;
    if (cell) Park(*cell);
    m_Active[i] = m_Active.back();
    m_Active.pop_back();
  }
  if (start < 0) return;
  IListViewDataSource* source = DataSource();
  if (!source) return;
  for (int i = start; i <= end; ++i) {
    if (GetCellViewAtDataIndex(i)) continue;
    ListCellView* cell = source->GetCellView(*this, i);
    if (!cell) {
      Log::Warning("ListView: the data source gave no view for a row");
      continue;
    }
    PlaceCell(*cell, i);
    // Recorded before the callback, so that GetCellViewAtDataIndex finds the view and a reload
    // from inside the callback parks it.
    m_Active.emplace_back(cell);
    // The callback may reload the list; stop walking rows that are no longer this pass's.
    Weak<ListView> self(this);
    TellVisibility(*cell);
    // The callback may also destroy the list, so the weak reference is tested before any member is
    // read.
    if (!self || m_Start != start || m_End != end) return;
  }
}

void ListView::PlaceCell(ListCellView& cell, int dataIndex) {
  // Set only after the source has returned the view. While filling a reused view, the source must
  // go by its index argument, since parking left dataIndex at -1.
  cell.dataIndex = dataIndex;
  Node* node = cell.GetNode();
  if (!node->ActiveSelf()) node->SetActive(true);
  RectTransform* rect = node->GetComponent<RectTransform>();
  if (!rect) return;
  float start = m_Starts[static_cast<size_t>(dataIndex)];
  float size = m_Sizes[static_cast<size_t>(dataIndex)];
  if (m_Direction == Direction::Vertical) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, size});
    // Rows run downwards from the content's top edge while y points up, hence the minus sign.
    rect->SetAnchoredPosition({0, -start});
  } else {
    rect->SetAnchors({0, 0}, {0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({size, 0});
    rect->SetAnchoredPosition({start, 0});
  }
  if (setsCellMinimumSize) SetCellMinimumSize(cell, size);
}

float ListView::CellSize(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  return m_Sizes[static_cast<size_t>(dataIndex)];
}

// The minimum on the other axis is left as it was. Placing a view again with the same length does
// not dirty its layout, because the setter ignores equal values.
void ListView::SetCellMinimumSize(ListCellView& cell, float size) const {
  Node* node = cell.GetNode();
  auto* element = node->GetComponent<LayoutElement>();
  if (!element) element = node->AddComponent<LayoutElement>();
  if (m_Direction == Direction::Vertical)
    element->SetMinHeight(size);
  else
    element->SetMinWidth(size);
}

void ListView::TellVisibility(ListCellView& cell) {
  if (onCellViewVisibilityChanged) onCellViewVisibilityChanged(cell);
}

void ListView::Park(ListCellView& cell) {
  // Cleared before the node is turned off, so the view's OnDisable already sees -1.
  cell.dataIndex = -1;
  cell.GetNode()->SetActive(false);
  m_Parked.emplace_back(&cell);
}

void ListView::ParkAll() {
  for (const auto& weak : m_Active)
    if (ListCellView* cell = weak.Get()) Park(*cell);
  m_Active.clear();
  m_Start = m_End = -1;
}

// Comparing the viewport's length as well brings in rows after a resize without scrolling. The
// initial values of the two fields make the first call refresh.
void ListView::LateUpdate() {
  if (std::fabs(ScrollPosition() - m_LastPosition) > POSITION_EPSILON ||
      std::fabs(ViewportLength() - m_LastViewport) > POSITION_EPSILON)
    RefreshVisible(false);
}

float ListView::TargetForDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const {
  int count = NumberOfCells();
  if (count == 0 || dataIndex < 0) return 0;
  if (dataIndex >= count) return ScrollSize();
  size_t i = static_cast<size_t>(dataIndex);
  float start = m_Starts[i];
  float size = m_Sizes[i];
  if (useSpacing && dataIndex > 0) {
    start -= spacing;
    size += spacing;
  }
  // For a row at 200 with length 40, spacing 10 counted in, both offsets 0.5 and a viewport of
  // 100: 190 + 25 - 50 = 165. The result may lie outside the scroll range; MoveTo clamps it.
  return start + cellOffset * size - scrollerOffset * ViewportLength();
}

void ListView::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, Ease tweenType,
                               float tweenTime, std::function<void()> onComplete) {
  MoveTo(TargetForDataIndex(dataIndex, scrollerOffset, cellOffset, useSpacing), tweenType, tweenTime,
         std::move(onComplete));
}

float ListView::CentredTarget(int dataIndex, float offset, bool useSpacing) const {
  int count = NumberOfCells();
  if (count == 0) return 0;
  // An index outside the rows picks the nearest row here, unlike TargetForDataIndex, which goes to
  // the start or end of the list.
  int row = std::clamp(dataIndex, 0, count - 1);
  size_t i = static_cast<size_t>(row);
  float lastStart = m_Starts.back();
  // A row at 200 with length 40 in a viewport of 100 gives 200 + 20 - 50 = 170, and 160 once a
  // spacing of 10 is taken off.
  float target = m_Starts[i] + offset + m_Sizes[i] / 2 - ViewportLength() / 2;
  target = std::clamp(target, 0.0f, lastStart);
  if (useSpacing) target = std::clamp(target - spacing, 0.0f, lastStart);
  return target;
}

void ListView::JumpToDataIndexV2(int dataIndex, float /*cellSizeSelect*/, float offset, float /*cellOffset*/,
                                 bool useSpacing, Ease tweenType, float tweenTime, std::function<void()> jumpComplete) {
  MoveTo(CentredTarget(dataIndex, offset, useSpacing), tweenType, tweenTime, std::move(jumpComplete));
}

// Any earlier tween is stopped first, so two never pull at the position. An immediate move calls
// onComplete after the rows in view are updated.
void ListView::MoveTo(float rawTarget, Ease tweenType, float tweenTime, std::function<void()> onComplete) {
  StopTween();
  float target = std::clamp(rawTarget, 0.0f, ScrollSize());
  if (tweenTime <= 0) {
    SetScrollPosition(target);
    if (onComplete) onComplete();
    return;
  }
  if (ScrollRect* scroll = GetScrollRect()) scroll->StopMovement();
  // The tween's callbacks hold the list weakly, so a step that runs after its destruction does
  // nothing.
  Weak<ListView> self(this);
  m_Tween = Tweens::To(
                [self] {
                  ListView* list = self.Get();
                  return list ? list->ScrollPosition() : 0.0f;
                },
                [self](float value) {
                  if (ListView* list = self.Get()) list->SetScrollPosition(value);
                },
                target, tweenTime)
                .SetEase(tweenType)
                .SetUpdate(true)
                .SetTarget(this)
                .OnComplete(std::move(onComplete));
}

// Replacing the handle with an empty one makes a repeated call harmless.
void ListView::StopTween() {
  if (m_Tween.IsActive()) m_Tween.Kill();
  m_Tween = Tween();
}

}  // namespace engine::ui
