#pragma once
// The rules of the creation screens, the result screens and the persona views, as plain
// functions a test can call without a window: the prompt's length and chips, the tab strip, the
// short chips shown, the form check, the order in which kept pictures are handled, the style
// grid, card and picture aspects, stars and tag chips, the pictures a result can show and the
// price a regenerate takes off locally.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Vec2.h"

namespace ZEV {

class EconomyIAPConfig;
class ImageInfo;
class PlayerSecret;

class CreationRules {
public:
  static constexpr size_t MAX_PROMPT = 1000;         // code points
  static constexpr int SHORT_CHIPS_SHOWN = 5;
  static constexpr float TITLE_STRIP_LAST_X = -190;  // the tab strip when the last page shows
  static constexpr float TAG_MIN_WIDTH = 158;
  static constexpr float TAG_PADDING = 40;

  // The prompt as the field keeps it: its first MAX_PROMPT code points, never a split sequence.
  static std::string CutPrompt(std::string_view text);
  // The counter under the prompt: its length in code points, "/1000".
  static std::string PromptCounter(std::string_view text);
  // The prompt after a chip: the chip's content when it replaces or the prompt is empty, else
  // the prompt, ", " and the content.
  static std::string ApplyChip(std::string_view prompt, std::string_view content, bool isClear);
  // Where the tab strip goes for a page: x 0 on the first page, TITLE_STRIP_LAST_X on the last,
  // nowhere (it stays) in between.
  static std::optional<float> TitleStripX(int page, int pageCount);
  // After the shuffle, only the first few short chips show.
  static bool IsShortChipShown(size_t index) { return index < static_cast<size_t>(SHORT_CHIPS_SHOWN); }
  // Empty or only white space.
  static bool IsBlank(std::string_view text);
  // The order OK handles the selected pictures in: the selection sorted, highest index first.
  static std::vector<int> SaveOrder(std::vector<int> selection);

  // The style grid of the older form: s = (canvas width - 100) / width; cells s x cell, spacing
  // 50 s each way.
  struct Grid {
    engine::Vec2 cellSize;
    engine::Vec2 spacing;
  };
  static Grid StyleGrid(float canvasWidth, engine::Vec2 cell = {290, 380}, float width = 980);
  // A card picture's aspect, (texture width / scale x) / (texture height / scale y); none when
  // any of them is 0 (the card keeps its aspect).
  static std::optional<float> CardAspect(float textureWidth, float textureHeight, float scaleX, float scaleY);
  // A picture's aspect, width / height; none for an empty side.
  static std::optional<float> PictureAspect(float width, float height);

  // Stars lit for a persona's star count on a row of `images` stars (clamped to the row).
  static int LitStars(int star, size_t images);
  // The entry of a per-star-count list for a star count, clamped to the list; -1 for an empty
  // list.
  static int StarIndex(int star, size_t count);
  // A tag chip's background width for its label's width.
  static float TagChipWidth(float labelWidth);

  // The pictures of a result the screens can show: the records that are there and carry a
  // texture, in order. None means the request made no result.
  static std::vector<std::shared_ptr<ImageInfo>> UsablePictures(const std::vector<std::shared_ptr<ImageInfo>>& list);

  // Takes the entry's first price off the player's local balance; nothing without a price.
  // True when something was taken.
  static bool DeductFirstPrice(PlayerSecret& player, const EconomyIAPConfig* entry);
};

}  // namespace ZEV
