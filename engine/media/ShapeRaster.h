#pragma once
// Smooth shapes painted into a texture, for pictures drawn in code (icons). A shape is a test of
// whether a point (texture pixels, y down) lies inside it; each pixel is sampled on a 4x4 grid and
// the colour is laid over what is there by the share of samples inside. Shapes combine by
// combining their tests: a ring is "in the outer circle and not in the inner one".
#include <span>

#include "engine/media/Color.h"
#include "engine/media/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vec2.h"

namespace engine::media {

class ShapeRaster {
public:
  explicit ShapeRaster(Texture& target) : m_Target(target) {}

  // Lays color over every pixel of bounds by how much of it inside(point) covers.
  template <typename Inside>
  void Paint(const Rect& bounds, Color color, Inside&& inside) {
    const int x0 = ClampX(bounds.x), y0 = ClampY(bounds.y);
    const int x1 = ClampX(bounds.xMax() + 1), y1 = ClampY(bounds.yMax() + 1);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        int hits = 0;
        for (int sy = 0; sy < 4; ++sy)
          for (int sx = 0; sx < 4; ++sx)
            hits += inside(Vec2{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f})
                        ? 1
                        : 0;
        if (hits > 0) Over(x, y, color, static_cast<float>(hits) / 16.0f);
      }
    }
  }
  // The whole picture as bounds.
  template <typename Inside>
  void Paint(Color color, Inside&& inside) {
    Paint(Rect(0, 0, static_cast<float>(m_Target.Width()), static_cast<float>(m_Target.Height())), color, inside);
  }

  static bool InCircle(Vec2 p, Vec2 centre, float radius);
  // Inside a thick segment with round ends.
  static bool InCapsule(Vec2 p, Vec2 a, Vec2 b, float radius);
  // Even-odd rule.
  static bool InPolygon(Vec2 p, std::span<const Vec2> points);
  static bool InRoundedRect(Vec2 p, const Rect& rect, float radius);

private:
  int ClampX(float x) const;
  int ClampY(float y) const;
  void Over(int x, int y, Color color, float cover);

  Texture& m_Target;
};

}  // namespace engine::media
