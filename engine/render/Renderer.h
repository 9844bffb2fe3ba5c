#pragma once
// Drawing backend for the UI. A renderer is a frame system at the draw phase: each frame it
// clears, walks the scene's canvases (CanvasDrawer) and shows the result. Backends implement the
// few primitives below in window pixels (origin top-left, y down); everything the UI draws is
// made of them. A frame without a renderer draws nothing: headless is simply no renderer.
// A window renderer skips the frames in which nothing on screen changed (SceneChanges did not
// move since its last drawing); offscreen renderers and screenshots always draw.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/kernel/App.h"
#include "engine/media/Color.h"
#include "engine/media/Texture.h"
#include "engine/render/DrawVertex.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Rect.h"

namespace engine {

class CanvasDrawer;

class Renderer : public FrameSystem {
public:
  // Plugs into app's draw phase; the destructor unplugs.
  explicit Renderer(App& app);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The size of the picture in pixels (the window's drawable size, or the offscreen surface's).
  virtual int Width() const = 0;
  virtual int Height() const = 0;

  virtual void BeginFrame(Color clear) = 0;
  virtual void FillRect(const Rect& pixels, Color color) = 0;
  // Draws the src rectangle (texture pixels, origin top-left) of texture into dst, tinted.
  virtual void DrawTexture(const media::Texture* texture, const Rect& src, const Rect& dst,
                           Color tint) = 0;
  // Indexed triangles, textured when texture is set, else plain vertex colours.
  virtual void DrawTriangles(const media::Texture* texture, std::span<const DrawVertex> vertices,
                             std::span<const int> indices) = 0;
  // An axis-aligned rectangle with corners rounded to radius pixels, filled with tint or showing
  // src of texture tinted, its curved edge smoothed. False when the backend has no such primitive;
  // the caller then draws a feathered triangle mesh instead.
  virtual bool DrawRounded(const media::Texture* /*texture*/, const Rect& /*src*/, const Rect& /*dst*/,
                           float /*radius*/, Color /*tint*/) {
    return false;
  }
  // Limits drawing to a rectangle of pixels; null lifts the limit.
  virtual void SetClip(const Rect* pixels) = 0;
  // Shows the frame (a window presents; an offscreen surface keeps it).
  virtual void EndFrame() = 0;
  // The pixels of the last drawn frame (RGBA); null when they cannot be read.
  virtual std::shared_ptr<media::Texture> ReadPixels() = 0;

  // Draws the scene now: clear, every canvas, end of frame. The draw phase calls it.
  void DrawFrame();
  // Whether the draw phase skips frames with no change since the last drawing.
  void SetSkipsUnchangedFrames(bool skip) { m_SkipsUnchanged = skip; }
  // Frames drawn by the draw phase so far (skipped frames are not counted).
  uint64_t FramesDrawn() const { return m_FramesDrawn; }
  void Tick(float dt, float unscaledDt) override;
  // Draws the current frame and writes it to a PNG file. False (logged) on failure.
  bool SaveScreenshot(const std::string& path);
  // The current frame as a picture (drawn again so a window's presented frame need not be kept).
  std::shared_ptr<media::Texture> Capture();

  // Tells the UI the picture's size when it differs (the layout then fits the picture).
  void SyncScreenSize();
  void SetClearColor(Color color) { m_Clear = color; }
  CanvasDrawer& Drawer() { return *m_Drawer; }

protected:
  App& GetApp() { return m_App; }

private:
  App& m_App;
  std::unique_ptr<CanvasDrawer> m_Drawer;
  ui::DrawList m_List;
  Color m_Clear = Color::FromBytes(0xF2, 0xF2, 0xF5);
  bool m_SkipsUnchanged = false;
  uint64_t m_DrawnChanges = 0;  // SceneChanges::Count() when the last frame was drawn
  uint64_t m_FramesDrawn = 0;
};

}  // namespace engine
