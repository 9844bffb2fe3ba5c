#pragma once
// Rasterized text runs, kept between frames: each (font, text, pixel size, style) is drawn once
// in white by SDL_ttf and then tinted by whoever draws it, so a steady frame rasterizes nothing.
// Runs not drawn for a while are dropped. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/media/FontStyle.h"
#include "engine/media/Texture.h"

namespace engine::media {
class Font;
}

namespace engine {

class TextRunCache {
public:
  // The white picture of a run; null for empty text or a font that cannot draw.
  const media::Texture* Get(media::Font* font, std::string_view text, int pixelSize, media::FontStyle style);
  // Drops runs unused for `unusedFrames` frames; call once a frame.
  void EndFrame(int64_t unusedFrames = 300);
  size_t Size() const { return m_Entries.size(); }
  uint64_t Rasterized() const { return m_Rasterized; }

private:
  struct Entry {
    media::Font* font = nullptr;
    std::string text;
    int size = 0;
    media::FontStyle style = media::FontStyle::Normal;
    std::shared_ptr<media::Texture> picture;
    int64_t lastFrame = 0;
  };

  std::unordered_map<uint64_t, Entry> m_Entries;
  int64_t m_Frame = 0;
  uint64_t m_Rasterized = 0;
};

}  // namespace engine
