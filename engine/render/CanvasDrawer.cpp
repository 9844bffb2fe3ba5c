/*
 * Replays a draw list through the renderer in list order. Draw skips items that cannot show,
 * brings the clip up to date and hands each item to the fill, image or text path. Fills and images
 * then take the first form that fits: rounded, radial, sliced, turned quad or plain rectangle. The
 * triangle forms share m_Vertices and m_Indices, so each clears them, fills them and calls
 * DrawTriangles before another may start.
 */
#include "engine/render/CanvasDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/media/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// The comparisons are strict, so rectangles that just touch do not overlap: x 0 to 10 against 10
// to 20 gives false.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A point of the item's quad from fractions across (s, left to right) and up (t, bottom to top).
Vec2 QuadPoint(const ui::DrawItem& item, float s, float t) {
  // Three corners are enough because the quad is taken as a parallelogram; the top-right one is
  // not read. Fractions outside 0 to 1 give points beyond the edge, which DrawRounded uses for its
  // soft rim.
  const Vec2& tl = item.corners[0];
  const Vec2& bl = item.corners[3];
  const Vec2 across = item.corners[2] - bl;
  const Vec2 up = tl - bl;
  return bl + across * s + up * t;
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Turns pixels of the item's uv rectangle into 0 to 1 texture coordinates. These run downwards
// while t runs up, hence 1 - t: in a 100 x 100 texture with uv x 10, y 20, size 40 x 40, s 0.5 and
// t 1 give (0.3, 0.2).
Vec2 UvPoint(const ui::DrawItem& item, float s, float t) {
  if (!item.texture || item.texture->Width() <= 0 || item.texture->Height() <= 0) return {0, 0};
  const float w = static_cast<float>(item.texture->Width()), h = static_cast<float>(item.texture->Height());
  return {(item.uv.x + item.uv.width * s) / w, (item.uv.y + item.uv.height * (1.0f - t)) / h};
}

}  // namespace

void CanvasDrawer::Draw(const ui::DrawList& list, Renderer& renderer) {
  // The flag and the renderer start out agreeing on no clip, as SetClip later skips calls by
  // comparing with the flag.
  m_Clipping = false;
  renderer.SetClip(nullptr);
  const Rect screen{0, 0, static_cast<float>(renderer.Width()), static_cast<float>(renderer.Height())};
  for (const ui::DrawItem& item : list.items) {
    // Text passes all three tests because its runs carry their own colours and places; DrawText
    // checks them run by run.
    if (item.color.a <= 0.0f && item.kind != ui::DrawKind::Text) continue;
    if (!Overlaps(item.rect, screen) && item.kind != ui::DrawKind::Text) continue;
    if (item.clipped && !Overlaps(item.rect, item.clip) && item.kind != ui::DrawKind::Text) continue;
    SetClip(item, renderer);
    switch (item.kind) {
      case ui::DrawKind::Fill:
        DrawFill(item, renderer);
        break;
      case ui::DrawKind::Texture:
        DrawImage(item, renderer);
        break;
      case ui::DrawKind::Text:
        DrawText(list, item, renderer);
        break;
    }
  }
  if (m_Clipping) renderer.SetClip(nullptr);
  m_Clipping = false;
  // Runs once per Draw, even for an empty list, so one Draw counts as one frame for the text
  // pictures.
  m_Runs.EndFrame();
}

void CanvasDrawer::SetClip(const ui::DrawItem& item, Renderer& renderer) {
  // Neighbours with the same clip cost no renderer call. The rectangles are compared just when
  // clipping is on, since an unclipped item's clip has no meaning.
  if (item.clipped == m_Clipping && (!item.clipped || item.clip == m_Clip)) return;
  m_Clipping = item.clipped;
  m_Clip = item.clip;
  renderer.SetClip(item.clipped ? &m_Clip : nullptr);
}

