// Any Unicode text lays out whole: glyphs the default family lacks come from its fallbacks (CJK,
// then colour emoji), a glyph no family has stays with the default family and shows its box.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/media/Texture.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/kernel/App.h"

using namespace engine::media;

namespace {

// A wrap width of 0 lays the text out without wrapping.
TextLayoutParams Params(std::string_view text, float wrap = 0) {
  TextLayoutParams p;
  p.text = text;
  p.size = 40;
  p.wrapWidth = wrap;
  return p;
}

// Puts the runs' texts together in layout order. If the result equals the source, no byte was
// lost, repeated or moved.
std::string Joined(const TextLayout& layout) {
  std::string out;
  for (const TextRun& run : layout.runs) out += std::string(layout.RunText(run));
  return out;
}

// Pixels with any ink, and those whose channels differ (coloured, not grey).
struct Ink {
  int inked = 0;
  int coloured = 0;
};
// Fully transparent pixels are skipped, so coloured counts a subset of inked. White, grey and
// black have equal channels and never count as coloured.
Ink InkOf(const Texture& t) {
  Ink ink;
  for (int y = 0; y < t.Height(); ++y)
    for (int x = 0; x < t.Width(); ++x) {
      const engine::Color c = t.GetPixel(x, y);
      if (c.A8() == 0) continue;
      ++ink.inked;
      if (c.R8() != c.G8() || c.G8() != c.B8()) ++ink.coloured;
    }
  return ink;
}

class FontFallbackTest : public ::testing::Test {
protected:
  // A skip in SetUp also skips the test body. The tests index the first two fallbacks directly, so
  // they must not run with fewer.
  void SetUp() override {
    font = FontLibrary::Default();
    if (!font->IsReal() || font->Fallbacks().size() < 2) GTEST_SKIP() << "needs the Debian font packages";
  }
  std::shared_ptr<Font> font;
};

}  // namespace

TEST_F(FontFallbackTest, EachRunTakesTheFamilyThatHasItsGlyphs) {
  struct Case {
    const char* label;
    const char* text;
    int family;  // 0 the default, 1 the CJK fallback, 2 the emoji fallback
  };
  const Case cases[] = {
      {"latin", "Hello", 0},
      {"accents", "caf\xC3\xA9", 0},
      {"cjk", "\xE4\xBD\xA0\xE5\xA5\xBD", 1},                 // ni hao
      {"emoji missing from the default", "\xF0\x9F\xA5\xB0", 2},  // smiling face with hearts
      {"no family has it", "\xEE\x80\x80", 0},                 // a private-use code point
  };
  // The order matches Case::family, which is used as the index.
  Font* families[] = {font.get(), font->Fallbacks()[0].get(), font->Fallbacks()[1].get()};
  for (const Case& c : cases) {
    auto layout = TextLayoutCache::Build(Params(c.text));
    // All the glyphs of a case come from one family, so there is no place to cut and exactly one
    // run results.
    ASSERT_EQ(layout->runs.size(), 1u) << c.label;
    EXPECT_EQ(layout->runs[0].font, families[c.family]) << c.label;
    EXPECT_EQ(Joined(*layout), c.text) << c.label;
    EXPECT_GT(layout->width, 0) << c.label;
    auto picture = layout->runs[0].font->Rasterize(layout->RunText(layout->runs[0]), 40, FontStyle::Normal,
                                                  engine::Color::White());
    ASSERT_TRUE(picture) << c.label;
    EXPECT_GT(InkOf(*picture).inked, 50) << c.label << ": something visible is drawn (a box at worst)";
  }
}

