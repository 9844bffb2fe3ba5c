#pragma once
// Straight-alpha painting of rectangles and texture copies into a 32-bit ARGB pixel buffer. The
// offscreen renderer uses it for its common cases (fills, axis-aligned images and text runs):
// SDL's software fills stream each row past the cache, which makes many small rectangles slow.
// Results match SDL's blend mode BLEND: rgb = src * a + dst * (1 - a), a = a + dst_a * (1 - a).
#include <cstdint>
#include <vector>

#include "engine/media/Color.h"
#include "engine/media/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

class SurfacePainter {
public:
  void Attach(uint32_t* pixels, int width, int height, int pitchBytes);
  // Limits painting to a rectangle; null lifts the limit.
  void SetClip(const Rect* pixels);

  void Clear(Color color);
  void Fill(const Rect& pixels, Color color);
  // Copies src (texture pixels) of texture into dst, nearest-sampled, tinted and blended.
  void Blit(const media::Texture& texture, const Rect& src, const Rect& dst, Color tint, bool opaque);
  // The same two with rounded corners of radius pixels; edge pixels are blended by how much of
  // them the rounded shape covers.
  void FillRounded(const Rect& pixels, float radius, Color color);
  void BlitRounded(const media::Texture& texture, const Rect& src, const Rect& dst, float radius, Color tint);

private:
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  Box Clipped(const Rect& r) const;
  // Calls shade(row, x, coverage 1..255) for each pixel the rounded rectangle touches.
  template <typename Shade>
  void ForRounded(const Rect& r, float radius, Shade&& shade);
  uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(m_Pixels) + y * m_Pitch); }

  uint32_t* m_Pixels = nullptr;
  int m_Width = 0, m_Height = 0, m_Pitch = 0;
  Box m_Clip;
  std::vector<int> m_Columns;  // byte offsets of the source columns of one copy
};

}  // namespace engine
