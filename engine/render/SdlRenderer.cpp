/*
 * Draws the renderer primitives with SDL, either into a window or into an offscreen surface. For a
 * window, everything goes through SDL_Renderer and is shown by EndFrame. Offscreen, m_Painter
 * draws fills, images and rounded shapes straight into the surface's pixels, while triangles still
 * go through SDL's software renderer on that same surface. SDL queues its work, so FlushSdl has to
 * run before the painter draws, or the two would land in the wrong order. Textures are uploaded on
 * first use, kept in m_Uploads and dropped after a long time without use.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "engine/kernel/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
constexpr int64_t EVICT_EVERY_FRAMES = 120;
// Ages count frames begun, not time. An upload last used in frame 100 survives the check at frame
// 600 (age 500) and goes at frame 720 (age 620).
constexpr int64_t EVICT_UNUSED_FRAMES = 600;

// Clamps to 0..1 before scaling, so out-of-range colours cannot wrap around: 1.2 gives 255, and
// 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround((v < 0 ? 0 : (v > 1 ? 1 : v)) * 255.0f)); }

SDL_Rect ToPixels(const Rect& r) {
  const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  const int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

// Until the SdlRenderer exists, each failure must undo the earlier steps by hand, in reverse
// order. After that the destructor does it, and m_OwnsVideo makes it give back the
// SDL_InitSubSystem call made here.
std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(App& app, const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("renderer: no video: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("renderer: no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error(std::string("renderer: no renderer for the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(app, window, nullptr, renderer));
  r->m_OwnsVideo = true;
  r->SetSkipsUnchangedFrames(true);
  // Possible only now: in the base constructor Width and Height are still pure virtual.
  r->SyncScreenSize();
  float dpi = 0;
  if (auto* ui = ui::UiSystem::Current(); ui && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) == 0)
    ui->SetScreenDpi(dpi);
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(App& app, int width, int height) {
  if (width <= 0 || height <= 0) {
    Log::Error("renderer: offscreen size must be positive");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("renderer: no offscreen surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("renderer: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto r = std::unique_ptr<SdlRenderer>(new SdlRenderer(app, nullptr, surface, renderer));
  // The painter gets the very memory the software renderer draws into, so the surface has to stay
  // alive as long as either is used.
  r->m_Painter.Attach(static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch);
  r->SyncScreenSize();
  return r;
}

SdlRenderer::SdlRenderer(App& app, SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : Renderer(app), m_Window(window), m_Surface(surface), m_Renderer(renderer) {
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: destroying the renderer also frees its textures, so they go first, and the
// surface or window it draws to must outlast it.
SdlRenderer::~SdlRenderer() {
  for (auto& [key, upload] : m_Uploads) SDL_DestroyTexture(upload.texture);
  m_Uploads.clear();
  if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
  if (m_Surface) SDL_FreeSurface(m_Surface);
  if (m_Window) SDL_DestroyWindow(m_Window);
  if (m_OwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlRenderer::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_Renderer, &w, &h);
  return w;
}

int SdlRenderer::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m_Renderer, &w, &h);
  return h;
}

uint32_t SdlRenderer::WindowId() const { return m_Window ? SDL_GetWindowID(m_Window) : 0; }

void SdlRenderer::WindowSize(int& width, int& height) const {
  if (m_Window) {
    SDL_GetWindowSize(m_Window, &width, &height);
  } else {
    width = Width();
    height = Height();
  }
}

// The flag saves a flush when no triangles were queued since the last one, which keeps runs of
// painter calls cheap.
void SdlRenderer::FlushSdl() {
  if (!m_SdlPending) return;
  SDL_RenderFlush(m_Renderer);
  m_SdlPending = false;
}

void SdlRenderer::BeginFrame(Color clear) {
  ++m_Frame;
  if (m_Frame % EVICT_EVERY_FRAMES == 0) EvictStale();
  // A clip left over from the last frame would otherwise cut off this one's drawing.
  SDL_RenderSetClipRect(m_Renderer, nullptr);
  if (m_Surface) {
    FlushSdl();
    m_Painter.SetClip(nullptr);
    m_Painter.Clear(clear);
    return;
  }
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m_Renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
  SDL_RenderClear(m_Renderer);
  SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::FillRect(const Rect& pixels, Color color) {
  if (color.a <= 0 || pixels.width <= 0 || pixels.height <= 0) return;
  if (m_Surface) {
    FlushSdl();
    m_Painter.Fill(pixels, color);
    return;
  }
  // Opacity is judged after rounding: an alpha of 0.999 becomes 255 and counts as opaque, while
  // 0.99 becomes 252 and blends.
  const Uint8 alpha = Byte(color.a);
  // Opaque fills skip blending: the software renderer then fills rows instead of mixing pixels.
  SDL_SetRenderDrawBlendMode(m_Renderer, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(m_Renderer, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
  const SDL_FRect r{pixels.x, pixels.y, pixels.width, pixels.height};
  SDL_RenderFillRectF(m_Renderer, &r);
}

uint64_t SdlRenderer::Sample(const media::Texture& texture) {
  // Sixteen pixels along the diagonal and the middle row: cheap, and two different pictures of
  // the same size all but never agree on all of them.
  const auto& px = texture.Pixels();
  const int w = texture.Width(), h = texture.Height();
  uint64_t hash = 1469598103934665603ull;
  for (int i = 0; i < 16; ++i) {
    // In a 16x8 picture the first eight points run from (0,0) to (7,7) and the rest from (8,4) to
    // (15,4). Width and height must be at least 1, which Uploaded checks first.
    const int x = (w - 1) * i / 15, y = (i < 8) ? (h - 1) * i / 7 : h / 2;
    uint32_t v = 0;
    std::memcpy(&v, px.data() + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4, 4);
    hash = (hash ^ v) * 1099511628211ull;
  }
  return hash;
}

// Returns the SDL copy of a texture, uploading it when missing or out of date; null for an empty
// texture or a failed upload. The cache is keyed by address, which a new texture can take over
// once the old one is freed, so size, version, pixel pointer and a sample of the content must
// match too. If only the content differs, the SDL texture is kept and refilled.
SdlRenderer::Upload* SdlRenderer::Uploaded(const media::Texture* texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return nullptr;
  Upload& up = m_Uploads[texture];
  const bool sameShape = up.texture && up.width == texture->Width() && up.height == texture->Height();
  const bool fresh = sameShape && up.version == texture->Version() && up.pixels == texture->Pixels().data() &&
                     up.sample == Sample(*texture);
  if (fresh) {
    up.lastFrame = m_Frame;
    return &up;
  }
  if (up.texture && !sameShape) {
    SDL_DestroyTexture(up.texture);
    up.texture = nullptr;
  }
  if (!up.texture) {
    up.texture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                   texture->Height());
    if (!up.texture) {
      Log::Error(std::string("renderer: texture upload failed: ") + SDL_GetError());
      // The lookup above inserted an empty entry; removing it means a later draw tries again. The
      // reference up is invalid from here on.
      m_Uploads.erase(texture);
      return nullptr;
    }
    SDL_SetTextureBlendMode(up.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_UpdateTexture(up.texture, nullptr, texture->Pixels().data(), texture->Width() * 4);
  up.width = texture->Width();
  up.height = texture->Height();
  up.version = texture->Version();
  up.pixels = texture->Pixels().data();
  up.sample = Sample(*texture);
  up.lastFrame = m_Frame;
  up.opaque = true;
  const auto& px = texture->Pixels();
  // Looks at the alpha bytes (3, 7, 11 and so on) and stops at the first one below 255. Scanning
  // at upload time lets each later draw choose blending without reading pixels.
  for (size_t i = 3; i < px.size() && up.opaque; i += 4) up.opaque = px[i] == 255;
  return &up;
}

void SdlRenderer::EvictStale() {
  for (auto it = m_Uploads.begin(); it != m_Uploads.end();) {
    if (m_Frame - it->second.lastFrame > EVICT_UNUSED_FRAMES) {
      SDL_DestroyTexture(it->second.texture);
      it = m_Uploads.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlRenderer::DrawTexture(const media::Texture* texture, const Rect& src, const Rect& dst,
                              Color tint) {
  if (tint.a <= 0 || dst.width <= 0 || dst.height <= 0) return;
  Upload* up = Uploaded(texture);
  if (!up) return;
  if (m_Surface) {
    FlushSdl();
    // The painter reads the texture's own pixels; of the upload, only the opaque flag is used
    // here.
    m_Painter.Blit(*texture, src, dst, tint, up->opaque);
    return;
  }
  SDL_Texture* t = up->texture;
  const Uint8 alpha = Byte(tint.a);
  // Colour and alpha modulation stay on the SDL texture between draws, so they are set each time;
  // DrawTriangles resets them to 255 because its tint is in the vertices.
  SDL_SetTextureColorMod(t, Byte(tint.r), Byte(tint.g), Byte(tint.b));
  SDL_SetTextureAlphaMod(t, alpha);
  SDL_SetTextureBlendMode(t, alpha == 255 && up->opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect s = ToPixels(src);
  const SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
  SDL_RenderCopyF(m_Renderer, t, &s, &d);
}

void SdlRenderer::DrawTriangles(const media::Texture* texture, std::span<const DrawVertex> vertices,
                                std::span<const int> indices) {
  if (vertices.empty()) return;
  SDL_Texture* t = nullptr;
  // Vertex alpha blends (smoothed edges), whatever mode an opaque fill left behind.
  if (!texture) SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
  if (texture) {
    Upload* up = Uploaded(texture);
    if (!up) return;
    t = up->texture;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  m_VertexScratch.resize(vertices.size() * sizeof(SDL_Vertex));
  // The scratch buffer is sized in bytes and kept between calls, so it need not be allocated again
  // once it is large enough.
  auto* out = reinterpret_cast<SDL_Vertex*>(m_VertexScratch.data());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const DrawVertex& v = vertices[i];
    out[i].position = {v.position.x, v.position.y};
    out[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
  // With no indices, SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometry(m_Renderer, t, out, static_cast<int>(vertices.size()), indices.empty() ? nullptr : indices.data(),
                     static_cast<int>(indices.size()));
  m_SdlPending = true;
}

bool SdlRenderer::DrawRounded(const media::Texture* texture, const Rect& src, const Rect& dst, float radius,
                              Color tint) {
  // False sends the caller to its triangle mesh. Offscreen the answer is true even when there is
  // nothing to draw, or the caller would draw the shape after all.
  if (!m_Surface) return false;
  if (tint.a <= 0 || dst.width <= 0 || dst.height <= 0) return true;
  FlushSdl();
  if (!texture) {
    m_Painter.FillRounded(dst, radius, tint);
  } else if (texture->Width() > 0 && texture->Height() > 0) {
    m_Painter.BlitRounded(*texture, src, dst, radius, tint);
  }
  return true;
}

void SdlRenderer::SetClip(const Rect* pixels) {
  if (m_Surface) {
    FlushSdl();  // queued triangles keep the clip they were drawn under
    m_Painter.SetClip(pixels);
  }
  // Offscreen, SDL's clip is set as well as the painter's, since triangles are still drawn by SDL.
  if (!pixels) {
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    return;
  }
  SDL_Rect r = ToPixels(*pixels);
  if (r.w <= 0 || r.h <= 0) r = {-1, -1, 1, 1};  // an empty clip hides everything (SDL treats 0 as none)
  SDL_RenderSetClipRect(m_Renderer, &r);
}

void SdlRenderer::EndFrame() {
  if (m_Window) {
    SDL_RenderPresent(m_Renderer);
  } else {
    // Brings the last queued triangles into the surface; for a window, presenting does this.
    FlushSdl();
  }
}

std::shared_ptr<media::Texture> SdlRenderer::ReadPixels() {
  const int w = Width(), h = Height();
  if (w <= 0 || h <= 0) return nullptr;
  auto picture = std::make_shared<media::Texture>(w, h);
  // SDL runs its queued commands before reading, so this also works in mid-frame, as Capture
  // needs. RGBA32 means the bytes lie in the order R, G, B, A on any machine.
  if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture->MutablePixels().data(), w * 4) != 0) {
    Log::Error(std::string("renderer: cannot read pixels: ") + SDL_GetError());
    return nullptr;
  }
  return picture;
}

}  // namespace engine
