// The plain rules of the creation road: prompt length, chips, the tab strip, short chips, the
// form check, the save order, the style grid, aspects, stars, tag chips, usable pictures and the
// local price deduction.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/CreationRules.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/io/Utf8.h"
#include "engine/media/Texture.h"

using ZEV::CreationRules;

namespace {

// Well-formed UTF-8: every lead byte is followed by exactly its continuation bytes.
bool IsWellFormed(const std::string& text) {
  // Walks from lead byte to lead byte. A length of 0 means the byte cannot start a sequence, and
  // the test against the text's end keeps the inner loop within bounds. An empty text passes.
  for (size_t i = 0; i < text.size();) {
    const size_t len = engine::Utf8::SequenceLength(static_cast<unsigned char>(text[i]));
    if (len == 0 || i + len > text.size()) return false;
    for (size_t k = 1; k < len; ++k)
      if (!engine::Utf8::IsContinuation(text[i + k])) return false;
    i += len;
  }
  return true;
}

std::string Repeat(const std::string& unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

}  // namespace

TEST(CreationRules, APromptIsCutToAThousandCodePointsWithoutSplittingASequence) {
  struct Case {
    const char* name;
    std::string text;
    size_t bytes;  // of the cut text
  };
  const std::string mixed = "\xC3\xA9" "\xE6\x97\xA5" "\xF0\x9F\x8C\xB8";  // 2, 3 and 4 bytes
  // The wide letter is the 1000th code point in its row, so it stays whole and the size is 999 + 4
  // = 1003 bytes. The mixed row comes to 2999 bytes. The literal "a\x80" is split before "b"
  // because b is a hex digit and would be read as part of the escape.
  const Case cases[] = {
      {"ascii", std::string(1200, 'a'), 1000},
      {"mixed", Repeat(mixed, 400), 333 * 9 + 2},  // 333 whole triples and one 2-byte letter
      {"a wide letter at the cut", std::string(999, 'a') + "\xF0\x9F\x8C\xB8" + "bbb", 1003},
      {"short", "hello", 5},
      {"a cut-off tail is dropped", "abc\xF0\x9F", 3},
      {"a stray continuation is dropped", "a\x80" "b", 2},
      {"a lead byte without its continuation is dropped", "a\xE6" "b", 2},
  };
  for (const Case& c : cases) {
    const std::string cut = CreationRules::CutPrompt(c.text);
    EXPECT_TRUE(IsWellFormed(cut)) << c.name;
    EXPECT_EQ(cut.size(), c.bytes) << c.name;
    // Only a well-formed text is cut purely at its end. A broken one can lose bytes from the
    // middle, as when the stray byte goes and "ab" is left, which is no prefix of the input.
    if (IsWellFormed(c.text)) {
      EXPECT_EQ(c.text.compare(0, cut.size(), cut), 0) << c.name << ": a prefix";
    }
  }
  EXPECT_EQ(CreationRules::PromptCounter(CreationRules::CutPrompt(std::string(1200, 'a'))), "1000/1000");
  // The counter shows code points, so these 2999 bytes read as 1000 just like the plain letters.
  EXPECT_EQ(CreationRules::PromptCounter(CreationRules::CutPrompt(Repeat(mixed, 400))), "1000/1000");
  EXPECT_EQ(CreationRules::PromptCounter(""), "0/1000");
}

TEST(CreationRules, ChipsReplaceOrAppend) {
  struct Case {
    const char* prompt;
    const char* content;
    bool isClear;
    const char* result;
  };
  // The comma goes in only between two texts: an empty prompt takes the chip as it is, and with
  // isClear set the old prompt is dropped.
  for (const Case& c : {Case{"long hair", "a witch", true, "a witch"}, Case{"", "red eyes", false, "red eyes"},
                        Case{"A", "B", false, "A, B"}, Case{"", "x", true, "x"}}) {
    EXPECT_EQ(CreationRules::ApplyChip(c.prompt, c.content, c.isClear), c.result) << c.prompt << " + " << c.content;
  }
}

TEST(CreationRules, TitleStripShortChipsAndBlankFields) {
  EXPECT_EQ(CreationRules::TitleStripX(0, 3), 0.0f);
  EXPECT_EQ(CreationRules::TitleStripX(2, 3), -190.0f);
  // The middle page has no position of its own, and the empty result tells the caller to leave the
  // strip where it is.
  EXPECT_EQ(CreationRules::TitleStripX(1, 3), std::nullopt);
  EXPECT_EQ(CreationRules::TitleStripX(0, 1), 0.0f);  // one page is the first

  int shown = 0;
  for (size_t i = 0; i < 8; ++i) shown += CreationRules::IsShortChipShown(i) ? 1 : 0;
  EXPECT_EQ(shown, 5);
  // Positions 0 to 4 are shown, so 5 is the first hidden one.
  EXPECT_FALSE(CreationRules::IsShortChipShown(5));

  for (const char* blank : {"", " ", "  \t\n"}) EXPECT_TRUE(CreationRules::IsBlank(blank)) << "'" << blank << "'";
  EXPECT_FALSE(CreationRules::IsBlank(" Mia "));
}

TEST(CreationRules, SelectedPicturesAreHandledHighestFirst) {
  // The order of selection does not matter, since both {0, 1} and {1, 0} come out as {1, 0}.
  EXPECT_EQ(CreationRules::SaveOrder({0, 1}), (std::vector<int>{1, 0}));
  EXPECT_EQ(CreationRules::SaveOrder({1, 0}), (std::vector<int>{1, 0}));
  EXPECT_EQ(CreationRules::SaveOrder({0}), std::vector<int>{0});
  EXPECT_TRUE(CreationRules::SaveOrder({}).empty());
}

TEST(CreationRules, StyleGridAndAspectsNeverDivideByZero) {
  const CreationRules::Grid grid = CreationRules::StyleGrid(1080);
  EXPECT_FLOAT_EQ(grid.cellSize.x, 290);
  EXPECT_FLOAT_EQ(grid.cellSize.y, 380);
  EXPECT_FLOAT_EQ(grid.spacing.x, 50);
  // A width of 590 halves the cell from 290 to 145, and a zero as the last argument gives a width
  // of 0 instead of a division by it.
  EXPECT_FLOAT_EQ(CreationRules::StyleGrid(590).cellSize.x, 145);
  EXPECT_FLOAT_EQ(CreationRules::StyleGrid(1080, {290, 380}, 0).cellSize.x, 0);

  EXPECT_FLOAT_EQ(*CreationRules::CardAspect(400, 600, 1, 1), 400.0f / 600);
  // The horizontal scale divides the width: 400 at scale 2 counts as 200, over a height of 600.
  EXPECT_FLOAT_EQ(*CreationRules::CardAspect(400, 600, 2, 1), 200.0f / 600);
  // A zero height or a zero scale on either axis gives no aspect at all, so a caller has to check
  // the result before using it.
  EXPECT_EQ(CreationRules::CardAspect(400, 0, 1, 1), std::nullopt);
  EXPECT_EQ(CreationRules::CardAspect(400, 600, 0, 1), std::nullopt);
  EXPECT_EQ(CreationRules::CardAspect(400, 600, 1, 0), std::nullopt);
  EXPECT_FLOAT_EQ(*CreationRules::PictureAspect(512, 768), 512.0f / 768);
  EXPECT_EQ(CreationRules::PictureAspect(512, 0), std::nullopt);
}

TEST(CreationRules, StarsAreClampedAndTagChipsHaveAMinimumWidth) {
  struct Case {
    int star;
    int lit;
    int index;
  };
  // The index points at the last lit star, counted from 0, and stays at 0 when none is lit. With
  // four stars, 9 is cut to 4 lit and index 3, and -3 is raised to 0.
  for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 1}, Case{4, 4, 3}, Case{9, 4, 3}, Case{-3, 0, 0}}) {
    EXPECT_EQ(CreationRules::LitStars(c.star, 4), c.lit) << c.star;
    EXPECT_EQ(CreationRules::StarIndex(c.star, 4), c.index) << c.star;
  }
  // Without any stars there is no valid index, hence -1.
  EXPECT_EQ(CreationRules::StarIndex(2, 0), -1);
  EXPECT_FLOAT_EQ(CreationRules::TagChipWidth(50), 158);
  EXPECT_FLOAT_EQ(CreationRules::TagChipWidth(200), 240);
}

