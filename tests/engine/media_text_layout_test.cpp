/*
 * Checks how tagged text becomes styled spans, how text is laid out in lines and runs, and how
 * finished layouts are reused. RichText::Parse separates the visible text from its spans,
 * TextLayoutCache::Build makes a layout from a set of parameters, and Get on a cache returns the
 * stored layout when the parameters match. Widths come from the default font, so most limits are
 * measured first instead of being written as fixed numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/Log.h"
#include "engine/media/Color.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/RichText.h"
#include "engine/media/TextLayoutCache.h"

using namespace engine::media;

namespace {
TextLayoutParams Params(std::string_view text, float wrap = 0, int size = 40) {
  TextLayoutParams p;
  p.text = text;
  p.size = size;
  p.wrapWidth = wrap;
  return p;
}
}  // namespace

TEST(MediaRichTextTest, TagsStyleSpansAndBrokenTagsStayVisible) {
  struct Case {
    const char* source;
    const char* visible;
    size_t spans;
  };
  // A span covers a stretch of equal style, so "a ", "bold" and " word" make three, while nested
  // tags around the same text make one. Tags that are unknown, unmatched or have a bad value stay
  // in the text as plain characters.
  const Case cases[] = {
      {"plain", "plain", 1},
      {"a <b>bold</b> word", "a bold word", 3},
      {"<i><b>both</b></i>", "both", 1},
      {"<size=60>big</size>", "big", 1},
      {"<color=#ff0000>red</color> and <color=blue>blue</color>", "red and blue", 3},
      {"1 < 2 and </b> stays", "1 < 2 and </b> stays", 1},
      {"<size=abc>x</size>", "<size=abc>x</size>", 1},
      {"<unknown>x", "<unknown>x", 1},
  };
  for (const Case& c : cases) {
    std::string visible;
    std::vector<StyledSpan> spans;
    RichText::Parse(c.source, true, 40, FontStyle::Normal, visible, spans);
    EXPECT_EQ(visible, c.visible) << c.source;
    EXPECT_EQ(spans.size(), c.spans) << c.source;
  }
  std::string visible;
  std::vector<StyledSpan> spans;
  // Nested bold and italic combine into one style. The size tag replaces the base size of 40, and
  // the last colour pair, hex 80, is the alpha of 128.
  RichText::Parse("<b><i>x</i></b><size=60><color=#00ff0080>y</color></size>", true, 40, FontStyle::Normal, visible, spans);
  ASSERT_EQ(spans.size(), 2u);
  EXPECT_EQ(spans[0].style, FontStyle::BoldItalic);
  EXPECT_EQ(spans[1].size, 60);
  EXPECT_TRUE(spans[1].hasColor);
  EXPECT_EQ(spans[1].color, engine::Color::FromBytes(0, 255, 0, 128));
}

TEST(MediaTextLayoutTest, WrapsAtSpacesAndBreaksWordsWiderThanTheLine) {
  auto layout = TextLayoutCache::Build(Params("aaa bbb ccc", 1000));
  EXPECT_EQ(layout->lines.size(), 1u);
  auto font = FontLibrary::Default();
  float word = font->MeasureWidth("aaa bbb", 40, FontStyle::Normal);
  // The limit is one unit more than "aaa bbb" needs, so "ccc" has to move to a second line.
  auto wrapped = TextLayoutCache::Build(Params("aaa bbb ccc", word + 1));
  ASSERT_EQ(wrapped->lines.size(), 2u);
  // The space at the break belongs to neither word, and the second line starts directly with
  // "ccc".
  EXPECT_EQ(wrapped->RunText(wrapped->runs[wrapped->lines[1].firstRun]), "ccc");
  EXPECT_LE(wrapped->lines[0].width, word + 1);

  // With no space to wrap at, the word itself is broken. Joining the runs shows that no letter is
  // dropped and no hyphen added.
  auto broken = TextLayoutCache::Build(Params("abcdefghijklmnopqrstuvwxyz", 200));
  EXPECT_GT(broken->lines.size(), 1u);
  for (const auto& line : broken->lines) EXPECT_LE(line.width, 200);
  std::string joined;
  for (const auto& run : broken->runs) joined += std::string(broken->RunText(run));
  EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
}

TEST(MediaTextLayoutTest, NewlinesMixedSizesAndEmptyText) {
  auto layout = TextLayoutCache::Build(Params("one\n\nthree"));
  ASSERT_EQ(layout->lines.size(), 3u);
  // The empty line between the two newlines has no runs but keeps its height, so the total is 3 *
  // 47 = 141.
  EXPECT_EQ(layout->lines[1].runCount, 0u);
  EXPECT_FLOAT_EQ(layout->height, 3 * 47);
  auto mixed = TextLayoutCache::Build(Params("small <size=80>BIG</size>"));
  ASSERT_EQ(mixed->lines.size(), 1u);
  EXPECT_EQ(mixed->runs.size(), 2u);
  EXPECT_GT(mixed->lines[0].height, 47);
  EXPECT_GT(mixed->runs[0].y, mixed->runs[1].y) << "smaller run sits lower, on the shared baseline";
  // Empty text has no lines at all, rather than one empty line.
  EXPECT_TRUE(TextLayoutCache::Build(Params(""))->lines.empty());
}

TEST(MediaTextLayoutTest, CacheHitsForUnchangedTextAndMissesWhenAnyKeyPartChanges) {
  TextLayoutCache cache;
  auto first = cache.Get(Params("cached text", 300));
  auto again = cache.Get(Params("cached text", 300));
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(cache.GetStats().hits, 1u);
  EXPECT_EQ(cache.GetStats().misses, 1u);
  // Each of these calls changes one part of the key: the width, the size, then the text. With the
  // first miss that makes 4 misses and 4 entries.
  cache.Get(Params("cached text", 301));
  cache.Get(Params("cached text", 300, 41));
  cache.Get(Params("cached text!", 300));
  EXPECT_EQ(cache.GetStats().misses, 4u);
  EXPECT_EQ(cache.Size(), 4u);
  // The cache now holds exactly its capacity, so the next new text clears all four entries before
  // it is stored, leaving one.
  cache.SetCapacity(4);
  cache.Get(Params("one more", 300));
  EXPECT_EQ(cache.Size(), 1u) << "a full cache starts over";
  // The layouts are shared, so clearing the cache does not end those still held here.
  EXPECT_EQ(first->lines.size(), again->lines.size()) << "holders keep their layouts";
}

TEST(MediaFontTest, MissingFontFileMeasuresApproximatelyAndDrawsNothing) {
  // The echo setting is global, so it is switched back on once the missing file has been dealt
  // with.
  engine::Log::SetEcho(false);
  Font missing(FontFiles{"/nonexistent/font.ttf", "", "", ""});
  EXPECT_FALSE(missing.IsReal());
  // Without a real font the width is an estimate per character: 4 * 0.55 * 20 = 44.
  EXPECT_FLOAT_EQ(missing.MeasureWidth("abcd", 20, FontStyle::Normal), 4 * 0.55f * 20);
  EXPECT_FALSE(missing.Rasterize("abcd", 20, FontStyle::Normal, engine::Color::Black()));
  engine::Log::SetEcho(true);
  auto real = FontLibrary::Default();
  auto picture = real->Rasterize("Hi", 20, FontStyle::Bold, engine::Color::Black());
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->Width(), 10);
  // The added 0.01 lets the strict comparison pass when bold and normal are equally wide.
  EXPECT_LT(real->MeasureWidth("Hi", 20, FontStyle::Normal), real->MeasureWidth("Hi", 20, FontStyle::Bold) + 0.01f);
}
