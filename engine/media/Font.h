#pragma once
// A font family (regular, bold, italic, bold italic files) opened through SDL_ttf at any pixel
// size. Faces are opened lazily per (size, style) and kept; measured widths of words are cached
// per face, so re-laying out known text costs lookups only. Main thread only.
//
// A family whose files cannot be opened still answers: it measures every code point as 0.55 of
// the size and rasterizes nothing, so a missing font degrades the picture, never the program.
// Such a family claims every glyph, so text measured with it never falls back (tests rely on
// its fixed advance).
//
// Fallbacks: a family may name other families for the code points it lacks (CJK, emoji). The
// text layout asks FontFor per code point and measures and draws each run with the family that
// has its glyphs; a code point no family has stays with this one, which draws its "missing
// glyph" box, so no text is ever dropped.
//
// Fixed-size (bitmap) families, such as a colour emoji font, have one strike: they are measured
// and drawn at that strike and scaled to the size asked, to the height of a line of text at that
// size. Their glyphs carry their own colours (HasOwnColours), so drawers do not tint them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/media/Color.h"
#include "engine/media/FontStyle.h"
#include "engine/media/Texture.h"

namespace engine::media {

struct FontFiles {
  std::string regular;
  std::string bold;        // empty: the regular file, emboldened by SDL_ttf
  std::string italic;      // empty: the regular file, slanted by SDL_ttf
  std::string boldItalic;  // empty: the regular file, both
};

class Font {
public:
  explicit Font(FontFiles files);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontFiles& Files() const { return m_Files; }
  // False when the regular file could not be opened (approximate metrics in use).
  bool IsReal();
  // One bitmap strike only (see above); false for an approximate family.
  bool IsFixedSize();
  bool HasOwnColours() { return IsFixedSize(); }

  // Families asked, in order, for the code points this one lacks. Empty by default.
  void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);
  const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return m_Fallbacks; }
  // Whether the regular face has a glyph for the code point (an approximate family has all).
  bool HasGlyph(uint32_t codePoint);
  // The family that draws the code point: this one when it has it, else the first fallback that
  // has it, else this one (its missing-glyph box). Never null.
  Font* FontFor(uint32_t codePoint);

  // Advance width of a UTF-8 string at a pixel size, in pixels (kerning included).
  float MeasureWidth(std::string_view utf8, int size, FontStyle style);
  // Bytes of utf8 (whole code points) that fit into maxWidth pixels.
  size_t FitBytes(std::string_view utf8, int size, FontStyle style, float maxWidth);
  // Recommended distance between baselines, and the height above the baseline.
  float LineHeight(int size, FontStyle style = FontStyle::Normal);
  float Ascent(int size, FontStyle style = FontStyle::Normal);

  // The string drawn in colour on a transparent picture sized to the run (anti-aliased).
  // Null for empty text or when no font file is available.
  std::shared_ptr<Texture> Rasterize(std::string_view utf8, int size, FontStyle style, Color color);

  // Number of measurements that reached SDL_ttf (tests read it to prove the caches work).
  uint64_t MeasureCalls() const { return m_MeasureCalls; }

private:
  struct Impl;
  // The SDL_ttf face for a size and style (opaque here), opened on first use; null without a file.
  // A fixed-size family has one face per style; *scale is what its metrics are multiplied by.
  void* Face(int size, FontStyle style, float* scale = nullptr);
  std::unique_ptr<Impl> m_Impl;
  FontFiles m_Files;
  std::vector<std::shared_ptr<Font>> m_Fallbacks;
  uint64_t m_MeasureCalls = 0;
};

}  // namespace engine::media