void CanvasDrawer::DrawFill(const ui::DrawItem& item, Renderer& renderer) {
  // Rounding wins over a radial fill when an item has both; a radius of half a pixel or less
  // counts as square.
  if (item.cornerRadius > 0.5f) {
    DrawRounded(item, renderer);
    return;
  }
  if (item.radialFill < 1.0f) {
    DrawRadial(item, renderer);
    return;
  }
  if (!item.rotated) {
    renderer.FillRect(item.rect, item.color);
    return;
  }
  DrawQuad(item, nullptr, renderer);
}

void CanvasDrawer::DrawImage(const ui::DrawItem& item, Renderer& renderer) {
  // Without a texture the item still shows, as a fill in its own colour.
  if (!item.texture) {
    DrawFill(item, renderer);
    return;
  }
  if (item.cornerRadius > 0.5f) {
    DrawRounded(item, renderer);
  } else if (item.radialFill < 1.0f) {
    // Slices are drawn as upright rectangles, so a rotated sliced item falls through to DrawQuad
    // and is stretched whole.
    DrawRadial(item, renderer);
  } else if (item.sliced && !item.border.IsZero() && !item.rotated) {
    DrawSliced(item, renderer);
  } else if (item.rotated) {
    DrawQuad(item, item.texture, renderer);
  } else {
    renderer.DrawTexture(item.texture, item.uv, item.rect, item.color);
  }
}

