#pragma once
// Where the developer panel puts its widgets, as plain functions of the screen size, the button
// height B and the text widths the caller measured, so the geometry can be checked without a GUI.
// Rectangles are window pixels, origin top-left.
#include <cstddef>

#include "engine/ui/Rect.h"

namespace ZEV {

class CheatCodeLayout {
public:
  static constexpr float AUTO_WIDTH_PADDING = 50;  // an automatic button is its text plus this
  static constexpr size_t MAX_SHOWN_OPTIONS = 10;
  static constexpr float GAP = 10;

  // The panel's font size for a screen width: width / 27, whole pixels.
  static int FontSize(float screenWidth);
  // A button given x = 0 and width = 0 is centred at its automatic width; a width of 0 alone
  // takes the automatic width.
  static engine::Rect Button(engine::Rect rect, float textWidth, float screenWidth);
  static float RowPitch(float button) { return 1.2f * button; }

  // The list's top bar: "Close" at the left; the "Search" caption and its field at the right,
  // moved right of "Close" (and the field narrowed) where the screen is too narrow for both.
  struct Header {
    engine::Rect close, searchLabel, searchField;
  };
  static Header HeaderRects(float screenWidth, float top, float button, float closeTextWidth, float searchTextWidth);

  // Where the rows start (y of the scroll view) and how tall its content is for that many rows.
  static float ListTop(float top, float screenHeight) { return top + 0.1f * screenHeight; }
  static float ContentHeight(float screenHeight, float button, size_t rows);

  // A row of inputs ends at M: two thirds of the width for two or more inputs, else the middle.
  static float InputsEnd(float screenWidth, size_t inputs);
  // Each field's width: a quarter of the screen at most, else what is left of M after the labels.
  static float FieldWidth(float screenWidth, float inputsEnd, float labelWidthSum, size_t inputs);

  // A drop-down button as wide as its widest option (measured with "000" appended past ten
  // options), between 3B and 0.45 of the width (3B wins on a screen too narrow for both).
  static float DropdownWidth(float widestOption, float button, float screenWidth);
  static bool PadsOptionWidths(size_t options) { return options > MAX_SHOWN_OPTIONS; }
  // An open list shows ten options at most and scrolls for the rest.
  static float OptionHeight(float button) { return 0.9f * button; }
  static float OptionListHeight(float button, size_t options);
};

}  // namespace ZEV
