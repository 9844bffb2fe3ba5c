// Where the developer panel puts its widgets: the pure geometry at the default 540-pixel width
// and at twice that.
#include <gtest/gtest.h>

#include "core/CheatCodeLayout.h"

namespace {

using ZEV::CheatCodeLayout;

// Two rectangles count as overlapping only when their intersection has a positive width and
// height, so a pair that merely shares an edge passes as clear.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect i = engine::Rect::Intersect(a, b);
  return i.width > 0 && i.height > 0;
}

TEST(CheatLayout, FontAndButtonsFollowTheWidth) {
  // The three sizes fit width / 27 cut to whole pixels: 540 / 27 = 20, 1080 / 27 = 40, and 550 /
  // 27 = 20.37 gives 20.
  EXPECT_EQ(CheatCodeLayout::FontSize(540), 20);
  EXPECT_EQ(CheatCodeLayout::FontSize(1080), 40);
  EXPECT_EQ(CheatCodeLayout::FontSize(550), 20) << "whole pixels";
  EXPECT_FLOAT_EQ(CheatCodeLayout::RowPitch(40), 48);
  const engine::Rect centred = CheatCodeLayout::Button({0, 100, 0, 40}, 60, 540);
  EXPECT_FLOAT_EQ(centred.width, 110);
  // An x of 0 asks for centring, so the 110-pixel button starts at (540 - 110) / 2 = 215.
  EXPECT_FLOAT_EQ(centred.x, 270 - 55);
  const engine::Rect placed = CheatCodeLayout::Button({20, 100, 0, 40}, 60, 540);
  EXPECT_FLOAT_EQ(placed.x, 20) << "only x = 0 centres";
  // With 3 the row sum is 48 * (3 + 7) = 480, below 0.9 * 960 = 864, so the share of the screen
  // height wins; with 200 the rows win at 48 * 207 = 9936.
  EXPECT_FLOAT_EQ(CheatCodeLayout::ContentHeight(960, 40, 3), 0.9f * 960);
  EXPECT_FLOAT_EQ(CheatCodeLayout::ContentHeight(960, 40, 200), 48.0f * 207);
}

TEST(CheatLayout, TheSearchCaptionStaysClearOfCloseOnANarrowScreen) {
  struct Case {
    float width;
    bool nominal;  // the caption and the field at W - 470 and W - 320
  };
  // At 1080 the caption starts at 610 and the field at 760. At 300 the nominal caption would start
  // at -170, so the header has to be laid out differently there.
  for (const Case c : {Case{540, false}, Case{1080, true}, Case{300, false}}) {
    const auto h = CheatCodeLayout::HeaderRects(c.width, 192, 40, 47, 66);
    EXPECT_FALSE(Overlap(h.close, h.searchLabel)) << c.width;
    EXPECT_FALSE(Overlap(h.searchLabel, h.searchField)) << c.width;
    EXPECT_LE(h.searchField.xMax(), c.width - 20) << c.width;
    EXPECT_FLOAT_EQ(h.close.x, 20);
    EXPECT_FLOAT_EQ(h.close.y, 212);
    EXPECT_EQ(h.searchLabel.x == c.width - 470 && h.searchField.x == c.width - 320, c.nominal) << c.width;
  }
  const auto wide = CheatCodeLayout::HeaderRects(1080, 0, 40, 47, 66);
  // 760 + 300 = 1060 keeps the 20-pixel right margin, and 760 - 610 = 150 lets the caption end
  // where the field begins.
  EXPECT_FLOAT_EQ(wide.searchField.width, 300);
  EXPECT_FLOAT_EQ(wide.searchLabel.width, 150);
}

TEST(CheatLayout, InputsEndAtTheMiddleOrTwoThirdsAndShareWhatTheLabelsLeave) {
  EXPECT_FLOAT_EQ(CheatCodeLayout::InputsEnd(540, 1), 270);
  EXPECT_FLOAT_EQ(CheatCodeLayout::InputsEnd(540, 2), 360);
  // One field could take all 270, but the cap is 540 / 4 = 135. Two fields after 100 of labels get
  // (360 - 100) / 2 = 130, under the cap, and no fields give 0 rather than a division by zero.
  EXPECT_FLOAT_EQ(CheatCodeLayout::FieldWidth(540, 270, 0, 1), 135) << "a quarter of the width at most";
  EXPECT_FLOAT_EQ(CheatCodeLayout::FieldWidth(540, 360, 100, 2), 130);
  EXPECT_FLOAT_EQ(CheatCodeLayout::FieldWidth(540, 360, 0, 0), 0);
}

TEST(CheatLayout, DropdownsAreClampedAndOpenListsShowTenOptions) {
  EXPECT_FLOAT_EQ(CheatCodeLayout::DropdownWidth(10, 40, 540), 120) << "3B at least";
  EXPECT_FLOAT_EQ(CheatCodeLayout::DropdownWidth(200, 40, 540), 200);
  EXPECT_FLOAT_EQ(CheatCodeLayout::DropdownWidth(400, 40, 540), 243) << "0.45 W at most";
  EXPECT_FLOAT_EQ(CheatCodeLayout::DropdownWidth(400, 100, 300), 300) << "3B wins where both cannot hold";
  EXPECT_FALSE(CheatCodeLayout::PadsOptionWidths(10));
  EXPECT_TRUE(CheatCodeLayout::PadsOptionWidths(11));
  // An option is 0.9 * 40 = 36 high; eleven options still get the height of ten.
  EXPECT_FLOAT_EQ(CheatCodeLayout::OptionListHeight(40, 3), 3 * 36);
  EXPECT_FLOAT_EQ(CheatCodeLayout::OptionListHeight(40, 11), 10 * 36);
}

}  // namespace