void CanvasDrawer::DrawQuad(const ui::DrawItem& item, const media::Texture* texture, Renderer& renderer) {
  m_Vertices.clear();
  m_Indices.clear();
  // corners: top-left, top-right, bottom-right, bottom-left; (s, t) of each for the uv.
  static constexpr std::array<std::array<float, 2>, 4> ST{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  for (int i = 0; i < 4; ++i)
    m_Vertices.push_back({item.corners[i], item.color, UvPoint(item, ST[i][0], ST[i][1])});
  // Two triangles that share the diagonal from top-left to bottom-right.
  for (int i : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(i);
  renderer.DrawTriangles(texture, m_Vertices, m_Indices);
}

void CanvasDrawer::DrawSliced(const ui::DrawItem& item, Renderer& renderer) {
  const media::SpriteBorder& b = item.border;
  const Rect& dst = item.rect;
  const Rect& uv = item.uv;
  // Borders keep their size unless the rectangle is too small for both, then they share it.
  float left = b.left * item.borderScale, right = b.right * item.borderScale;
  float top = b.top * item.borderScale, bottom = b.bottom * item.borderScale;
  // With width 30 and borders 20 and 40, k is 0.5: they become 10 and 20, and the middle column is
  // left with no width.
  if (left + right > dst.width && left + right > 0) {
    const float k = dst.width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > dst.height && top + bottom > 0) {
    const float k = dst.height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  // The target cuts use the scaled borders, the source cuts below the unscaled ones, so the corner
  // pictures grow or shrink with borderScale.
  const float dx[4] = {dst.x, dst.x + left, dst.xMax() - right, dst.xMax()};
  const float dy[4] = {dst.y, dst.y + top, dst.yMax() - bottom, dst.yMax()};
  const float sx[4] = {uv.x, uv.x + b.left, uv.xMax() - b.right, uv.xMax()};
  const float sy[4] = {uv.y, uv.y + b.top, uv.yMax() - b.bottom, uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect d = Rect::MinMax(dx[col], dy[row], dx[col + 1], dy[row + 1]);
      const Rect s = Rect::MinMax(sx[col], sy[row], sx[col + 1], sy[row + 1]);
      // Drops cells squeezed to nothing, and columns or rows whose border is zero.
      if (d.width <= 0 || d.height <= 0 || s.width <= 0 || s.height <= 0) continue;
      renderer.DrawTexture(item.texture, s, d, item.color);
    }
  }
}

void CanvasDrawer::DrawRadial(const ui::DrawItem& item, Renderer& renderer) {
  if (item.radialFill <= 0.0f) return;
  // Work on the quad as the square [-1, 1]^2 (y up); the pie's edge runs along its border, and the
  // border's corners are fan points so the cut follows the rectangle exactly.
  static constexpr float ORIGIN_DEGREES[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = ORIGIN_DEGREES[std::clamp(item.radialOrigin, 0, 3)];
  const float sign = item.radialClockwise ? -1.0f : 1.0f;
  const float sweep = std::clamp(item.radialFill, 0.0f, 1.0f) * 360.0f;

  // Fan points as angles swept from the origin: the start, the corners passed, the end.
  float offsets[6] = {0, 0, 0, 0, 0, 0};
  int count = 1;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    // Gives the corner's distance from the start in the sweep's direction; adding 720 keeps the
    // value positive for fmod. From the bottom clockwise, corners 45, 135, 225 and 315 give 225,
    // 135, 45 and 315.
    const float off = std::fmod(sign * (corner - start) + 720.0f, 360.0f);
    if (off <= 0 || off >= sweep) continue;
    int at = count++;
    // Insertion sort, as the corners may arrive out of order. With half a fill in the example
    // above, 135 and then 45 are kept, and the fan runs 0, 45, 135, 180. Entry 0 is the start and
    // stays put.
    while (at > 1 && offsets[at - 1] > off) {
      offsets[at] = offsets[at - 1];
      --at;
    }
    offsets[at] = off;
  }
  // At most the start, four corners and the end: six entries, the size of the array.
  offsets[count++] = sweep;

  m_Vertices.clear();
  m_Indices.clear();
  m_Vertices.push_back({QuadPoint(item, 0.5f, 0.5f), item.color, UvPoint(item, 0.5f, 0.5f)});
  for (int i = 0; i < count; ++i) {
    const float rad = (start + sign * offsets[i]) * 3.14159265358979f / 180.0f;
    float x = std::cos(rad), y = std::sin(rad);
    // Dividing by the larger part pushes the point from the circle out to the square: 45 degrees
    // becomes (1, 1), the top-right corner. The larger part is at least about 0.7, so it cannot be
    // zero.
    const float m = std::max(std::fabs(x), std::fabs(y));
    x /= m;
    y /= m;
    const float s = (x + 1) * 0.5f, t = (y + 1) * 0.5f;
    m_Vertices.push_back({QuadPoint(item, s, t), item.color, UvPoint(item, s, t)});
  }
  // Each triangle joins the centre to two neighbouring rim points; the last is not joined to the
  // first, which leaves the pie open.
  for (size_t i = 1; i + 1 < m_Vertices.size(); ++i) {
    m_Indices.push_back(0);
    m_Indices.push_back(static_cast<int>(i));
    m_Indices.push_back(static_cast<int>(i + 1));
  }
  renderer.DrawTriangles(item.texture, m_Vertices, m_Indices);
}

void CanvasDrawer::DrawRounded(const ui::DrawItem& item, Renderer& renderer) {
  // The renderer may round an upright rectangle itself; when it returns false, or the item is
  // rotated, the triangles below do it.
  if (!item.rotated && renderer.DrawRounded(item.texture, item.uv, item.rect, item.cornerRadius, item.color)) return;
  // Work in the quad's own pixels (x across, y up from its bottom-left corner), so rotated and
  // scaled quads round the same way.
  const float w = Length(item.corners[2] - item.corners[3]);
  const float h = Length(item.corners[0] - item.corners[3]);
  if (w <= 0 || h <= 0) return;
  // At most half the shorter side, or the corner arcs would cross: a 100 x 20 quad with radius 30
  // gets 10.
  const float r = std::min(item.cornerRadius, std::min(w, h) * 0.5f);
  // About one segment per three pixels of arc, enough that the polygon's flats never show.
  const int segments = std::clamp(static_cast<int>(std::ceil(r * 0.5f)), 2, 32);
  // The rim fades over one pixel, from half a pixel inside the edge to half a pixel outside. The
  // edge colour differs in alpha alone, so the fade does not shift the hue.
  constexpr float FEATHER = 0.5f;
  const Color edge = item.color.WithAlpha(0);

  m_Vertices.clear();
  m_Indices.clear();
  auto vertex = [&](float x, float y, Color color) {
    // The outer rim lies beyond the quad, so its texture coordinates are clamped to stay inside
    // the uv rectangle while its position is not.
    const float s = std::clamp(x / w, 0.0f, 1.0f), t = std::clamp(y / h, 0.0f, 1.0f);
    m_Vertices.push_back({QuadPoint(item, x / w, y / h), color, UvPoint(item, s, t)});
  };
  // The centre must go in first: the indices below take it as vertex 0.
  vertex(w * 0.5f, h * 0.5f, item.color);
  // Corner centres counter-clockwise from the bottom-right, each sweeping a quarter turn.
  const float centres[4][2] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
  constexpr float PI = 3.14159265358979f;
  for (int c = 0; c < 4; ++c) {
    // Both ends of the arc are included, so radius 20 gives 10 segments and 11 points. The
    // straight sides come from joining one corner's last point to the next one's first.
    for (int i = 0; i <= segments; ++i) {
      // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on round.
      const float a = (static_cast<float>(c) - 1.0f + static_cast<float>(i) / static_cast<float>(segments)) * PI * 0.5f;
      const float dx = std::cos(a), dy = std::sin(a);
      const float inner = std::max(0.0f, r - FEATHER), outer = r + FEATHER;
      vertex(centres[c][0] + dx * inner, centres[c][1] + dy * inner, item.color);
      vertex(centres[c][0] + dx * outer, centres[c][1] + dy * outer, edge);
    }
  }
  // Each rim point i: inner 1 + 2i, outer 2 + 2i; the rim closes on itself.
  const int rim = 4 * (segments + 1);
  for (int i = 0; i < rim; ++i) {
    const int j = (i + 1) % rim;
    const int in0 = 1 + 2 * i, out0 = in0 + 1, in1 = 1 + 2 * j, out1 = in1 + 1;
    // One solid triangle from the centre, then two for the fading strip between the inner and
    // outer rims.
    for (int k : {0, in0, in1, in0, out0, out1, in0, out1, in1}) m_Indices.push_back(k);
  }
  renderer.DrawTriangles(item.texture, m_Vertices, m_Indices);
}

void CanvasDrawer::DrawText(const ui::DrawList& list, const ui::DrawItem& item, Renderer& renderer) {
  // Cut to the runs that exist, so an item that claims more does not read past the list.
  const uint32_t end = std::min<uint32_t>(item.firstRun + item.runCount, static_cast<uint32_t>(list.runs.size()));
  const float screenH = static_cast<float>(renderer.Height());
  for (uint32_t i = item.firstRun; i < end; ++i) {
    const ui::TextRunItem& run = list.runs[i];
    if (run.color.a <= 0.0f || run.text.empty()) continue;
    const int size = static_cast<int>(std::lround(run.pixelSize));
    // A rough test from the font size, made before a picture is asked for; twice the size leaves
    // room for text taller than its nominal height.
    if (size <= 0 || run.y > screenH || run.y + run.pixelSize * 2 < 0) continue;
    const media::Texture* picture = m_Runs.Get(run.font, run.text, size, run.style);
    if (!picture) continue;
    // Whole pixels keep glyphs crisp; the picture is drawn at its own size.
    const Rect dst{std::round(run.x), std::round(run.y), static_cast<float>(picture->Width()),
                   static_cast<float>(picture->Height())};
    // The picture's true size is known by now, so the clip test can be exact.
    if (item.clipped && !Overlaps(dst, item.clip)) continue;
    const Rect src{0, 0, dst.width, dst.height};
    // Colour glyphs (emoji) keep their own colours; only the run's alpha applies.
    const bool ownColours = run.font && run.font->HasOwnColours();
    renderer.DrawTexture(picture, src, dst, ownColours ? Color(1, 1, 1, run.color.a) : run.color);
  }
}

}  // namespace engine
