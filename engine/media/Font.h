#pragma once
// A font family (regular, bold, italic, bold italic files) opened through SDL_ttf at any pixel
// size. Faces are opened lazily per (size, style) and kept; measured widths of words are cached
// per face, so re-laying out known text costs lookups only. Main thread only.
//
// A family whose files cannot be opened still answers: it measures every code point as 0.55 of
// the size and rasterizes nothing, so a missing font degrades the picture, never the program.
#include <memory>
#include <string>
#include <string_view>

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
  void* Face(int size, FontStyle style);
  std::unique_ptr<Impl> m_Impl;
  FontFiles m_Files;
  uint64_t m_MeasureCalls = 0;
};

}  // namespace engine::media
