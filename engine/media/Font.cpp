/*
 * Opens font faces through SDL_ttf on first use and turns UTF-8 text into widths, fitting byte
 * counts, line metrics and textures. Measuring and drawing go through Face, which first has IsReal
 * probe the regular file, then hands back a cached face and the scale its results must be
 * multiplied by. Without a face, metrics become fixed fractions of the size and Rasterize returns
 * null. Glyph questions go to the probe face instead, and FontFor uses the answers to choose
 * between this family and its fallbacks.
 */
#include "engine/media/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/kernel/Log.h"

namespace engine::media {
namespace {

bool EnsureTtf() {
  // The static runs the lambda once per process, so a failed TTF_Init is logged once and not tried
  // again.
  static const bool s_Ready = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    Log::Error(std::string("fonts: TTF_Init failed: ") + TTF_GetError());
    return false;
  }();
  return s_Ready;
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes C3 A9 count
// as one code point.
size_t CodePointCount(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// Byte length of the first `count` code points.
size_t BytesOfCodePoints(std::string_view s, size_t count) {
  // Each round takes a lead byte and its continuation bytes, so a cut never splits a code point. A
  // count past the end gives the whole length.
  size_t i = 0;
  while (i < s.size() && count > 0) {
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    --count;
  }
  return i;
}

// Packs both into one key with the style in the low two bits: size 12 with style value 1 gives 48
// + 1 = 49.
uint32_t FaceKey(int size, FontStyle style) {
  return (static_cast<uint32_t>(size) << 2) | static_cast<uint32_t>(style);
}

struct WordKey {
  std::string text;
  uint32_t face;
};
// Lets MeasureWidth look up a word without building a std::string; a WordKey is made only on
// insertion.
struct WordKeyView {
  std::string_view text;
  uint32_t face;
};
struct WordHash {
  using is_transparent = void;
  // Both key forms must hash alike or lookups by view would miss stored words, so the owning form
  // is hashed through this one.
  size_t operator()(const WordKeyView& k) const { return std::hash<std::string_view>{}(k.text) * 31 + k.face; }
  size_t operator()(const WordKey& k) const { return (*this)(WordKeyView{k.text, k.face}); }
};
struct WordEq {
  using is_transparent = void;
  static WordKeyView View(const WordKey& k) { return {k.text, k.face}; }
  static WordKeyView View(const WordKeyView& k) { return k; }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return View(a).face == View(b).face && View(a).text == View(b).text;
  }
};

// Once the cache holds more entries than this, MeasureWidth empties it whole before adding the
// next.
constexpr size_t WORD_CACHE_LIMIT = 65536;
// A fixed-size family is scaled so that its line is as tall as a text line of the size asked
// (DejaVu Sans's line skip is 1.17 of its size).
constexpr float LINE_PER_SIZE = 1.17f;
constexpr int PROBE_SIZE = 12;

// The picture scaled to width x height: each target pixel averages the source pixels whose
// centres fall inside it (the nearest one when none does), in premultiplied alpha so edges keep
// their colour.
std::shared_ptr<Texture> Scaled(const Texture& source, int width, int height) {
  auto out = std::make_shared<Texture>(std::max(1, width), std::max(1, height));
  const int sw = source.Width(), sh = source.Height();
  const auto& src = source.Pixels();
  auto& dst = out->MutablePixels();
  const float kx = static_cast<float>(sw) / static_cast<float>(out->Width());
  const float ky = static_cast<float>(sh) / static_cast<float>(out->Height());
  for (int y = 0; y < out->Height(); ++y) {
    // Halving a 4-pixel side gives a ratio of 2: target 0 covers source 0 and 1, target 1 covers 2
    // and 3. The end is exclusive.
    int y0 = static_cast<int>(std::ceil(static_cast<float>(y) * ky - 0.5f));
    int y1 = static_cast<int>(std::ceil(static_cast<float>(y + 1) * ky - 0.5f));
    // When enlarging, a target pixel may hold no source centre; it then takes the one source pixel
    // under its own centre.
    if (y1 <= y0) y1 = (y0 = std::min(sh - 1, static_cast<int>((static_cast<float>(y) + 0.5f) * ky))) + 1;
    for (int x = 0; x < out->Width(); ++x) {
      int x0 = static_cast<int>(std::ceil(static_cast<float>(x) * kx - 0.5f));
      int x1 = static_cast<int>(std::ceil(static_cast<float>(x + 1) * kx - 0.5f));
      if (x1 <= x0) x1 = (x0 = std::min(sw - 1, static_cast<int>((static_cast<float>(x) + 0.5f) * kx))) + 1;
      float r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = std::max(0, y0); sy < std::min(sh, y1); ++sy)
        for (int sx = std::max(0, x0); sx < std::min(sw, x1); ++sx) {
          const uint8_t* p = &src[(static_cast<size_t>(sy) * static_cast<size_t>(sw) + static_cast<size_t>(sx)) * 4];
          const float alpha = p[3] / 255.0f;
          r += p[0] * alpha;
          g += p[1] * alpha;
          b += p[2] * alpha;
          a += alpha;
          ++n;
        }
      uint8_t* q = &dst[(static_cast<size_t>(y) * static_cast<size_t>(out->Width()) + static_cast<size_t>(x)) * 4];
      // A fully transparent result has no colour to recover, and dividing by its zero alpha must
      // be avoided.
      if (n == 0 || a <= 0) continue;
      // Dividing by the summed alpha undoes the weighting, while alpha is averaged over all n
      // pixels. One opaque red and one transparent pixel give red 255 with alpha 128, not a
      // darkened red.
      q[0] = static_cast<uint8_t>(std::lround(r / a));
      q[1] = static_cast<uint8_t>(std::lround(g / a));
      q[2] = static_cast<uint8_t>(std::lround(b / a));
      q[3] = static_cast<uint8_t>(std::lround(255.0f * a / static_cast<float>(n)));
    }
  }
  return out;
}

}  // namespace

