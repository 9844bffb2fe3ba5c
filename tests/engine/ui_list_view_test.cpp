/*
 * Drives a ListView on the UiFixture canvas and checks which rows have views, where those views
 * sit and how the scroll position moves. The Rows source counts the requests it gets and stamps
 * the row index on each view it hands back, so a test can read the shown rows from the content's
 * active children. SetUp() builds the list and attaches the source before Start(), and the tests
 * call ReloadData() before they read any layout. With rows of 100 and gaps of 10, row i starts at
 * 110 i, and many expected numbers come from that pitch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenSystem.h"
#include "engine/ui/IListViewDataSource.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

// Remembers how often it was refreshed and which row it was last filled for. The row is -1 until a
// source sets it, and a parked view keeps its old number, so shownRow means something only while
// the node is active.
class CountingCell : public ListCellView {
public:
  void RefreshCellView() override { ++refreshes; }
  int refreshes = 0;
  int shownRow = -1;
};

// Rows of fixed sizes; each view is told which row it shows.
class Rows : public IListViewDataSource {
public:
  int GetNumberOfCells(ListView&) override { return static_cast<int>(sizes.size()); }
  float GetCellViewSize(ListView&, int dataIndex) override { return sizes[static_cast<size_t>(dataIndex)]; }
  // Takes a view from the list under the key "row", with maker as the way to build one. The view
  // may have shown another row before, so the row number and the node name are written on every
  // call. The cast holds because maker adds a CountingCell and no other key is used here.
  ListCellView* GetCellView(ListView& list, int dataIndex) override {
    ++asked;
    auto* cell = static_cast<CountingCell*>(list.GetCellView("row", maker));
    cell->shownRow = dataIndex;
    cell->GetNode()->SetName("Row " + std::to_string(dataIndex));
    return cell;
  }

  std::vector<float> sizes;
  int asked = 0;
  ListView::CellMaker maker = [](engine::Node* parent) {
    engine::Node* node = CreateNode(parent, "Row")->GetNode();
    return node->AddComponent<CountingCell>();
  };
};

}  // namespace

class UiListViewTest : public UiFixture {
protected:
  // A 600x1000 viewport; rows of 100 with 10 between them.
  void SetUp() override {
    UiFixture::SetUp();
    list = CreateListView(root, "List");
    list->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({600, 1000});
    list->spacing = 10;
    list->GetScrollRect()->movementType = ScrollRect::MovementType::Clamped;
    // The first 100 is the number of rows and the second their length; assign(3, 600) further down
    // means three rows of 600.
    rows.sizes.assign(100, 100);
    list->SetDataSource(&rows);
  }
  // Skips inactive children, since parked views stay under the content with stale row numbers. The
  // result is sorted because reused views need not be in row order among the children.
  std::vector<int> ShownRows() const {
    std::vector<int> out;
    for (size_t i = 0; i < list->Content()->GetNode()->ChildCount(); ++i) {
      engine::Node* child = list->Content()->GetNode()->Child(i);
      if (child->ActiveSelf()) out.push_back(child->GetComponent<CountingCell>()->shownRow);
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  engine::TweenSystem tweens{app};
  ListView* list = nullptr;
  Rows rows;
};

TEST_F(UiListViewTest, MakesViewsOnlyForTheRowsInView) {
  Start();
  list->ReloadData();
  // The last row has no gap after it, hence 99 gaps: 10990 in all, of which 9990 can be scrolled.
  EXPECT_FLOAT_EQ(list->ContentLength(), 100 * 100 + 99 * 10);
  EXPECT_FLOAT_EQ(list->Content()->Size().y, list->ContentLength());
  EXPECT_FLOAT_EQ(list->ScrollSize(), list->ContentLength() - 1000);
  // Row 9 starts at 990, inside the 1000 of the view; row 10 at 1100 is not.
  EXPECT_EQ(list->StartDataIndex(), 0);
  EXPECT_EQ(list->EndDataIndex(), 9);
  EXPECT_EQ(list->MadeCellCount(), 10);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Row i sits at -110 i below the content's top.
  CountingCell* third = static_cast<CountingCell*>(list->GetCellViewAtDataIndex(3));
  ASSERT_NE(third, nullptr);
  EXPECT_FLOAT_EQ(third->GetNode()->GetComponent<RectTransform>()->AnchoredPosition().y, -330);
  EXPECT_FLOAT_EQ(third->GetNode()->GetComponent<RectTransform>()->Size().y, 100);
}

TEST_F(UiListViewTest, ScrollingThroughTheWholeListReusesTheSameFewViews) {
  Start();
  list->ReloadData();
  int made = list->MadeCellCount();
  // Steps of 37 are shorter than the pitch of 110, so no row is jumped over and rows come and go
  // at many different offsets. The 270th step is exactly 9990, the end of the scroll range, which
  // is why row 99 is in view after the loop.
  for (float position = 0; position <= list->ScrollSize(); position += 37) {
    list->SetScrollPosition(position);
    Frames(1);
  }
  // Row 10 enters at position 100, just where row 0 leaves, so ten views nearly suffice; the bound
  // allows one more for such a changeover.
  EXPECT_LE(list->MadeCellCount(), made + 1);
  EXPECT_EQ(list->EndDataIndex(), 99);
  list->SetScrollPosition(5000);  // 5000 / 110 = row 45 (4950..5050) to row 54 (5940..)
  EXPECT_EQ(list->StartDataIndex(), 45);
  EXPECT_EQ(list->EndDataIndex(), 54);
  EXPECT_EQ(ShownRows().front(), 45);
  EXPECT_EQ(ShownRows().back(), 54);
}

TEST_F(UiListViewTest, TheWheelMovesTheContentAndTheRowsFollowInTheSameFrame) {
  Start();
  list->ReloadData();
  ASSERT_TRUE(Scroll(root, "Root/List", -30));  // 30 notches of 40 units down
  Frames(1);
  EXPECT_NEAR(list->ScrollPosition(), 1200, 0.01);
  EXPECT_EQ(list->StartDataIndex(), 11);  // row 10 (1100..1200) ends where the view starts
  // Reads the views themselves, so a list that moved its content but filled its rows a frame later
  // would fail here.
  EXPECT_EQ(ShownRows().front(), list->StartDataIndex());
}

TEST_F(UiListViewTest, JumpsPlaceARowPointAtAViewportPoint) {
  Start();
  list->ReloadData();
  struct Case {
    int index;
    float scrollerOffset, cellOffset;
    bool useSpacing;
    float expected;
  };
  const float end = list->ScrollSize();
  // scrollerOffset is a fraction of the 1000 view and cellOffset a fraction of the row's 100: the
  // target is the row's start plus cellOffset x 100 minus scrollerOffset x 1000, held within
  // 0..end. The cases run on one list, so each jump starts where the last one stopped and must not
  // depend on it.
  const Case cases[] = {
      {10, 0, 0, false, 1100},      // row 10 at the top
      {10, 0, 0, true, 1090},       // with the gap above it
      {10, 0.5f, 0.5f, false, 650}, // its middle at the view's middle: 1150 - 500
      {10, 1, 1, false, 200},       // its end at the view's end: 1200 - 1000
      {0, 0.5f, 0, true, 0},        // clamped at the start
      {99, 0, 0, false, end},       // clamped at the end
      {100, 0, 0, true, end},       // past the last row: the end
      {-3, 0, 0, true, 0},
  };
  for (const Case& c : cases) {
    list->JumpToDataIndex(c.index, c.scrollerOffset, c.cellOffset, c.useSpacing);
    EXPECT_NEAR(list->ScrollPosition(), c.expected, 0.01) << c.index << " " << c.scrollerOffset << " " << c.cellOffset;
  }
}

TEST_F(UiListViewTest, AnImmediateJumpCompletesAtOnceAndATweenedOneAtItsEndOnly) {
  Start();
  list->ReloadData();
  int completed = 0;
  // A duration of 0 moves the list and runs the callback inside the call, so both are checked
  // without a frame in between.
  list->JumpToDataIndex(20, 0, 0, false, engine::Ease::Linear, 0, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(list->ScrollPosition(), 2200, 0.01);

  list->JumpToDataIndex(0, 0, 0, false, engine::Ease::Linear, 1.0f, [&] { ++completed; });
  Frames(30);
  // Halfway through a one-second linear move from 2200 to 0. A frame covers about 37 units, so 40
  // allows for one frame either way.
  EXPECT_NEAR(list->ScrollPosition(), 1100, 40);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(list->StartDataIndex(), static_cast<int>(list->ScrollPosition() / 110));
  Frames(40);
  EXPECT_EQ(completed, 2);
  EXPECT_NEAR(list->ScrollPosition(), 0, 0.01);
  // A jump replaced by another never completes.
  list->JumpToDataIndex(50, 0, 0, false, engine::Ease::Linear, 1.0f, [&] { completed += 10; });
  list->JumpToDataIndex(5, 0, 0, false, engine::Ease::Linear, 0, [&] { ++completed; });
  // Outlasts the second the replaced jump would have taken. Its callback adds 10, so a late call
  // would show as 13 instead of 3.
  Frames(80);
  EXPECT_EQ(completed, 3);
  EXPECT_NEAR(list->ScrollPosition(), 550, 0.01);
}

TEST_F(UiListViewTest, RefreshReshowsTheVisibleRowsWhileReloadAsksForEveryRowAgain) {
  Start();
  list->ReloadData();
  // Taken after the reload, so that an unchanged count proves a refresh goes to the existing views
  // and not to the source.
  int asked = rows.asked;
  list->RefreshActiveCellViews();
  EXPECT_EQ(rows.asked, asked);
  // Refreshes are summed apart for active and parked views: one for each of the ten visible rows
  // gives 10, and a parked view that was refreshed by mistake would show in the second sum.
  int refreshed = 0, parkedRefreshed = 0;
  for (size_t i = 0; i < list->Content()->GetNode()->ChildCount(); ++i) {
    auto* cell = list->Content()->GetNode()->Child(i)->GetComponent<CountingCell>();
    (cell->GetNode()->ActiveSelf() ? refreshed : parkedRefreshed) += cell->refreshes;
  }
  EXPECT_EQ(refreshed, 10);
  EXPECT_EQ(parkedRefreshed, 0);

  // Scrolls away first, so that the 0 below shows that ReloadData() without an argument returns to
  // the start.
  list->SetScrollPosition(3000);
  rows.sizes.assign(3, 600);
  list->ReloadData();
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(list->NumberOfCells(), 3);
  EXPECT_EQ(ShownRows(), (std::vector<int>{0, 1}));  // 0..600, 610..1210
  EXPECT_FLOAT_EQ(list->ScrollSize(), 600 * 3 + 20 - 1000);

  // The argument is a normalized position. At 1 the view covers 820..1820, so row 0 (0..600) is
  // out while rows 1 (610..1210) and 2 (1220..1820) show.
  list->ReloadData(1);
  EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1);
  EXPECT_EQ(ShownRows(), (std::vector<int>{1, 2}));
}

TEST_F(UiListViewTest, EmptyListsAndShortListsDoNotMove) {
  Start();
  rows.sizes.clear();
  list->ReloadData();
  // -1 stands for no row at all, since 0 would name a real one.
  EXPECT_EQ(list->StartDataIndex(), -1);
  EXPECT_EQ(list->ActiveCellCount(), 0);
  list->JumpToDataIndex(4);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  // Two rows and a gap make 210, shorter than the view of 1000. The scroll size must then be 0 and
  // not -790, and the normalized position must still be a plain 0 although there is no range to
  // divide by.
  rows.sizes.assign(2, 100);
  list->ReloadData();
  EXPECT_FLOAT_EQ(list->ScrollSize(), 0);
  EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 0);
  list->JumpToDataIndex(1, 0, 0, false);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
  EXPECT_EQ(list->ActiveCellCount(), 2);
}

TEST_F(UiListViewTest, AHorizontalListRunsLeftToRight) {
  list->SetDirection(ListView::Direction::Horizontal);
  list->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({1000, 300});
  Start();
  list->ReloadData();
  EXPECT_FALSE(list->GetScrollRect()->vertical);
  EXPECT_TRUE(list->GetScrollRect()->horizontal);
  EXPECT_FLOAT_EQ(list->Content()->Size().x, list->ContentLength());
  list->JumpToDataIndex(30, 0, 0, false);
  // Scrolling forward moves the content left, so its x is the negated position: row 30 starts at
  // 30 x 110 = 3300. The rows themselves run along positive x, which puts row 31 at 3410.
  EXPECT_NEAR(list->Content()->AnchoredPosition().x, -3300, 0.01);
  EXPECT_EQ(list->StartDataIndex(), 30);
  auto* cell = list->GetCellViewAtDataIndex(31);
  ASSERT_NE(cell, nullptr);
  EXPECT_FLOAT_EQ(cell->GetNode()->GetComponent<RectTransform>()->AnchoredPosition().x, 3410);
}

TEST_F(UiListViewTest, ADestroyedDataSourceOrViewIsDroppedWithoutACrash) {
  Start();
  list->ReloadData();
  // A view destroyed by its owner is left out and replaced when its row comes back.
  list->GetCellViewAtDataIndex(2)->GetNode()->Destroy();
  Frames(1);
  // At 2000 row 2 (220..320) is far out of view, so the way back to 0 has to find a new view for
  // it.
  list->SetScrollPosition(2000);
  list->SetScrollPosition(0);
  ASSERT_NE(list->GetCellViewAtDataIndex(2), nullptr);

  // An engine object as the source is held weakly.
  struct ObjectRows : public engine::Component, public Rows {};
  engine::Node* holder = root->AddChild("Holder");
  auto* objectRows = holder->AddComponent<ObjectRows>();
  objectRows->sizes.assign(5, 100);
  list->SetDataSource(objectRows);
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 5);
  holder->Destroy();
  Frames(1);
  EXPECT_EQ(list->DataSource(), nullptr);
  // With its source gone, a reload has to forget the five rows it still knew and not ask for them
  // again.
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 0);
}

TEST_F(UiListViewTest, TheCentringJumpCentresARowAndClampsAtBothEnds) {
  // A horizontal strip of 1000 with rows of 100 and 10 between them: row r starts at 110 r.
  list->SetDirection(ListView::Direction::Horizontal);
  list->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({1000, 300});
  rows.sizes.assign(20, 100);
  Start();
  list->ReloadData();
  const float lastStart = list->CellStart(19);  // 2090
  struct Case {
    int row;
    float offset;
    bool useSpacing;
    float target;  // before the move's 0..ScrollSize() clamp
  };
  // The target is the row's start plus offset plus half the row minus half the view, less 10 with
  // useSpacing. The spacing comes off after the upper clamp: row 19 with 900 gives 2540, held to
  // 2090, then 2080. At the start the result stays 0 and does not drop to -10.
  const Case cases[] = {
      {10, 0, false, 1100 + 50 - 500},  // its middle at the view's middle
      {10, 0, true, 1100 + 50 - 500 - 10},
      {10, 30, false, 1100 + 30 + 50 - 500},
      {0, 0, true, 0},             // clamped at the start, spacing or not
      {2, 0, false, 0},            // 220 + 50 - 500 < 0
      {19, 0, false, 1640},             // 2090 + 50 - 500, inside
      {19, 900, true, lastStart - 10},  // clamped at the start of the last row, less the spacing
      {19, 2000, false, lastStart},
      {40, 0, false, 1640},             // past the end: the last row
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(list->CentredTarget(c.row, c.offset, c.useSpacing), c.target, 0.01) << c.row << " " << c.offset;
    // 999 and 777 go to the selected size and the cell offset, where any influence would throw the
    // position far off. Twenty rows are 2190 long and leave 1190 to scroll, so targets such as
    // 1640 and 2090 both end at 1190; hence the min() below.
    list->JumpToDataIndexV2(c.row, 999, c.offset, 777, c.useSpacing);
    EXPECT_NEAR(list->ScrollPosition(), std::min(c.target, list->ScrollSize()), 0.01) << c.row;
  }
  // The selected size and the cell offset never move it.
  list->JumpToDataIndexV2(10, 120, 0, 0, false);
  const float plain = list->ScrollPosition();
  list->JumpToDataIndexV2(10, 1.2f, 0, 0.5f, false);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), plain);
  bool done = false;
  list->JumpToDataIndexV2(5, 0, 0, 0, true, engine::Ease::Linear, 0, [&] { done = true; });
  EXPECT_TRUE(done) << "an immediate jump completes at once";
}

TEST_F(UiListViewTest, EachViewPlacedForARowInViewIsReportedOnceAndMayGetItsMinimumSize) {
  std::vector<int> reported;
  // The view must already be active and carry its row index when the callback runs, because
  // listeners read both.
  list->onCellViewVisibilityChanged = [&](ListCellView& cell) {
    EXPECT_TRUE(cell.GetNode()->ActiveSelf());
    reported.push_back(cell.dataIndex);
  };
  list->setsCellMinimumSize = true;
  rows.sizes[3] = 250;
  Start();
  list->ReloadData();
  // Rows start at 0, 110, 220, 330, then 590 (after the long one), 700, 810, 920; 8 at 1030 is out.
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
  reported.clear();
  Frames(3);
  EXPECT_TRUE(reported.empty()) << "a steady list reports nothing";
  auto* third = list->GetCellViewAtDataIndex(3);
  ASSERT_NE(third, nullptr);
  auto* element = third->GetNode()->GetComponent<engine::ui::LayoutElement>();
  ASSERT_NE(element, nullptr);
  EXPECT_FLOAT_EQ(element->MinHeight(), 250);
  EXPECT_FLOAT_EQ(list->CellSize(3), 250);
  EXPECT_FLOAT_EQ(list->CellSize(-1), 0);
  // Row 3 is 150 longer than the rest, so 2200 is no longer the start of row 20 but lies in row 18
  // (2130..2230). The check therefore compares with StartDataIndex() and not with a fixed number.
  list->SetScrollPosition(110 * 20);
  EXPECT_FALSE(reported.empty());
  EXPECT_EQ(reported.front(), list->StartDataIndex());
  // A horizontal list sets the width instead.
  list->SetDirection(ListView::Direction::Horizontal);
  // The scroll may have given this view to another row; the size goes to the view passed in,
  // whatever it shows.
  list->SetCellMinimumSize(*third, 180);
  EXPECT_FLOAT_EQ(element->MinWidth(), 180);
}
