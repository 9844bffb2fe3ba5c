#pragma once
// Turns a frame's UI draw list into renderer primitives: fills, images (stretched, 9-sliced,
// pie-filled, rotated, rounded), text runs through the run cache, and clip changes only where the clip
// changes. Items outside the picture or their clip are skipped. Buffers are reused, so a steady
// frame allocates nothing here.
#include <vector>

#include "engine/render/DrawVertex.h"
#include "engine/render/TextRunCache.h"
#include "engine/ui/DrawList.h"

namespace engine {

class Renderer;

class CanvasDrawer {
public:
  void Draw(const ui::DrawList& list, Renderer& renderer);
  TextRunCache& Runs() { return m_Runs; }

private:
  void SetClip(const ui::DrawItem& item, Renderer& renderer);
  void DrawFill(const ui::DrawItem& item, Renderer& renderer);
  void DrawImage(const ui::DrawItem& item, Renderer& renderer);
  void DrawSliced(const ui::DrawItem& item, Renderer& renderer);
  void DrawRadial(const ui::DrawItem& item, Renderer& renderer);
  // Rounded corners as a triangle fan with a one-pixel ring fading to transparent outside it,
  // so the curve is smoothed by any backend that blends vertex colours.
  void DrawRounded(const ui::DrawItem& item, Renderer& renderer);
  void DrawQuad(const ui::DrawItem& item, const media::Texture* texture, Renderer& renderer);
  void DrawText(const ui::DrawList& list, const ui::DrawItem& item, Renderer& renderer);

  TextRunCache m_Runs;
  std::vector<DrawVertex> m_Vertices;
  std::vector<int> m_Indices;
  bool m_Clipping = false;
  Rect m_Clip;
};

}  // namespace engine