struct Font::Impl {
  // Holds null for a face that failed to open, which is why the destructor checks each entry.
  std::unordered_map<uint32_t, TTF_Font*> faces;
  std::unordered_map<WordKey, float, WordHash, WordEq> widths;
  std::string scratch;
  bool regularChecked = false;
  bool regularOk = false;
  bool fixedSize = false;
  // Line skip of the probe, at least 1 because Face divides by it. Set by IsReal, like fixedSize,
  // so neither means anything before that call.
  float nativeLineSkip = 0;
  TTF_Font* probe = nullptr;  // the regular face at PROBE_SIZE, asked which glyphs exist
  std::array<int8_t, 256> latinGlyphs{};  // 0 unknown, 1 present, -1 absent
  std::unordered_map<uint32_t, bool> glyphs;

  ~Impl() {
    for (auto& [key, face] : faces)
      if (face) TTF_CloseFont(face);
    if (probe) TTF_CloseFont(probe);
  }
};

Font::Font(FontFiles files) : m_Impl(std::make_unique<Impl>()), m_Files(std::move(files)) {}
Font::~Font() = default;

// Does its work on the first call and then repeats the answer, so a missing file is reported once.
// Other methods rely on it to have set up the probe and the fixed-size data.
bool Font::IsReal() {
  if (!m_Impl->regularChecked) {
    m_Impl->regularChecked = true;
    m_Impl->regularOk = false;
    if (EnsureTtf() && !m_Files.regular.empty()) {
      TTF_Font* probe = TTF_OpenFont(m_Files.regular.c_str(), PROBE_SIZE);
      if (probe) {
        m_Impl->regularOk = true;
        m_Impl->probe = probe;
        // A scalable face grows with the size asked; a bitmap strike does not.
        if (TTF_Font* large = TTF_OpenFont(m_Files.regular.c_str(), PROBE_SIZE * 4)) {
          // Equal line skips at 12 and 48 pixels mean the size asked had no effect.
          m_Impl->fixedSize = TTF_FontLineSkip(large) == TTF_FontLineSkip(probe);
          TTF_CloseFont(large);
        }
        m_Impl->nativeLineSkip = static_cast<float>(std::max(1, TTF_FontLineSkip(probe)));
      } else {
        Log::Error("fonts: cannot open " + m_Files.regular);
      }
    } else if (m_Files.regular.empty()) {
      Log::Error("fonts: no font file; text is measured approximately and not drawn");
    }
  }
  return m_Impl->regularOk;
}

