/*
 * Supplies the point tests and the blending for Paint: the clamps limit its pixel loop to the
 * texture, a test answers for each sample, and Over mixes the colour in by the share covered.
 */
#include "engine/media/ShapeRaster.h"

#include <algorithm>
#include <cmath>

namespace engine::media {

// The upper limit is the width itself, as Paint uses it as an exclusive end.
int ShapeRaster::ClampX(float x) const { return std::clamp(static_cast<int>(std::floor(x)), 0, m_Target.Width()); }
int ShapeRaster::ClampY(float y) const { return std::clamp(static_cast<int>(std::floor(y)), 0, m_Target.Height()); }

void ShapeRaster::Over(int x, int y, Color color, float cover) {
  // Straight alpha over straight alpha.
  const Color dst = m_Target.GetPixel(x, y);
  const float a = color.a * cover;
  const float outA = a + dst.a * (1 - a);
  // Both layers are fully transparent here, and mix would divide by zero.
  if (outA <= 0) return;
  auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / outA; };
  m_Target.SetPixel(x, y, {mix(color.r, dst.r), mix(color.g, dst.g), mix(color.b, dst.b), outA});
}

bool ShapeRaster::InCircle(Vec2 p, Vec2 centre, float radius) {
  const Vec2 d = p - centre;
  return d.x * d.x + d.y * d.y <= radius * radius;
}

bool ShapeRaster::InCapsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 ab = b - a, ap = p - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // A segment of no length becomes a circle around a.
  const float t = len2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
  return InCircle(p, a + ab * t, radius);
}

bool ShapeRaster::InPolygon(Vec2 p, std::span<const Vec2> points) {
  bool inside = false;
  // j starts at the last point, which closes the outline.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Vec2& a = points[i];
    const Vec2& b = points[j];
    // The ends lie on different sides of p.y, so b.y - a.y is not zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool ShapeRaster::InRoundedRect(Vec2 p, const Rect& rect, float radius) {
  // A 20 by 10 rect limits a radius of 8 to 5.
  const float r = std::min(radius, std::min(rect.width, rect.height) * 0.5f);
  const float x = std::clamp(p.x, rect.x + r, rect.xMax() - r);
  const float y = std::clamp(p.y, rect.y + r, rect.yMax() - r);
  return p.x >= rect.x && p.x <= rect.xMax() && p.y >= rect.y && p.y <= rect.yMax() && InCircle(p, {x, y}, r);
}

}  // namespace engine::media
