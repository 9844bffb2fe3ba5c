/*
 * Packs bold and italic into one bit each, so styles combine with OR and each flag is read back
 * with a mask.
 */
#pragma once
#include <cstdint>

namespace engine::media {

enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle s) { return (static_cast<uint8_t>(s) & 1) != 0; }
constexpr bool IsItalic(FontStyle s) { return (static_cast<uint8_t>(s) & 2) != 0; }

}  // namespace engine::media
