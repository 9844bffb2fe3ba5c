/*
 * Finds font files on disk and shares one Font per regular file path. Default builds the default
 * font on first use from the override path or the search, then attaches the fallback families
 * found; Get supplies all of these from a common cache when a path exists. SetDefaultPath and
 * Clear drop the built default, so the next Default call assembles it again.
 */
#include "engine/media/FontLibrary.h"

#include <array>
#include <filesystem>
#include <map>

#include "engine/kernel/Log.h"

namespace engine::media {
namespace {

struct LibraryState {
  std::string overridePath;
  std::shared_ptr<Font> defaultFont;
  // Keyed by the exact path string, so two spellings of one file give two fonts.
  std::map<std::string, std::shared_ptr<Font>> byFile;
};

LibraryState& State() {
  static LibraryState s_State;
  return s_State;
}

bool IsFile(const std::filesystem::path& p) {
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// DejaVuSans.ttf -> DejaVuSans-Bold.ttf etc., when those files sit beside it.
FontFiles FamilyOf(const std::string& regular) {
  FontFiles files;
  files.regular = regular;
  std::filesystem::path p(regular);
  auto sibling = [&](const char* suffix) {
    auto candidate = p.parent_path() / (p.stem().string() + suffix + p.extension().string());
    return IsFile(candidate) ? candidate.string() : std::string();
  };
  // A style without a sibling file stays empty, which makes Font derive it from the regular file.
  files.bold = sibling("-Bold");
  files.italic = sibling("-Oblique");
  if (files.italic.empty()) files.italic = sibling("-Italic");
  files.boldItalic = sibling("-BoldOblique");
  if (files.boldItalic.empty()) files.boldItalic = sibling("-BoldItalic");
  return files;
}

}  // namespace

std::string FontLibrary::FindDefaultPath() {
  static constexpr std::array<const char*, 4> DIRS = {
      "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
  for (const char* dir : DIRS) {
    auto candidate = std::filesystem::path(dir) / "DejaVuSans.ttf";
    if (IsFile(candidate)) return candidate.string();
  }
  return {};
}

std::vector<std::string> FontLibrary::FindFallbackPaths() {
  static constexpr std::array<const char*, 4> CJK = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/TTF/wqy-microhei.ttc", "/usr/local/share/fonts/wqy-microhei.ttc"};
  static constexpr std::array<const char*, 4> EMOJI = {
      "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "/usr/share/fonts/noto/NotoColorEmoji.ttf",
      "/usr/share/fonts/TTF/NotoColorEmoji.ttf", "/usr/local/share/fonts/NotoColorEmoji.ttf"};
  std::vector<std::string> found;
  // Takes at most one file per group, the first that exists. CJK comes before emoji, and FontFor
  // asks the fallbacks in that order.
  for (const auto* group : {&CJK, &EMOJI})
    for (const char* file : *group)
      if (IsFile(file)) {
        found.emplace_back(file);
        break;
      }
  return found;
}

std::shared_ptr<Font> FontLibrary::Default() {
  auto& s = State();
  if (!s.defaultFont) {
    std::string path = s.overridePath.empty() ? FindDefaultPath() : s.overridePath;
    if (path.empty()) Log::Error("fonts: DejaVuSans.ttf not found (install fonts-dejavu-core)");
    // With no path, an empty FontFiles still gives a usable font that estimates its metrics, so
    // callers never get null.
    s.defaultFont = path.empty() ? std::make_shared<Font>(FontFiles{}) : Get(path);
    std::vector<std::shared_ptr<Font>> fallbacks;
    for (const std::string& file : FindFallbackPaths()) fallbacks.push_back(Get(file));
    // The default is the same object Get returns for that path, so its fallbacks show there too.
    // SetFallbacks drops the font itself if it is among them.
    s.defaultFont->SetFallbacks(std::move(fallbacks));
  }
  return s.defaultFont;
}

void FontLibrary::SetDefaultPath(std::string regularFile) {
  auto& s = State();
  s.overridePath = std::move(regularFile);
  // Only the library's reference goes; holders of the old default keep it, and it stays cached
  // under its path.
  s.defaultFont.reset();
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& regularFile) {
  auto& s = State();
  auto it = s.byFile.find(regularFile);
  if (it != s.byFile.end()) return it->second;
  // Font opens its files lazily, so a path that cannot be opened is cached here as well.
  auto font = std::make_shared<Font>(FamilyOf(regularFile));
  s.byFile.emplace(regularFile, font);
  return font;
}

// Fonts still held elsewhere live on. The override path is kept, so the next Default uses it
// again.
void FontLibrary::Clear() {
  auto& s = State();
  s.defaultFont.reset();
  s.byFile.clear();
}

}  // namespace engine::media
