#pragma once
// A virtualised list over a ScrollRect on the same node: only the rows in view have a view, and
// views that scroll away are parked (inactive, under the content) and handed out again for rows
// that come into view. A data source says how many rows there are, how long each is and fills a
// view for a row; the list lays the rows end to end along its axis with `spacing` between them
// and the paddings at both ends, and sizes the content to match.
//
// Positions: the scroll position is how far the content has moved from its start, in canvas
// units (0 shows the first row at the top or left edge; ScrollSize() shows the end). The visible
// range is checked every LateUpdate (after the ScrollRect has moved the content) and on every
// position change made here, so a steady frame makes no view and allocates nothing.
//
// A row view's node turns active when the list places it and inactive when it is parked; the
// visibility callback hears of each view placed for a row that came into view (parking is seen
// by the view itself, as its node's OnDisable). With setsCellMinimumSize each placed view
// also gets a LayoutElement whose minimum along the axis is its row's length, so a layout under
// the row cannot squeeze it.
//
// The data source is borrowed: when it is an engine object it is held weakly and checked before
// every call; otherwise it must outlive the list or be cleared. Main thread only.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class IListViewDataSource;
class ListCellView;
class RectTransform;
class ScrollRect;

class ListView : public Component {
public:
  enum class Direction { Vertical, Horizontal };
  using CellMaker = std::function<ListCellView*(Node* parent)>;

  void SetDataSource(IListViewDataSource* source);
  IListViewDataSource* DataSource() const;
  ScrollRect* GetScrollRect() const;
  RectTransform* Content() const;
  // Sets the axis the rows run along; the ScrollRect scrolls only along it.
  void SetDirection(Direction direction);
  Direction GetDirection() const { return m_Direction; }

  // Asks the data source again for every row, parks every view, sizes the content and puts the
  // scroll position at scrollPositionFactor (0 the start, 1 the end) of ScrollSize().
  void ReloadData(float scrollPositionFactor = 0);
  // Each view in use shows its row again (RefreshCellView); no row is asked for again.
  void RefreshActiveCellViews();
  // A parked view made by the maker of this identifier, or a new one made by it under the
  // content. The data source calls this from GetCellView.
  ListCellView* GetCellView(std::string_view cellIdentifier, const CellMaker& make);
  // The view in use for the row, or null.
  ListCellView* GetCellViewAtDataIndex(int dataIndex) const;

  int NumberOfCells() const { return static_cast<int>(m_Sizes.size()); }
  // The rows in view, both ends included; -1 for both when none is.
  int StartDataIndex() const { return m_Start; }
  int EndDataIndex() const { return m_End; }
  int ActiveCellCount() const { return static_cast<int>(m_Active.size()); }
  // Every view this list made, in use or parked.
  int MadeCellCount() const { return m_Made; }

  float ScrollPosition() const;
  // Moves the content there (clamped to 0..ScrollSize()) and updates the rows in view.
  void SetScrollPosition(float position);
  // How far the content can move: its length minus the viewport's, at least 0.
  float ScrollSize() const;
  // ScrollPosition() / ScrollSize(): 0 at the start, 1 at the end (0 when nothing can move).
  float NormalizedScrollPosition() const;
  void SetNormalizedScrollPosition(float value) { SetScrollPosition(value * ScrollSize()); }
  // The content length: paddings, rows and the spacing between them.
  float ContentLength() const;
  float ViewportLength() const;
  // Where the row starts along the content (its spacing before it included when beforeSpacing).
  float CellStart(int dataIndex, bool beforeSpacing = false) const;

  // Scrolls so that the point cellOffset (0 its start, 1 its end) of the row lands at
  // scrollerOffset (0 the viewport's start, 1 its end). With useSpacing the spacing before the
  // row counts as part of it. A dataIndex past the last row scrolls to the end, below 0 to the
  // start. With tweenTime 0 it jumps at once and onComplete runs before this returns; otherwise
  // the position is tweened on real time with tweenType and onComplete runs at its end. A later
  // jump or ReloadData replaces a running one (its onComplete does not run).
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       Ease tweenType = Ease::Linear, float tweenTime = 0, std::function<void()> onComplete = {});
  // Centres row `dataIndex` in the viewport: target = start of the row + offset + half its
  // length - half the viewport, clamped to 0 .. start of the last row; with useSpacing the
  // spacing is taken off the target and the result clamped again to that range (and, as every
  // move, to 0..ScrollSize()). cellSizeSelect and cellOffset are accepted for callers that pass
  // them and do not move the target. Tweening and onComplete as in JumpToDataIndex.
  void JumpToDataIndexV2(int dataIndex, float cellSizeSelect, float offset = 0, float cellOffset = 0,
                         bool useSpacing = true, Ease tweenType = Ease::Linear, float tweenTime = 0,
                         std::function<void()> jumpComplete = {});
  // Where JumpToDataIndexV2 would put the scroll position (before the 0..ScrollSize() clamp).
  float CentredTarget(int dataIndex, float offset, bool useSpacing) const;
  bool IsTweening() const { return m_Tween.IsActive(); }
  // The row's length as the data source last gave it; 0 outside the rows.
  float CellSize(int dataIndex) const;
  // Gives the view a LayoutElement (when it has none) whose minimum along this list's axis is size.
  void SetCellMinimumSize(ListCellView& cell, float size) const;

  // Told when a row view is placed for a row that came into view (after PlaceCell).
  std::function<void(ListCellView& cell)> onCellViewVisibilityChanged;
  bool setsCellMinimumSize = false;

  float spacing = 0;
  float paddingStart = 0;
  float paddingEnd = 0;

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

private:
  float TargetForDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing) const;
  void SetContentLength(float length);
  // Puts the content at the position and stops the ScrollRect's own motion.
  void MoveContent(float position);
  // Parks views out of view and asks for views of rows that came into view.
  void RefreshVisible(bool force);
  void FindVisibleRange(int& start, int& end) const;
  void PlaceCell(ListCellView& cell, int dataIndex);
  void Park(ListCellView& cell);
  void ParkAll();
  void StopTween();
  void MoveTo(float target, Ease tweenType, float tweenTime, std::function<void()> onComplete);
  void TellVisibility(ListCellView& cell);

  Direction m_Direction = Direction::Vertical;
  IListViewDataSource* m_Source = nullptr;
  Weak<Object> m_SourceObject;
  bool m_SourceIsObject = false;
  Weak<ScrollRect> m_Scroll;

  std::vector<float> m_Sizes;    // per row
  std::vector<float> m_Starts;   // per row, from the content's start
  // Views in use and parked ones; weak, since a view's node may be destroyed by its owner.
  std::vector<Weak<ListCellView>> m_Active;
  std::vector<Weak<ListCellView>> m_Parked;
  std::vector<Weak<ListCellView>> m_Scratch;
  int m_Made = 0;
  int m_Start = -1;
  int m_End = -1;
  float m_LastPosition = -1e30f;
  float m_LastViewport = -1;
  Tween m_Tween;
};

}  // namespace engine::ui
