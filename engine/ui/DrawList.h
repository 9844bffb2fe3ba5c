#pragma once
// What a canvas tree asks a renderer to draw this frame, in order (back to front).
//
// Build it with UiSystem::BuildDrawList(list) (every root canvas by sorting order) or
// UiDraw::AppendCanvas(canvas, list). All geometry is in window pixels, origin top-left, y down,
// already scaled by the canvas scale factor; colours already carry CanvasGroup alpha and the
// selectable tint. Clear() keeps capacity, so a renderer that owns one list allocates nothing in
// a steady frame.
//
// Items:
//  - Fill: a solid quad (rect, or corners when rotated) in `color`.
//  - Texture: `texture` sampled over `uv` (texture pixels, origin top-left) into the quad, tinted
//    by `color`. `sliced` with `border` (texture pixels l,b,r,t) and `borderScale` (window pixels
//    per texture pixel) asks for 9-slice drawing; a renderer may stretch instead. A Radial360 fill
//    is given as `radialFill` (0..1, origin and direction) over the full quad.
//  - Fill and Texture items with `cornerRadius` > 0 (window pixels) have rounded corners, drawn
//    with a smoothed edge.
//  - Text: runs [firstRun, firstRun + runCount) of `runs`; each run is one styled string at a
//    pixel position and pixel size, rasterized with media::Font::Rasterize (the renderer caches).
// `clipped` items are drawn only inside `clip` (RectMask2D and Mask ancestors, intersected).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/media/Color.h"
#include "engine/media/FontStyle.h"
#include "engine/media/Sprite.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vec2.h"

namespace engine::media {
class Font;
class Texture;
}  // namespace engine::media

namespace engine::ui {

class Graphic;

enum class DrawKind : uint8_t { Fill, Texture, Text };

struct DrawItem {
  DrawKind kind = DrawKind::Fill;
  const Graphic* source = nullptr;
  Rect rect;             // bounds in window pixels
  Vec2 corners[4];       // top-left, top-right, bottom-right, bottom-left, window pixels
  bool rotated = false;  // corners do not form an axis-aligned rect
  float rotation = 0;    // degrees clockwise on screen, when rotated
  Color color;
  const media::Texture* texture = nullptr;
  Rect uv;  // texture pixels
  bool sliced = false;
  media::SpriteBorder border;
  float borderScale = 1;
  float radialFill = 1;   // < 1: draw only this share of a full turn
  int radialOrigin = 0;   // 0 bottom, 1 right, 2 top, 3 left
  bool radialClockwise = true;
  float cornerRadius = 0;  // window pixels; 0: square corners
  bool clipped = false;
  Rect clip;
  uint32_t firstRun = 0;
  uint32_t runCount = 0;
};

struct TextRunItem {
  std::string_view text;  // valid until the Text changes (this frame)
  media::Font* font = nullptr;
  float x = 0, y = 0;      // top-left of the run's face box, window pixels
  float pixelSize = 0;     // font size in window pixels (round it to rasterize)
  float width = 0;         // advance in window pixels
  media::FontStyle style = media::FontStyle::Normal;
  Color color;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<TextRunItem> runs;

  void Clear() {
    items.clear();
    runs.clear();
  }
};

}  // namespace engine::ui
