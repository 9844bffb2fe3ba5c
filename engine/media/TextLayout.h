#pragma once
// The result of laying out one text: lines of styled runs, positioned in pixels of the font size
// with the origin at the top-left of the text and y growing down. Alignment is not applied here
// (a line knows its width; the drawer shifts it), so one layout serves every alignment.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Color.h"
#include "engine/media/FontStyle.h"

namespace engine::media {

class Font;

struct TextRun {
  uint32_t begin = 0;   // byte range in TextLayout::text
  uint32_t length = 0;
  float x = 0;          // from the line's left edge
  float y = 0;          // top of the run's face box, from the top of the text
  float width = 0;
  float height = 0;     // the face's line height
  float ascent = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  bool hasColor = false;  // false: draw in the text's own colour
  Color color;
  Font* font = nullptr;   // the family that has this run's glyphs (a fallback of the text's font)
};

struct TextLine {
  float y = 0;
  float height = 0;
  float ascent = 0;    // baseline distance from the line top
  float width = 0;     // trailing spaces excluded
  uint32_t firstRun = 0;
  uint32_t runCount = 0;
};

struct TextLayout {
  std::string text;  // the visible characters (tags removed)
  std::vector<TextRun> runs;
  std::vector<TextLine> lines;
  float width = 0;   // widest line
  float height = 0;  // sum of line heights
  Font* font = nullptr;

  std::string_view RunText(const TextRun& run) const { return std::string_view(text).substr(run.begin, run.length); }
};

struct TextLayoutParams {
  std::string_view text;
  Font* font = nullptr;  // null: the default family
  int size = 14;
  FontStyle style = FontStyle::Normal;
  bool richText = true;
  float wrapWidth = 0;  // <= 0: no wrapping (lines end only at '\n')
  float lineSpacing = 1;
};

}  // namespace engine::media
