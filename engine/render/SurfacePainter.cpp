/*
 * Paints solid and textured rectangles, square or rounded, straight into a caller's pixel memory.
 * Attach comes first; painting does nothing while no buffer is set. A draw turns its float colour
 * into bytes once, cuts its rectangle to the clip, then writes opaque pixels directly and mixes
 * the others through Blend. The two rounded draws share the coverage loop in ForRounded and hand
 * it a lambda that colours one pixel. Clear ignores the clip.
 */
#include "engine/render/SurfacePainter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// Clamping comes before scaling so that an out-of-range channel saturates instead of spilling into
// its neighbour when packed. 0.5 becomes 128.
uint32_t Byte(float v) { return static_cast<uint32_t>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); }

// x * y / 255, rounded, for bytes.
inline uint32_t Mul(uint32_t x, uint32_t y) {
  // No division is needed, and full times full stays full: 255 * 255 + 128 = 65153, adding 65153
  // >> 8 = 254 gives 65407, and 65407 >> 8 = 255.
  const uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}

// Each sum fits in a byte, because the two weights a and 255 - a add up to 255, so no channel
// carries into the next. White at a = 128 over opaque black gives 128 + 0 in each colour and 128 +
// 127 = 255 in alpha.
inline uint32_t Blend(uint32_t dst, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  const uint32_t inv = 255 - a;
  const uint32_t dr = (dst >> 16) & 0xFF, dg = (dst >> 8) & 0xFF, db = dst & 0xFF, da = dst >> 24;
  const uint32_t or_ = Mul(r, a) + Mul(dr, inv), og = Mul(g, a) + Mul(dg, inv), ob = Mul(b, a) + Mul(db, inv);
  const uint32_t oa = a + Mul(da, inv);
  return (oa << 24) | (or_ << 16) | (og << 8) | ob;
}

}  // namespace

// The pointer is kept, not the pixels, so the buffer must outlive all painting or be attached
// anew. The clip is reset because the old box could reach outside the new size.
void SurfacePainter::Attach(uint32_t* pixels, int width, int height, int pitchBytes) {
  m_Pixels = pixels;
  m_Width = width;
  m_Height = height;
  m_Pitch = pitchBytes;
  SetClip(nullptr);
}

// Rounds outwards and keeps the box inside the buffer; the paint loops rely on this and do no
// bounds tests of their own. A span of 10.4 to 20.2 becomes 10 to 21. The far edges are clamped to
// at least the near ones, so a rectangle wholly outside leaves an empty box.
void SurfacePainter::SetClip(const Rect* pixels) {
  m_Clip = {0, 0, m_Width, m_Height};
  if (!pixels) return;
  m_Clip.x0 = std::clamp(static_cast<int>(std::floor(pixels->x)), 0, m_Width);
  m_Clip.y0 = std::clamp(static_cast<int>(std::floor(pixels->y)), 0, m_Height);
  m_Clip.x1 = std::clamp(static_cast<int>(std::ceil(pixels->xMax())), m_Clip.x0, m_Width);
  m_Clip.y1 = std::clamp(static_cast<int>(std::ceil(pixels->yMax())), m_Clip.y0, m_Height);
}

// Edges go to the nearest pixel, so rectangles sharing an edge value neither overlap nor leave a
// gap: 0 to 10.4 and 10.4 to 20 become 0 to 10 and 10 to 20. With no overlap the box comes out
// empty or inverted, which callers must test for.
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
  // Blend would give the same value at full alpha; this path just avoids reading the destination.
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
  // Mul by 255 returns its input, so skipping the tint changes no pixel. Tint alpha is handled
  // apart from this.
  const bool plain = tr == 255 && tg == 255 && tb == 255;
  const int tw = texture.Width(), th = texture.Height();
  // Read as R, G, B, A bytes in rows without padding, whereas the destination is a packed ARGB
  // word, so channels are repacked on writing.
  const uint8_t* px = texture.Pixels().data();
  // Nearest sampling at pixel centres, as SDL's software copy does; source columns are worked
  // out once per copy, not per pixel.
  const float sx = src.width / std::round(dst.width), sy = src.height / std::round(dst.height);
  // The source position of buffer column 0, not of the clipped box, so clipping never shifts the
  // picture. For 32 texels drawn at x = 10, 64 wide: sx = 0.5, ox = -5, and column 10 reads -5 +
  // 10.5 * 0.5 = 0.25, texel 0.
  const float ox = src.x - std::round(dst.x) * sx, oy = src.y - std::round(dst.y) * sy;
  m_Columns.resize(static_cast<size_t>(b.x1 - b.x0));
  for (int x = b.x0; x < b.x1; ++x)
    m_Columns[static_cast<size_t>(x - b.x0)] =
        std::clamp(static_cast<int>(ox + (static_cast<float>(x) + 0.5f) * sx), 0, tw - 1) * 4;
  // Relies on the caller's word that the whole texture has full alpha; a fading tint still needs
  // blending.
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

