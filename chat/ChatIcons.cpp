/*
 * Draws the white chat icons from geometry and keeps one shared sprite for each kind.
 * ChatIcons::Sprite looks in a static table; on the first request for a kind, ShapeOf supplies a
 * point test for the outline, Paint samples that test into a texture, and the result is stored as
 * a named sprite. The shapes are written in pixel coordinates of a 64 by 64 square, with y growing
 * downwards.
 */
#include "chat/ChatIcons.h"

#include <array>
#include <cmath>
#include <functional>

#include "engine/media/Texture.h"
#include "engine/ui/Vec2.h"

namespace ZEV {

namespace {

using engine::Vec2;
using Inside = std::function<bool(Vec2)>;

// Covers each pixel by the share of a 4x4 grid of samples inside the shape, in white.
std::shared_ptr<engine::media::Texture> Paint(const Inside& inside) {
  auto texture = std::make_shared<engine::media::Texture>(ChatIcons::SIZE, ChatIcons::SIZE);
  for (int y = 0; y < ChatIcons::SIZE; ++y)
    for (int x = 0; x < ChatIcons::SIZE; ++x) {
      // Samples sit at offsets 0.125, 0.375, 0.625 and 0.875 each way. A pixel with 8 of its 16
      // samples inside gets alpha 0.5, which smooths the outline.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx)
          hits += inside({static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f,
                          static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f})
                      ? 1
                      : 0;
      if (hits > 0) texture->SetPixel(x, y, {1, 1, 1, static_cast<float>(hits) / 16.0f});
    }
  return texture;
}

float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Distance from p to the segment ab.
float ToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.x * ab.x + ab.y * ab.y;
  // t is where p projects onto the segment, 0 at a and 1 at b; the clamp below gives strokes round
  // ends. For a = (12, 32), b = (54, 32), p = (60, 32), t is about 1.14, becomes 1, and the
  // distance is 6. A zero-length segment takes t = 0 instead of dividing by zero.
  float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
  t = std::fmax(0.0f, std::fmin(1.0f, t));
  return Distance(p, a + ab * t);
}

// Each side value tells on which side of an edge p lies. Opposite signs mean outside, so the
// corners may be given in either winding, and a point on an edge counts as inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto side = [](Vec2 p1, Vec2 p2, Vec2 p3) { return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y); };
  const float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// The middle for SIZE = 64. The shapes use literal coordinates, so changing SIZE would not rescale
// them.
constexpr Vec2 CENTRE{32, 32};

Inside ShapeOf(ChatIcons::Kind kind) {
  switch (kind) {
    case ChatIcons::Kind::Sending:  // a clock
      return [](Vec2 p) {
        const float d = Distance(p, CENTRE);
        return (d <= 28 && d >= 22) || ToSegment(p, CENTRE, {32, 14}) <= 3 || ToSegment(p, CENTRE, {44, 38}) <= 3;
      };
    case ChatIcons::Kind::Sent:  // a tick
      return [](Vec2 p) { return ToSegment(p, {12, 34}, {26, 48}) <= 5 || ToSegment(p, {26, 48}, {53, 18}) <= 5; };
    case ChatIcons::Kind::Error:  // a disc with an exclamation mark cut out
      return [](Vec2 p) {
        if (Distance(p, CENTRE) > 29) return false;
        return !(ToSegment(p, {32, 14}, {32, 36}) <= 4.5f || Distance(p, {32, 47}) <= 5);
      };
    case ChatIcons::Kind::Send:  // a paper plane pointing right
      return [](Vec2 p) {
        return InTriangle(p, {6, 8}, {60, 32}, {6, 56}) && !InTriangle(p, {6, 28}, {28, 32}, {6, 36});
      };
    case ChatIcons::Kind::Advert:  // a play mark in a rounded frame
      return [](Vec2 p) {
        const bool frame = std::fabs(p.x - 32) <= 29 && std::fabs(p.y - 32) <= 22;
        const bool inner = std::fabs(p.x - 32) <= 24 && std::fabs(p.y - 32) <= 17;
        return (frame && !inner) || InTriangle(p, {25, 20}, {44, 32}, {25, 44});
      };
    case ChatIcons::Kind::Back:  // an arrow pointing left
      return [](Vec2 p) {
        return ToSegment(p, {12, 32}, {54, 32}) <= 4 || ToSegment(p, {12, 32}, {30, 14}) <= 4 ||
               ToSegment(p, {12, 32}, {30, 50}) <= 4;
      };
    case ChatIcons::Kind::Profile:  // a head and shoulders
      return [](Vec2 p) {
        if (Distance(p, {32, 22}) <= 12) return true;
        return p.y >= 38 && p.y <= 58 && Distance(p, {32, 60}) <= 24;
      };
    case ChatIcons::Kind::Frame:  // a rounded outline, 4 pixels wide
      return [](Vec2 p) {
        // q is inside when it lies within radius of the nearest point of the square from lo to hi.
        // Both calls below get lo = 21 and hi = 43, so their arcs share centres and the band stays
        // 4 wide round the corners. The arcs end at 21, inside the 24 of FRAME_BORDER, so slicing
        // leaves them unstretched.
        auto inRounded = [](Vec2 q, float inset, float radius) {
          const float lo = inset + radius, hi = 64 - inset - radius;
          const Vec2 nearest{std::fmax(lo, std::fmin(hi, q.x)), std::fmax(lo, std::fmin(hi, q.y))};
          return q.x >= inset && q.x <= 64 - inset && q.y >= inset && q.y <= 64 - inset && Distance(q, nearest) <= radius;
        };
        return inRounded(p, 1, 20) && !inRounded(p, 5, 16);
      };
  }
  return [](Vec2) { return false; };
}

}  // namespace

std::shared_ptr<engine::media::Sprite> ChatIcons::Sprite(Kind kind) {
  static std::array<std::shared_ptr<engine::media::Sprite>, 8> s_Sprites;
  // The enum value indexes this table and NAMES alike, so a new Kind needs a slot here, a name at
  // the same position and a case in ShapeOf.
  auto& sprite = s_Sprites[static_cast<size_t>(kind)];
  if (!sprite) {
    static constexpr const char* NAMES[] = {"icon_sending", "icon_sent",    "icon_error", "icon_send",
                                            "icon_advert",  "icon_back",    "icon_profile", "frame"};
    engine::media::SpriteBorder border;
    if (kind == Kind::Frame) border = {FRAME_BORDER, FRAME_BORDER, FRAME_BORDER, FRAME_BORDER};
    sprite = engine::media::Sprite::Create(Paint(ShapeOf(kind)), {0, 0, SIZE, SIZE}, border,
                                           NAMES[static_cast<size_t>(kind)]);
  }
  return sprite;
}

}  // namespace ZEV
