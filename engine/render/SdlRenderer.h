#pragma once
// The SDL2 renderer: into a window (SDL's default video driver, accelerated when it can be, the
// software renderer otherwise) or into an offscreen surface through the software renderer, which
// needs no display and gives the same pixels in tests and screenshots.
//
// Textures are uploaded on first use and again when their version moves. The upload cache is
// keyed by address, and an entry also remembers the pixel buffer, size and a sample of pixels: a
// texture freed and replaced by another at the same address is told apart and uploaded afresh.
// Uploads unused for a while are dropped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SurfacePainter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
public:
  // A window of width x height pixels. Null (and an error logged) when no window can be opened.
  static std::unique_ptr<SdlRenderer> OpenWindow(App& app, const std::string& title, int width = 540,
                                                 int height = 960);
  // An offscreen picture of width x height pixels. Null (and an error logged) on failure.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(App& app, int width = 540, int height = 960);
  ~SdlRenderer() override;

  int Width() const override;
  int Height() const override;
  void BeginFrame(Color clear) override;
  void FillRect(const Rect& pixels, Color color) override;
  void DrawTexture(const media::Texture* texture, const Rect& src, const Rect& dst,
                   Color tint) override;
  void DrawTriangles(const media::Texture* texture, std::span<const DrawVertex> vertices,
                     std::span<const int> indices) override;
  void SetClip(const Rect* pixels) override;
  void EndFrame() override;
  std::shared_ptr<media::Texture> ReadPixels() override;

  bool IsWindow() const { return m_Window != nullptr; }
  // SDL's id of the window (0 offscreen), for matching window events.
  uint32_t WindowId() const;
  // Window size in screen coordinates (may differ from pixels on high-density displays).
  void WindowSize(int& width, int& height) const;
  size_t UploadedTextures() const { return m_Uploads.size(); }

private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    const uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    uint64_t version = 0;
    uint64_t sample = 0;
    int64_t lastFrame = 0;
    bool opaque = false;  // every pixel fully opaque: drawn without blending when untinted
  };

  SdlRenderer(App& app, SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);
  Upload* Uploaded(const media::Texture* texture);
  void FlushSdl();
  void EvictStale();
  static uint64_t Sample(const media::Texture& texture);

  SDL_Window* m_Window = nullptr;
  SDL_Surface* m_Surface = nullptr;
  SDL_Renderer* m_Renderer = nullptr;
  std::unordered_map<const media::Texture*, Upload> m_Uploads;
  std::vector<uint8_t> m_VertexScratch;  // SDL_Vertex storage reused across draws
  int64_t m_Frame = 0;
  bool m_OwnsVideo = false;
  // Offscreen, fills and image copies are painted straight into the surface; SDL's queued
  // commands (triangles) are flushed first so the order of drawing holds.
  SurfacePainter m_Painter;
  bool m_SdlPending = false;
};

}  // namespace engine
