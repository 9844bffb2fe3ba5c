/*
 * Plain arithmetic on measured widths and screen sizes, with nothing kept between calls.
 * HeaderRects builds on Button, and the result of InputsEnd is the limit FieldWidth shares out
 * among the fields.
 */
#include "core/CheatCodeLayout.h"

#include <algorithm>

namespace ZEV {

int CheatCodeLayout::FontSize(float screenWidth) { return static_cast<int>(screenWidth) / 27; }

engine::Rect CheatCodeLayout::Button(engine::Rect rect, float textWidth, float screenWidth) {
  // Centring happens only together with automatic width; x = 0 with a set width stays at the left
  // edge. With text 100 on a 1080 screen, width is 150 and x is 540 - 75 = 465.
  if (rect.width == 0) {
    rect.width = textWidth + AUTO_WIDTH_PADDING;
    if (rect.x == 0) rect.x = static_cast<float>(static_cast<int>(screenWidth) / 2) - rect.width / 2;
  }
  return rect;
}

CheatCodeLayout::Header CheatCodeLayout::HeaderRects(float screenWidth, float top, float button, float closeTextWidth,
                                                     float searchTextWidth) {
  Header h;
  h.close = Button({20, top + 20, 0, button}, closeTextWidth, screenWidth);
  // On a 1080 screen the caption starts at 610 and the field at 760. On a 400 screen with a 100
  // wide close text, "Close" ends at 170, so the caption moves to 180.
  const float labelX = std::max(screenWidth - 470, h.close.xMax() + GAP);
  const float fieldX = std::max(screenWidth - 320, labelX + searchTextWidth + GAP);
  const float fieldWidth = std::max(0.0f, std::min(300.0f, screenWidth - 20 - fieldX));
  h.searchLabel = {labelX, top + 20, std::max(0.0f, std::min(150.0f, fieldX - labelX)), button};
  h.searchField = {fieldX, top + 20, fieldWidth, button};
  return h;
}

float CheatCodeLayout::ContentHeight(float screenHeight, float button, size_t rows) {
  return std::max(0.9f * screenHeight, RowPitch(button) * static_cast<float>(rows + 7));
}

float CheatCodeLayout::InputsEnd(float screenWidth, size_t inputs) {
  return inputs >= 2 ? 2.0f / 3.0f * screenWidth : screenWidth / 2;
}

float CheatCodeLayout::FieldWidth(float screenWidth, float inputsEnd, float labelWidthSum, size_t inputs) {
  // Returns before the division by inputs below.
  if (inputs == 0) return 0;
  const float quarter = static_cast<float>(static_cast<int>(screenWidth) / 4);
  return std::max(1.0f, std::min(quarter, (inputsEnd - labelWidthSum) / static_cast<float>(inputs)));
}

float CheatCodeLayout::DropdownWidth(float widestOption, float button, float screenWidth) {
  const float low = 3 * button;
  // std::clamp needs its low bound no greater than its high one, hence the inner max.
  return std::clamp(widestOption, low, std::max(low, 0.45f * screenWidth));
}

float CheatCodeLayout::OptionListHeight(float button, size_t options) {
  return OptionHeight(button) * static_cast<float>(std::min(options, MAX_SHOWN_OPTIONS));
}

}  // namespace ZEV