TEST(CreationRules, UsablePicturesHaveATexture) {
  auto with = std::make_shared<ZEV::ImageInfo>();
  with->texture = std::make_shared<engine::media::Texture>(4, 4);
  auto without = std::make_shared<ZEV::ImageInfo>();
  EXPECT_TRUE(CreationRules::UsablePictures({}).empty());
  EXPECT_TRUE(CreationRules::UsablePictures({nullptr, without}).empty());
  EXPECT_EQ(CreationRules::UsablePictures({nullptr, with}), (std::vector<std::shared_ptr<ZEV::ImageInfo>>{with}));
  // A picture listed twice is kept twice; only null entries and those without a texture are left
  // out.
  EXPECT_EQ(CreationRules::UsablePictures({with, without, with}).size(), 2u);
}

TEST(CreationRules, ARegenerateTakesTheFirstPriceOffTheLocalBalance) {
  ZEV::PlayerSecret player;
  player.SetCurrency(ZEV::PlayerSecret::CurrencyType::gold, 100);
  ZEV::EconomyIAPConfig entry;
  entry.prices.push_back({ZEV::PlayerSecret::CurrencyType::gold, 30});
  EXPECT_TRUE(CreationRules::DeductFirstPrice(player, &entry));
  // 100 gold less the first price of 30 leaves 70.
  EXPECT_FLOAT_EQ(player.GetCurrency(ZEV::PlayerSecret::CurrencyType::gold), 70);
  ZEV::EconomyIAPConfig empty;
  // An entry without prices and a missing entry both report false, and the balance checked
  // afterwards is still 70.
  EXPECT_FALSE(CreationRules::DeductFirstPrice(player, &empty));
  EXPECT_FALSE(CreationRules::DeductFirstPrice(player, nullptr));
  EXPECT_FLOAT_EQ(player.GetCurrency(ZEV::PlayerSecret::CurrencyType::gold), 70);
}
