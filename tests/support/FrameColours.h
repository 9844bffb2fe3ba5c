#pragma once
// How many distinct colours a drawn frame shows on a sparse grid: a cheap proof that a screen
// was drawn rather than left blank.
#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/media/Texture.h"

namespace sorrel_test {

inline size_t DistinctColours(const engine::media::Texture& frame, int step = 8) {
  std::set<uint32_t> colours;
  for (int y = 0; y < frame.Height(); y += step)
    for (int x = 0; x < frame.Width(); x += step) {
      const auto c = frame.GetPixel(x, y);
      colours.insert(static_cast<uint32_t>(c.R8()) << 16 | static_cast<uint32_t>(c.G8()) << 8 | c.B8());
    }
  return colours.size();
}

}  // namespace sorrel_test
