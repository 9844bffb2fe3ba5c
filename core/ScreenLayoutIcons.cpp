// The drawn icons of ScreenLayout: each a 128-pixel picture painted once, on first use.
#include <array>
#include <cmath>

#include "core/ScreenLayout.h"
#include "engine/media/ShapeRaster.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

namespace ZEV {

namespace {

using engine::Color;
using engine::Vec2;
using engine::media::ShapeRaster;

// The shapes below use literal pixel coordinates in this square, with y growing downwards, so
// changing the size alone would leave them unscaled and CENTRE off the middle.
constexpr int SIZE = 128;
constexpr Vec2 CENTRE{64, 64};
constexpr Color WHITE = Color::White();

// Scales the colour channels and keeps alpha: at 0.78 the gold's red of 0.969 becomes about 0.756.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// Moves each colour channel the fraction k of its way to 1, so a k within 0..1 stays in range: at
// 0.15 the energy colour's red of 0.298 becomes about 0.403.
Color Lighter(Color c, float k) { return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a}; }

void Coin(ShapeRaster& paint) {
  const Color gold = ScreenLayout::GOLD, rim = Darker(gold, 0.78f);
  // The larger disc has to come first: the gold disc painted over it leaves a darker rim 10 pixels
  // wide.
  paint.Paint(rim, [](Vec2 p) { return ShapeRaster::InCircle(p, CENTRE, 60); });
  paint.Paint(gold, [](Vec2 p) { return ShapeRaster::InCircle(p, CENTRE, 50); });
  paint.Paint(rim.WithAlpha(0.55f), [](Vec2 p) {
    return ShapeRaster::InCircle(p, CENTRE, 42) && !ShapeRaster::InCircle(p, CENTRE, 37);
  });
  paint.Paint(rim, [](Vec2 p) { return ShapeRaster::InCapsule(p, {64, 44}, {64, 84}, 8); });
  paint.Paint(WHITE.WithAlpha(0.5f), [](Vec2 p) { return ShapeRaster::InCircle(p, {44, 40}, 8); });
}

void Energy(ShapeRaster& paint) {
  const Color energy = ScreenLayout::ENERGY;
  paint.Paint(Darker(energy, 0.85f), [](Vec2 p) { return ShapeRaster::InCircle(p, CENTRE, 60); });
  paint.Paint(Lighter(energy, 0.15f), [](Vec2 p) { return ShapeRaster::InCircle(p, CENTRE, 51); });
  // The points follow the outline in order, and the last joins the first along the top edge.
  // Static storage lets the lambda below use the array without capturing it.
  static constexpr std::array<Vec2, 7> BOLT{{{76, 16}, {36, 72}, {61, 72}, {50, 112}, {94, 54}, {68, 54}, {84, 16}}};
  paint.Paint(WHITE, [](Vec2 p) { return ShapeRaster::InPolygon(p, BOLT); });
}

void Back(ShapeRaster& paint) {
  // Both strokes share the point (40, 64), which makes the tip of an arrowhead pointing left.
  paint.Paint(WHITE, [](Vec2 p) {
    return ShapeRaster::InCapsule(p, {80, 24}, {40, 64}, 10) || ShapeRaster::InCapsule(p, {40, 64}, {80, 104}, 10);
  });
}

void Close(ShapeRaster& paint) {
  paint.Paint(WHITE, [](Vec2 p) {
    return ShapeRaster::InCapsule(p, {32, 32}, {96, 96}, 10) || ShapeRaster::InCapsule(p, {96, 32}, {32, 96}, 10);
  });
}

void Settings(ShapeRaster& paint) {
  paint.Paint(WHITE, [](Vec2 p) {
    const Vec2 d = p - CENTRE;
    const float r = std::sqrt(d.x * d.x + d.y * d.y);
    if (r < 19) return false;  // the hole
    if (r <= 42) return true;  // the body
    if (r > 58) return false;
    // Eight teeth, each a sixth of a turn wide around its own direction.
    constexpr float SECTOR = 3.14159265358979f / 4;
    // atan2 gives -pi..pi; adding eight sectors, a full turn, makes the angle positive. fmod keeps
    // the sign of its argument, so without this the offsets in the upper half would all be too
    // large and its teeth would vanish.
    const float angle = std::atan2(d.y, d.x) + SECTOR * 8;
    // Signed angle from the middle of the sector, within an eighth of pi either way, so the teeth
    // are centred at 22.5 degrees, 67.5 degrees and so on.
    const float offset = std::fmod(angle, SECTOR) - SECTOR * 0.5f;
    // Angle times radius is arc length, so a tooth is about 22 pixels wide at any radius. Its
    // half-angle is 0.26 radians at radius 42 and 0.19 at 58, below the half sector of 0.39, which
    // keeps a gap between neighbours.
    return std::fabs(offset) * r <= 11;  // teeth of constant width
  });
}

void Send(ShapeRaster& paint) {
  // The last point lies 18 pixels inside the left edge and cuts the notch in the tail.
  static constexpr std::array<Vec2, 4> PLANE{{{16, 18}, {116, 64}, {16, 110}, {34, 64}}};
  paint.Paint(WHITE, [](Vec2 p) { return ShapeRaster::InPolygon(p, PLANE); });
}

// Five points: outer radius 60, inner 25, the first point up.
void Star(ShapeRaster& paint) {
  std::array<Vec2, 10> points{};
  for (size_t i = 0; i < points.size(); ++i) {
    const float r = i % 2 == 0 ? 60.0f : 25.0f;
    // Steps of 36 degrees from straight up, as y grows downwards: point 0 is (64, 4) and point 1,
    // on the inner radius, about (78.7, 43.8).
    const float angle = -3.14159265358979f / 2 + 3.14159265358979f / 5 * static_cast<float>(i);
    points[i] = {CENTRE.x + r * std::cos(angle), CENTRE.y + r * std::sin(angle)};
  }
  paint.Paint(WHITE, [&points](Vec2 p) { return ShapeRaster::InPolygon(p, points); });
}

void Lock(ShapeRaster& paint) {
  paint.Paint(WHITE, [](Vec2 p) {
    const bool body = p.x >= 28 && p.x <= 100 && p.y >= 58 && p.y <= 114;
    // Measured from the middle of the body's top edge, so that the half ring of the shackle stands
    // on the body.
    const Vec2 d = p - Vec2{64, 58};
    const float r = std::sqrt(d.x * d.x + d.y * d.y);
    const bool shackle = p.y <= 58 && r >= 18 && r <= 30;
    const bool keyhole = ShapeRaster::InCircle(p, {64, 80}, 8) || (p.x >= 61 && p.x <= 67 && p.y >= 80 && p.y <= 98);
    // The keyhole is cut from the body alone; it starts at y 72, well below the shackle.
    return (body && !keyhole) || shackle;
  });
}

// Paints one icon into a fresh texture and wraps that in a sprite. A new icon needs a case here
// and a slot in the array of IconSprite, which keeps the result.
std::shared_ptr<engine::media::Sprite> Draw(ScreenLayout::Icon icon) {
  auto texture = std::make_shared<engine::media::Texture>(SIZE, SIZE);
  ShapeRaster paint(*texture);
  const char* name = "";
  switch (icon) {
    case ScreenLayout::Icon::Coin: Coin(paint), name = "icon_coin"; break;
    case ScreenLayout::Icon::Energy: Energy(paint), name = "icon_energy"; break;
    case ScreenLayout::Icon::Back: Back(paint), name = "icon_back"; break;
    case ScreenLayout::Icon::Close: Close(paint), name = "icon_close"; break;
    case ScreenLayout::Icon::Settings: Settings(paint), name = "icon_settings"; break;
    case ScreenLayout::Icon::Send: Send(paint), name = "icon_send"; break;
    case ScreenLayout::Icon::Star: Star(paint), name = "icon_star"; break;
    case ScreenLayout::Icon::Lock: Lock(paint), name = "icon_lock"; break;
  }
  texture->SetName(name);
  return engine::media::Sprite::Create(texture, name);
}

}  // namespace

std::shared_ptr<engine::media::Sprite> ScreenLayout::IconSprite(Icon icon) {
  // Pictures never change once drawn, so one set serves the whole run.
  static std::array<std::shared_ptr<engine::media::Sprite>, 8> s_Icons;
  // The enumerator's value is the index, so the array must be longer than the largest value. A
  // slot is null until its icon is first asked for; afterwards the array's own reference keeps the
  // sprite alive when callers drop theirs.
  auto& slot = s_Icons[static_cast<size_t>(icon)];
  if (!slot) slot = Draw(icon);
  return slot;
}

}  // namespace ZEV
