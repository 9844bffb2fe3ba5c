/*
 * Measures and places children in equal cells. The horizontal input pass settles a column range,
 * the vertical one derives rows from the column count or from the current width, and each reports
 * its totals through SetLayoutInputForAxis. In the set passes the horizontal step only sizes the
 * children; the vertical step computes the grid and writes both coordinates, so it must run after
 * the width is final.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {
namespace {
// Rounds up for non-negative a, so 7 items in groups of 3 give 9 / 3 = 3; a divisor of zero or
// less returns a unchanged.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(RectChildren().size());
  int constraintN = std::max(1, constraintCount);
  int minColumns = 0, preferredColumns = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintN;
  } else if (constraint == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintN);
  } else {
    minColumns = 1;
    // A flexible grid prefers a roughly square shape: 10 children ask for ceil(3.16) = 4 columns,
    // yet accept a single one as the minimum.
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  auto width = [&](int columns) {
    // Each column carries a gap, then the one after the last column is taken off: 3 columns of 100
    // with spacing 10 give 330 - 10 = 320 plus padding.
    return padding.Horizontal() + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(RectChildren().size());
  int constraintN = std::max(1, constraintCount);
  int minRows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintN);
  } else if (constraint == Constraint::FixedRowCount) {
    minRows = constraintN;
  } else {
    float width = Self() ? Self()->Size().x : 0;
    // One extra gap is added because the last column needs none: width 320 without padding, cells
    // of 100 and spacing 10 give 330 / 110 = 3. The 0.001 stops float rounding from losing a
    // column that fits exactly.
    int columns = std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                          (cellSize.x + spacing.x))));
    minRows = CeilDiv(count, columns);
  }
  float height = padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  // Minimum and preferred height are equal, so a grid never offers to shrink vertically; -1 states
  // no opinion on flexible height.
  SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  RectTransform* self = Self();
  if (!self) return;
  if (axis == 0) {
    // Sizes first; positions need both axes and are placed in the vertical pass.
    for (RectTransform* child : children) {
      // Both anchors sit on the parent's top-left corner, so the size delta is the cell size
      // itself and does not vary with the parent.
      child->SetDrivenAnchors({0, 1}, {0, 1});
      child->SetDrivenSizeDelta(cellSize);
    }
    return;
  }
  int count = static_cast<int>(children.size());
  // Must come before the clamps below, since std::clamp is undefined when its upper bound of 0 is
  // under its lower bound of 1.
  if (count == 0) return;
  Vec2 size = self->Size();
  int constraintN = std::max(1, constraintCount);
  int cellCountX = 1, cellCountY = 1;
  auto fit = [](float available, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((available + gap + 0.001f) / (cell + gap))));
  };
  if (constraint == Constraint::FixedColumnCount) {
    cellCountX = constraintN;
    cellCountY = count > cellCountX ? CeilDiv(count, cellCountX) : 1;
  } else if (constraint == Constraint::FixedRowCount) {
    cellCountY = constraintN;
    cellCountX = count > cellCountY ? CeilDiv(count, cellCountY) : 1;
  } else {
    cellCountX = fit(size.x - padding.Horizontal(), cellSize.x, spacing.x);
    cellCountY = fit(size.y - padding.Vertical(), cellSize.y, spacing.y);
  }
  // The enum value packs two bits: the remainder selects right and the quotient selects lower, so
  // LowerLeft = 2 gives cornerX 0 and cornerY 1.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int cellsPerMainAxis, actualX, actualY;
  if (startAxis == StartAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Only cells in use count towards alignment: 2 children in a grid with room for 4 columns form
    // a block 2 wide, not 4.
    actualX = std::clamp(cellCountX, 1, count);
    actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
  } else {
    cellsPerMainAxis = cellCountY;
    actualY = std::clamp(cellCountY, 1, count);
    actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
  }
  Vec2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    // With 3 cells per row, child 4 lands at column 1, row 1; a vertical start axis swaps the
    // roles of quotient and remainder.
    int posX = startAxis == StartAxis::Horizontal ? i % cellsPerMainAxis : i / cellsPerMainAxis;
    int posY = startAxis == StartAxis::Horizontal ? i / cellsPerMainAxis : i % cellsPerMainAxis;
    // Mirrors the index within the used block, so with 3 columns a child in column 0 moves to
    // column 2.
    if (cornerX == 1) posX = actualX - 1 - posX;
    if (cornerY == 1) posY = actualY - 1 - posY;
    SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(posX), cellSize.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(posY), cellSize.y);
  }
}

}  // namespace engine::ui
