#include "engine/render/SurfacePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); }

// x * y / 255, rounded, for bytes.
inline uint32_t Mul(uint32_t x, uint32_t y) {
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

inline uint32_t Blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t inv = 255 - a;
  const uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF, da = dst >> 24;
  const uint32_t or_ = Mul(r, a) + Mul(dr, inv), og = Mul(g, a) + Mul(dg, inv), ob = Mul(b, a) + Mul(db, inv);
  const uint32_t oa = a + Mul(da, inv);
  return (oa << 24) | (or_ << 16) | (og << 8) | ob;
}

}  // namespace

void SurfacePainter::Attach(uint32_t* pixels, int width, int height, int pitchBytes) {
  m_Pixels = pixels;
  m_Width = width;
  m_Height = height;
  m_Pitch = pitchBytes;
  SetClip(nullptr);
}

void SurfacePainter::SetClip(const Rect* pixels) {
  m_Clip = {0, 0, m_Width, m_Height};
  if (!pixels) return;
  m_Clip.x0 = std::clamp(static_cast<int>(std::floor(pixels->x)), 0, m_Width);
  m_Clip.y0 = std::clamp(static_cast<int>(std::floor(pixels->y)), 0, m_Height);
  m_Clip.x1 = std::clamp(static_cast<int>(std::ceil(pixels->xMax())), m_Clip.x0, m_Width);
  m_Clip.y1 = std::clamp(static_cast<int>(std::ceil(pixels->yMax())), m_Clip.y0, m_Height);
}

SurfacePainter::Box SurfacePainter::Clipped(const Rect& r) const {
  Box b;
  b.x0 = std::max(m_Clip.x0, static_cast<int>(std::lround(r.x)));
  b.y0 = std::max(m_Clip.y0, static_cast<int>(std::lround(r.y)));
  b.x1 = std::min(m_Clip.x1, static_cast<int>(std::lround(r.xMax())));
  b.y1 = std::min(m_Clip.y1, static_cast<int>(std::lround(r.yMax())));
  return b;
}

void SurfacePainter::Clear(Color color) {
  if (!m_Pixels) return;
  const uint32_t v = (Byte(color.a) << 24) | (Byte(color.r) << 16) | (Byte(color.g) << 8) | Byte(color.b);
  for (int y = 0; y < m_Height; ++y) std::fill_n(Row(y), m_Width, v);
}

void SurfacePainter::Fill(const Rect& pixels, Color color) {
  if (!m_Pixels) return;
  const Box b = Clipped(pixels);
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  const uint32_t r = Byte(color.r), g = Byte(color.g), bl = Byte(color.b), a = Byte(color.a);
  if (a == 0) return;
  if (a == 255) {
    const uint32_t v = 0xFF000000u | (r << 16) | (g << 8) | bl;
    for (int y = b.y0; y < b.y1; ++y) std::fill(Row(y) + b.x0, Row(y) + b.x1, v);
    return;
  }
  for (int y = b.y0; y < b.y1; ++y) {
    uint32_t* row = Row(y);
    for (int x = b.x0; x < b.x1; ++x) row[x] = Blend(row[x], r, g, bl, a);
  }
}

void SurfacePainter::Blit(const media::Texture& texture, const Rect& src, const Rect& dst, Color tint, bool opaque) {
  if (!m_Pixels || texture.Width() <= 0 || texture.Height() <= 0 || dst.width <= 0 || dst.height <= 0) return;
  const Box b = Clipped(dst);
  if (b.x0 >= b.x1 || b.y0 >= b.y1) return;
  const uint32_t tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
  if (ta == 0) return;
  const bool plain = tr == 255 && tg == 255 && tb == 255;
  const int tw = texture.Width(), th = texture.Height();
  const uint8_t* px = texture.Pixels().data();
  // Nearest sampling at pixel centres, as SDL's software copy does; source columns are worked
  // out once per copy, not per pixel.
  const float sx = src.width / std::round(dst.width), sy = src.height / std::round(dst.height);
  const float ox = src.x - std::round(dst.x) * sx, oy = src.y - std::round(dst.y) * sy;
  m_Columns.resize(static_cast<size_t>(b.x1 - b.x0));
  for (int x = b.x0; x < b.x1; ++x)
    m_Columns[static_cast<size_t>(x - b.x0)] =
        std::clamp(static_cast<int>(ox + (static_cast<float>(x) + 0.5f) * sx), 0, tw - 1) * 4;
  const bool solid = opaque && ta == 255;
  for (int y = b.y0; y < b.y1; ++y) {
    const int ty = std::clamp(static_cast<int>(oy + (static_cast<float>(y) + 0.5f) * sy), 0, th - 1);
    const uint8_t* srcRow = px + static_cast<size_t>(ty) * static_cast<size_t>(tw) * 4;
    uint32_t* row = Row(y) + b.x0;
    const int n = b.x1 - b.x0;
    for (int i = 0; i < n; ++i) {
      const uint8_t* s = srcRow + m_Columns[static_cast<size_t>(i)];
      uint32_t a = s[3];
      if (a == 0) continue;
      uint32_t r = s[0], g = s[1], bl = s[2];
      if (!plain) {
        r = Mul(r, tr);
        g = Mul(g, tg);
        bl = Mul(bl, tb);
      }
      if (ta != 255) a = Mul(a, ta);
      if (a == 255 || solid)
        row[i] = 0xFF000000u | (r << 16) | (g << 8) | bl;
      else
        row[i] = Blend(row[i], r, g, bl, a);
    }
  }
}

}  // namespace engine