template <typename Shade>
void SurfacePainter::ForRounded(const Rect& r, float radius, Shade&& shade) {
  if (!m_Pixels || r.width <= 0 || r.height <= 0) return;
  // The radius stops at half the shorter side: a 40 by 20 rectangle asked for 15 gets 10, so ix =
  // 10, iy = 0 and the ends are half circles.
  const float rad = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
  const float cx = r.x + r.width * 0.5f, cy = r.y + r.height * 0.5f;
  const float ix = r.width * 0.5f - rad, iy = r.height * 0.5f - rad;  // the corner centres' offsets
  // Rounded outwards, unlike Clipped, so that partly covered edge pixels are visited too.
  const int x0 = std::max(m_Clip.x0, static_cast<int>(std::floor(r.x)));
  const int y0 = std::max(m_Clip.y0, static_cast<int>(std::floor(r.y)));
  const int x1 = std::min(m_Clip.x1, static_cast<int>(std::ceil(r.xMax())));
  const int y1 = std::min(m_Clip.y1, static_cast<int>(std::ceil(r.yMax())));
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = Row(y);
    const float qy = std::fabs(static_cast<float>(y) + 0.5f - cy) - iy;
    for (int x = x0; x < x1; ++x) {
      // Signed distance of the pixel centre to the rounded outline (negative inside); a pixel is
      // covered by how far its centre lies inside, over one pixel.
      const float qx = std::fabs(static_cast<float>(x) + 0.5f - cx) - ix;
      const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
      const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
      // With radius 0, an edge at x = 0 puts the centre of pixel 0 at d = -0.5, full cover, so
      // aligned edges stay sharp. An edge at 0.5 gives d = 0 and half cover.
      const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      const uint32_t c = static_cast<uint32_t>(std::lround(cover * 255.0f));
      if (c > 0) shade(row, x, c);
    }
  }
}

void SurfacePainter::FillRounded(const Rect& pixels, float radius, Color color) {
  const uint32_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
  if (a == 0) return;
  ForRounded(pixels, radius, [&](uint32_t* row, int x, uint32_t cover) {
    // Coverage acts as extra transparency: alpha 128 at cover 128 blends with 64.
    const uint32_t alpha = cover == 255 ? a : Mul(a, cover);
    row[x] = alpha == 255 ? (0xFF000000u | (r << 16) | (g << 8) | b) : Blend(row[x], r, g, b, alpha);
  });
}

void SurfacePainter::BlitRounded(const media::Texture& texture, const Rect& src, const Rect& dst, float radius,
                                 Color tint) {
  if (texture.Width() <= 0 || texture.Height() <= 0 || dst.width <= 0 || dst.height <= 0) return;
  const uint32_t tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b), ta = Byte(tint.a);
  if (ta == 0) return;
  const int tw = texture.Width(), th = texture.Height();
  const uint8_t* px = texture.Pixels().data();
  // Uses the unrounded size, unlike Blit, to match the unrounded outline that ForRounded measures
  // against.
  const float sx = src.width / dst.width, sy = src.height / dst.height;
  ForRounded(dst, radius, [&](uint32_t* row, int x, uint32_t cover) {
    // The callback receives only the row pointer, so y is recovered from its byte distance to the
    // buffer start.
    const int y = static_cast<int>((reinterpret_cast<uint8_t*>(row) - reinterpret_cast<uint8_t*>(m_Pixels)) / m_Pitch);
    const int tx = std::clamp(static_cast<int>(src.x + (static_cast<float>(x) + 0.5f - dst.x) * sx), 0, tw - 1);
    const int ty = std::clamp(static_cast<int>(src.y + (static_cast<float>(y) + 0.5f - dst.y) * sy), 0, th - 1);
    const uint8_t* s = px + (static_cast<size_t>(ty) * static_cast<size_t>(tw) + static_cast<size_t>(tx)) * 4;
    uint32_t a = Mul(Mul(s[3], ta), cover);
    if (a == 0) return;
    const uint32_t r = Mul(s[0], tr), g = Mul(s[1], tg), b = Mul(s[2], tb);
    row[x] = a == 255 ? (0xFF000000u | (r << 16) | (g << 8) | b) : Blend(row[x], r, g, b, a);
  });
}

}  // namespace engine
