#pragma once
// Splits marked-up text into visible characters and styled spans. The tags are <b>, <i>,
// <size=N> and <color=X> (X a colour name or #RRGGBB[AA], quotes allowed) with their closers;
// they nest. Anything that is not a well-formed known tag, or a closer with nothing open, is
// shown as typed, so user text can never break the layout.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Color.h"
#include "engine/media/FontStyle.h"

namespace engine::media {

struct StyledSpan {
  uint32_t begin = 0;  // byte range in the visible text
  uint32_t end = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  bool hasColor = false;  // false: the text's own colour
  Color color;
};

class RichText {
public:
  // Fills visible (tags removed when rich) and spans (at least one when visible is not empty).
  static void Parse(std::string_view source, bool rich, int baseSize, FontStyle baseStyle, std::string& visible,
                    std::vector<StyledSpan>& spans);
  // The visible characters only.
  static std::string Strip(std::string_view source);
};

}  // namespace engine::media
