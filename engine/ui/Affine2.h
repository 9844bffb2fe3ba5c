#pragma once
// A 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
#include <cmath>

#include "engine/ui/Vec2.h"

namespace engine {

struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate, then rotate by degrees counter-clockwise, then scale: T * R * S.
  static Affine2 Trs(Vec2 t, float degrees, Vec2 s) {
    float rad = degrees * 3.14159265358979f / 180.0f;
    float cs = degrees == 0 ? 1.0f : std::cos(rad), sn = degrees == 0 ? 0.0f : std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
  }

  // The inverse; false (and identity) when the transform collapses space (a zero scale).
  bool Inverse(Affine2& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
      out = {};
      return false;
    }
    float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
  }
};

}  // namespace engine
