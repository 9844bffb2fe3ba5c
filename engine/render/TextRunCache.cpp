/*
 * Finds a text run by a hash of its parameters and rasterizes it on a miss. Get stamps the entry
 * with the current frame, and EndFrame advances that frame and now and then drops entries with old
 * stamps. The cache owns the pictures, so a returned pointer can die at a sweep or when another
 * run takes its slot.
 */
#include "engine/render/TextRunCache.h"

#include <functional>

#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"

namespace engine {

namespace {
constexpr int64_t SWEEP_EVERY_FRAMES = 60;

uint64_t KeyOf(const media::Font* font, std::string_view text, int size, media::FontStyle style) {
  uint64_t h = std::hash<std::string_view>{}(text);
  auto mix = [&h](uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(reinterpret_cast<uintptr_t>(font));
  mix(static_cast<uint64_t>(size));
  mix(static_cast<uint64_t>(style));
  return h;
}
}  // namespace

const media::Texture* TextRunCache::Get(media::Font* font, std::string_view text, int pixelSize,
                                        media::FontStyle style) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Keeps the default font alive until this call returns.
  std::shared_ptr<media::Font> fallback;
  if (!font) {
    fallback = media::FontLibrary::Default();
    font = fallback.get();
  }
  const uint64_t key = KeyOf(font, text, pixelSize, style);
  auto it = m_Entries.find(key);
  if (it != m_Entries.end()) {
    Entry& e = it->second;
    // Different runs can share a hash, so the real parameters decide.
    if (e.font == font && e.size == pixelSize && e.style == style && e.text == text) {
      e.lastFrame = m_Frame;
      return e.picture.get();
    }
  }
  // A miss (or a hash clash, which simply takes the slot over).
  Entry& e = m_Entries[key];
  e.font = font;
  e.text.assign(text);
  e.size = pixelSize;
  e.style = style;
  // A null result is stored as well, so a failing run is not retried every frame.
  e.picture = font->Rasterize(text, pixelSize, style, Color::White());
  e.lastFrame = m_Frame;
  ++m_Rasterized;
  return e.picture.get();
}

void TextRunCache::EndFrame(int64_t unusedFrames) {
  ++m_Frame;
  if (m_Frame % SWEEP_EVERY_FRAMES != 0) return;
  // With the default 300, a run last used at frame 10 survives the sweep at 300 and goes at 360.
  std::erase_if(m_Entries, [&](const auto& kv) { return m_Frame - kv.second.lastFrame > unusedFrames; });
}

}  // namespace engine
