/*
 * Holds calculations for prompts, layout, stars, pictures and prices, apart from any screen node.
 * Callers pass in values and apply the result themselves; only DeductFirstPrice changes an object
 * it is given.
 */
#include "companion/CreationRules.h"

#include <algorithm>
#include <functional>

#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/io/Utf8.h"

namespace ZEV {

std::string CreationRules::CutPrompt(std::string_view text) { return engine::Utf8::Prefix(text, MAX_PROMPT); }

// Counts code points, not bytes, so an accented letter stored as one two-byte code point adds 1.
std::string CreationRules::PromptCounter(std::string_view text) {
  return std::to_string(engine::Utf8::CountCodePoints(text)) + "/" + std::to_string(MAX_PROMPT);
}

// Adding "red" to "cat" gives "cat, red"; an empty prompt or isClear gives just "red", with no
// leading comma.
std::string CreationRules::ApplyChip(std::string_view prompt, std::string_view content, bool isClear) {
  if (isClear || prompt.empty()) return std::string(content);
  std::string out(prompt);
  out += ", ";
  out += content;
  return out;
}

// Of five pages, 0 and 4 have a fixed position and 1 to 3 return nothing. A single page counts as
// the first.
std::optional<float> CreationRules::TitleStripX(int page, int pageCount) {
  if (page == 0) return 0.0f;
  if (page == pageCount - 1) return TITLE_STRIP_LAST_X;
  return std::nullopt;
}

bool CreationRules::IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; });
}

// Sorts its own copy from high to low: 1, 4, 2 becomes 4, 2, 1.
std::vector<int> CreationRules::SaveOrder(std::vector<int> selection) {
  std::sort(selection.begin(), selection.end(), std::greater<int>());
  return selection;
}

// A canvas of 1100 and a width of 500 give a scale of 2, so a 200 by 300 cell becomes 400 by 600
// and the second pair 100 by 100. Zero width gives all zeros instead of a division by zero.
CreationRules::Grid CreationRules::StyleGrid(float canvasWidth, engine::Vec2 cell, float width) {
  const float s = width != 0 ? (canvasWidth - 100) / width : 0;
  return {{s * cell.x, s * cell.y}, {50 * s, 50 * s}};
}

std::optional<float> CreationRules::CardAspect(float textureWidth, float textureHeight, float scaleX, float scaleY) {
  if (textureWidth <= 0 || textureHeight <= 0 || scaleX == 0 || scaleY == 0) return std::nullopt;
  return (textureWidth / scaleX) / (textureHeight / scaleY);
}

std::optional<float> CreationRules::PictureAspect(float width, float height) {
  if (width <= 0 || height <= 0) return std::nullopt;
  return width / height;
}

int CreationRules::LitStars(int star, size_t images) {
  return std::clamp(star, 0, static_cast<int>(images));
}

int CreationRules::StarIndex(int star, size_t count) {
  // Returns early because clamp needs its upper bound, here count - 1, to be no lower than 0.
  if (count == 0) return -1;
  return std::clamp(star - 1, 0, static_cast<int>(count) - 1);
}

float CreationRules::TagChipWidth(float labelWidth) { return std::max(TAG_MIN_WIDTH, labelWidth + TAG_PADDING); }

// Keeps the order and shares the pictures with the given list instead of copying them.
std::vector<std::shared_ptr<ImageInfo>> CreationRules::UsablePictures(const std::vector<std::shared_ptr<ImageInfo>>& list) {
  std::vector<std::shared_ptr<ImageInfo>> usable;
  for (const auto& info : list)
    if (info && info->texture) usable.push_back(info);
  return usable;
}

// False means there was no entry or no price, and the player is unchanged.
bool CreationRules::DeductFirstPrice(PlayerSecret& player, const EconomyIAPConfig* entry) {
  const EconomyCurrency* price = entry ? entry->FirstPrice() : nullptr;
  if (!price) return false;
  player.SetCurrency(price->currency, player.GetCurrency(price->currency) - price->value);
  return true;
}

}  // namespace ZEV