TEST_F(FontFallbackTest, MixedTextIsCutAtFamilyChangesAndMeasuresTheSameRuns) {
  const std::string text = "Hi \xE4\xBD\xA0\xE5\xA5\xBD\xF0\x9F\xA5\xB0!";
  auto layout = TextLayoutCache::Build(Params(text));
  ASSERT_EQ(layout->lines.size(), 1u);
  // The family changes three times, from default to CJK to emoji and back to default, which makes
  // four runs.
  ASSERT_EQ(layout->runs.size(), 4u);  // "Hi ", the ideographs, the emoji, "!"
  EXPECT_EQ(Joined(*layout), text);
  float sum = 0;
  for (const TextRun& run : layout->runs) {
    // Each run has to start exactly where the widths before it end, without gap or overlap.
    EXPECT_FLOAT_EQ(run.x, sum);
    sum += run.width;
  }
  EXPECT_NEAR(layout->width, sum, 0.01f);
  EXPECT_FLOAT_EQ(layout->lines[0].height, font->LineHeight(40)) << "the emoji is scaled to the text's line";
}

TEST_F(FontFallbackTest, IdeographsWrapBetweenCharactersWithNothingLost) {
  std::string text;
  // One ideograph repeated without spaces, so the text can only wrap between characters.
  for (int i = 0; i < 12; ++i) text += "\xE4\xBD\xA0";
  auto unwrapped = TextLayoutCache::Build(Params(text));
  // The full width holds 12 characters, so a line has room for 12 / 2.5 = 4.8 of them. Four fit,
  // which gives three lines.
  auto wrapped = TextLayoutCache::Build(Params(text, unwrapped->width / 2.5f));
  EXPECT_GE(wrapped->lines.size(), 3u);
  EXPECT_EQ(Joined(*wrapped), text);
  // The extra 0.01 absorbs float rounding in the summed widths.
  for (const TextLine& line : wrapped->lines) EXPECT_LE(line.width, unwrapped->width / 2.5f + 0.01f);
}

TEST_F(FontFallbackTest, ColourEmojiAreScaledToTheSizeAndDrawnUntinted) {
  Font* emoji = font->Fallbacks()[1].get();
  EXPECT_TRUE(emoji->IsFixedSize());
  EXPECT_TRUE(emoji->HasOwnColours());
  EXPECT_FALSE(font->HasOwnColours());
  auto small = emoji->Rasterize("\xF0\x9F\xA5\xB0", 20, FontStyle::Normal, engine::Color::White());
  auto large = emoji->Rasterize("\xF0\x9F\xA5\xB0", 40, FontStyle::Normal, engine::Color::White());
  ASSERT_TRUE(small && large);
  // The emoji font has a fixed size, so its picture must be scaled until it agrees with the height
  // and width the layout reckons with.
  EXPECT_NEAR(large->Height(), emoji->LineHeight(40), 1);
  EXPECT_NEAR(large->Width(), emoji->MeasureWidth("\xF0\x9F\xA5\xB0", 40, FontStyle::Normal), 1);
  // Doubling the size from 20 to 40 doubles the width. Rounding each picture to whole pixels can
  // shift the comparison, hence the tolerance of 2.
  EXPECT_NEAR(small->Width() * 2, large->Width(), 2);
  EXPECT_GT(InkOf(*large).coloured, 100);

  // A black text colour does not darken the emoji.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::App app;
  // The video driver variable has to be set before SDL starts its video part. The 0 passed to
  // setenv keeps a value the environment already has.
  auto renderer = engine::SdlRenderer::CreateOffscreen(app, 80, 80);
  ASSERT_TRUE(renderer);
  renderer->BeginFrame(engine::Color::White());
  engine::ui::DrawList list;
  engine::ui::DrawItem item;
  item.kind = engine::ui::DrawKind::Text;
  item.rect = {0, 0, 80, 80};
  item.color = engine::Color::Black();
  // The item draws one run from the list's shared run array, so that run must be in the list
  // before Draw.
  item.runCount = 1;
  list.items.push_back(item);
  list.runs.push_back({"\xF0\x9F\xA5\xB0", emoji, 10, 10, 40, 50, FontStyle::Normal, engine::Color::Black()});
  engine::CanvasDrawer drawer;
  drawer.Draw(list, *renderer);
  auto frame = renderer->ReadPixels();
  ASSERT_TRUE(frame);
  // Black text on a white ground would give only greys, so coloured pixels can come only from the
  // emoji's own colours.
  EXPECT_GT(InkOf(*frame).coloured, 100);
}