// The face for a size and style, opened on first use; null when no file works.
static TTF_Font* OpenFace(const FontFiles& files, int size, FontStyle style) {
  // Picks the style's own file when one is named; if that does not open, the regular file is tried
  // in its place.
  const std::string* file = &files.regular;
  if (style == FontStyle::Bold && !files.bold.empty()) file = &files.bold;
  if (style == FontStyle::Italic && !files.italic.empty()) file = &files.italic;
  if (style == FontStyle::BoldItalic && !files.boldItalic.empty()) file = &files.boldItalic;
  TTF_Font* face = TTF_OpenFont(file->c_str(), size);
  if (!face && file != &files.regular) {
    file = &files.regular;
    face = TTF_OpenFont(file->c_str(), size);
  }
  if (!face) return nullptr;
  // Only the regular file standing in for a style gets a synthetic one; a real bold file would
  // otherwise be emboldened twice.
  if (file == &files.regular && style != FontStyle::Normal) {
    int flags = (IsBold(style) ? TTF_STYLE_BOLD : 0) | (IsItalic(style) ? TTF_STYLE_ITALIC : 0);
    TTF_SetFontStyle(face, flags);
  }
  return face;
}

bool Font::IsFixedSize() { return IsReal() && m_Impl->fixedSize; }

void Font::SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) {
  // FontFor dereferences the entries unchecked, so nulls must go. A font holding a shared_ptr to
  // itself would also never be freed.
  std::erase_if(fallbacks, [this](const std::shared_ptr<Font>& f) { return !f || f.get() == this; });
  m_Fallbacks = std::move(fallbacks);
}

// Answers are remembered, below 256 in a flat array and above in a map, because layout asks for
// each code point. IsReal comes first since it opens the probe.
bool Font::HasGlyph(uint32_t codePoint) {
  if (!IsReal()) return true;
  if (codePoint < m_Impl->latinGlyphs.size()) {
    int8_t& known = m_Impl->latinGlyphs[codePoint];
    if (known == 0) known = TTF_GlyphIsProvided32(m_Impl->probe, codePoint) ? 1 : -1;
    return known > 0;
  }
  auto it = m_Impl->glyphs.find(codePoint);
  if (it == m_Impl->glyphs.end())
    it = m_Impl->glyphs.emplace(codePoint, TTF_GlyphIsProvided32(m_Impl->probe, codePoint) != 0).first;
  return it->second;
}

Font* Font::FontFor(uint32_t codePoint) {
  if (HasGlyph(codePoint)) return this;
  // Approximate fallbacks are skipped: they claim every glyph and would capture the code point
  // from a later family that can draw it. Fallbacks of fallbacks are not asked.
  for (const auto& fallback : m_Fallbacks)
    if (fallback->IsReal() && fallback->HasGlyph(codePoint)) return fallback.get();
  return this;
}

void* Font::Face(int size, FontStyle style, float* scale) {
  if (size < 1) size = 1;
  if (scale) *scale = 1;
  if (!IsReal()) return nullptr;
  if (m_Impl->fixedSize) {
    // Brings the strike's line to the height wanted: at size 20 with a native skip of 117 the
    // scale is 1.17 * 20 / 117 = 0.2.
    if (scale) *scale = LINE_PER_SIZE * static_cast<float>(size) / m_Impl->nativeLineSkip;
    size = PROBE_SIZE;
    style = FontStyle::Normal;  // a bitmap strike is not emboldened or slanted
  }
  uint32_t key = FaceKey(size, style);
  auto it = m_Impl->faces.find(key);
  if (it != m_Impl->faces.end()) return it->second;
  TTF_Font* face = OpenFace(m_Files, size, style);
  // A null is stored too, so a face that cannot be opened is not retried on each call.
  m_Impl->faces.emplace(key, face);
  return face;
}

