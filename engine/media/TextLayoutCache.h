#pragma once
// Lays out text and remembers the result, keyed by everything that changes line breaks: the
// text, the font, the size, the style, rich-text parsing, the wrap width and the line spacing.
// A list re-laid out with the same texts and widths costs one lookup per text. Layouts are
// shared and immutable, so a holder keeps its layout alive across evictions. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/media/TextLayout.h"

namespace engine::media {

class TextLayoutCache {
public:
  struct Stats {
    uint64_t hits = 0;
    uint64_t misses = 0;
  };

  // The cache the UI uses.
  static TextLayoutCache& Shared();

  std::shared_ptr<const TextLayout> Get(const TextLayoutParams& params);
  // Lays out without looking in or filling the cache.
  static std::shared_ptr<const TextLayout> Build(const TextLayoutParams& params);

  const Stats& GetStats() const { return m_Stats; }
  void ResetStats() { m_Stats = {}; }
  void Clear();
  size_t Size() const;
  // Entries kept before the cache starts over (default 4096).
  void SetCapacity(size_t capacity) { m_Capacity = capacity; }

  TextLayoutCache();
  ~TextLayoutCache();

private:
  struct Impl;
  std::unique_ptr<Impl> m_Impl;
  Stats m_Stats;
  size_t m_Capacity = 4096;
};

}  // namespace engine::media
