#pragma once
// The process-wide font cache: families by file, and the default family (DejaVu Sans), whose
// folder is looked up at first use and can be overridden by settings before that or later. The
// default family falls back per glyph to WenQuanYi Micro Hei (CJK) and then Noto Color Emoji,
// each when installed (Debian's fonts-wqy-microhei and fonts-noto-color-emoji).
#include <memory>
#include <string>
#include <vector>

#include "engine/media/Font.h"

namespace engine::media {

class FontLibrary {
public:
  // The default family; never null (approximate metrics when no file is found, with an error).
  static std::shared_ptr<Font> Default();
  // Points the default family at another regular file (siblings "-Bold", "-Oblique" are used
  // when present). Empty restores the search.
  static void SetDefaultPath(std::string regularFile);
  // First DejaVuSans.ttf found in the usual font folders; empty when none.
  static std::string FindDefaultPath();
  // The fallback files found, in the order they are asked (CJK, then emoji).
  static std::vector<std::string> FindFallbackPaths();
  // A family for a regular file, shared by everyone asking for the same file.
  static std::shared_ptr<Font> Get(const std::string& regularFile);
  // Drops every cached family (tests).
  static void Clear();
};

}  // namespace engine::media