float Font::MeasureWidth(std::string_view utf8, int size, FontStyle style) {
  if (utf8.empty()) return 0;
  uint32_t key = FaceKey(size, style);
  if (auto it = m_Impl->widths.find(WordKeyView{utf8, key}); it != m_Impl->widths.end()) return it->second;
  // Counts cache misses, including those answered by the estimate below.
  ++m_MeasureCalls;
  float width = 0;
  float scale = 1;
  if (TTF_Font* face = static_cast<TTF_Font*>(Face(size, style, &scale))) {
    // SDL_ttf needs a terminated string, which a string_view does not promise; the shared buffer
    // keeps its capacity between calls.
    m_Impl->scratch.assign(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(face, m_Impl->scratch.c_str(), &w, &h) == 0) width = static_cast<float>(w) * scale;
  } else {
    // Four code points at size 20 come to 4 * 0.55 * 20 = 44 pixels.
    width = static_cast<float>(CodePointCount(utf8)) * 0.55f * static_cast<float>(size);
  }
  if (m_Impl->widths.size() > WORD_CACHE_LIMIT) m_Impl->widths.clear();
  m_Impl->widths.emplace(WordKey{std::string(utf8), key}, width);
  return width;
}

size_t Font::FitBytes(std::string_view utf8, int size, FontStyle style, float maxWidth) {
  if (utf8.empty() || maxWidth <= 0) return 0;
  ++m_MeasureCalls;
  float scale = 1;
  if (TTF_Font* face = static_cast<TTF_Font*>(Face(size, style, &scale))) {
    m_Impl->scratch.assign(utf8);
    int extent = 0, count = 0;
    // The limit is turned into the face's own pixels: 50 wanted at scale 0.2 is 250 in the strike.
    // SDL_ttf reports characters, so the count is converted to bytes afterwards.
    if (TTF_MeasureUTF8(face, m_Impl->scratch.c_str(), static_cast<int>(maxWidth / scale), &extent, &count) != 0)
      return 0;
    return BytesOfCodePoints(utf8, static_cast<size_t>(count));
  }
  // At size 20 a code point takes 11 pixels, so 50 pixels fit 4.
  auto fit = static_cast<size_t>(maxWidth / (0.55f * static_cast<float>(size)));
  return BytesOfCodePoints(utf8, fit);
}

float Font::LineHeight(int size, FontStyle style) {
  float scale = 1;
  if (TTF_Font* face = static_cast<TTF_Font*>(Face(size, style, &scale)))
    return m_Impl->fixedSize ? std::round(static_cast<float>(TTF_FontLineSkip(face)) * scale)
                             : static_cast<float>(TTF_FontLineSkip(face));
  // Without a face, size 20 gives 23.4, rounded up to 24.
  return std::ceil(LINE_PER_SIZE * static_cast<float>(size));
}

float Font::Ascent(int size, FontStyle style) {
  float scale = 1;
  if (TTF_Font* face = static_cast<TTF_Font*>(Face(size, style, &scale)))
    return m_Impl->fixedSize ? std::round(static_cast<float>(TTF_FontAscent(face)) * scale)
                             : static_cast<float>(TTF_FontAscent(face));
  return std::ceil(0.93f * static_cast<float>(size));
}

std::shared_ptr<Texture> Font::Rasterize(std::string_view utf8, int size, FontStyle style, Color color) {
  if (utf8.empty()) return nullptr;
  float scale = 1;
  TTF_Font* face = static_cast<TTF_Font*>(Face(size, style, &scale));
  if (!face) return nullptr;
  std::string text(utf8);
  SDL_Color fg{color.R8(), color.G8(), color.B8(), color.A8()};
  SDL_Surface* drawn = TTF_RenderUTF8_Blended(face, text.c_str(), fg);
  if (!drawn) {
    Log::Error(std::string("fonts: render failed: ") + TTF_GetError());
    return nullptr;
  }
  // Texture pixels are copied as R, G, B, A bytes, so the surface is first brought to that byte
  // order.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(drawn);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  auto& out = texture->MutablePixels();
  const auto* src = static_cast<const uint8_t*>(rgba->pixels);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  // Rows are copied singly because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.data() + static_cast<size_t>(y) * rowBytes, src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  // Scalable faces were already drawn at the size asked; only a strike's picture needs resizing,
  // by the same scale as its metrics.
  if (!m_Impl->fixedSize) return texture;
  return Scaled(*texture, static_cast<int>(std::lround(static_cast<float>(texture->Width()) * scale)),
                static_cast<int>(std::lround(static_cast<float>(texture->Height()) * scale)));
}

}  // namespace engine::media
