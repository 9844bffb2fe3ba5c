// Rich-text tag nesting and the localization pass-through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LocalizationWrapper.h"
#include "core/RichTextExtensions.h"
#include "core_fixture.h"

namespace core_test {
namespace {

using ZEV::StringFormatter::FormattedStringBuilder;
using ZEV::StringFormatter::RichTextExtensions;

TEST(RichTextTest, TagsNestFirstOutermost) {
  struct Row {
    std::string got;
    std::string want;
  };
  // The inner call runs first and its tag ends up outermost: Red(Bold(x)) adds b, then color=red,
  // so b encloses the colour. An empty colour and a negative size are written out as given, with
  // no check or default.
  const Row rows[] = {
      {FormattedStringBuilder("plain").ToString(), "plain"},
      {RichTextExtensions::Red(RichTextExtensions::Bold("x")), "<b><color=red>x</color></b>"},
      {RichTextExtensions::Italic(RichTextExtensions::Size("t", 40)), "<size=40><i>t</i></size>"},
      {RichTextExtensions::Color("c", ""), "<color=>c</color>"},
      {RichTextExtensions::DarkBlue("d"), "<color=darkblue>d</color>"},
      {RichTextExtensions::Size("n", -3), "<size=-3>n</size>"},
  };
  for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
}

TEST(RichTextTest, ApplyLeavesTheBuilderUnchanged) {
  FormattedStringBuilder builder("own");
  // The helpers add their tag to the builder they receive and return that same object, so the
  // Green call below takes effect although its result is dropped.
  FormattedStringBuilder& same = RichTextExtensions::Bold(builder);
  EXPECT_EQ(&same, &builder);
  RichTextExtensions::Green(builder);
  // Apply() wraps another text in the collected tags without storing it; the builder's own text is
  // still there for ToString().
  EXPECT_EQ(builder.Apply("a"), "<b><color=green>a</color></b>");
  EXPECT_EQ(builder.Apply("b"), "<b><color=green>b</color></b>");
  EXPECT_EQ(builder.ToString(), "<b><color=green>own</color></b>");
  std::string asText = builder;
  EXPECT_EQ(asText, builder.ToString());
}

class Label : public ZEV::ITextLabel {
public:
  void SetText(const std::string& t) override { text = t; }
  std::string text;
};

TEST(LocalizationTest, FragmentsJoinPrefixTermSuffixAndOneEntryPerLabel) {
  // The list is static and shared by the whole process, so it is emptied first to make the counts
  // below exact.
  ZEV::LocalizationWrapper::listTextTransInfo.clear();
  Label label;
  // The suffix comes before the prefix in the argument list: Term, -S, P- gives P-Term-S.
  ZEV::LocalizationWrapper::Translation(&label, "Term", "-S", "P-");
  EXPECT_EQ(label.text, "P-Term-S");
  // A second call for the same label replaces its text and leaves the list at one entry.
  ZEV::LocalizationWrapper::Translation(&label, "Other", "", ">");
  EXPECT_EQ(label.text, ">Other");
  EXPECT_EQ(ZEV::LocalizationWrapper::listTextTransInfo.size(), 1u);

  Label second;
  ZEV::LocalizationWrapper::Translation(&second, {{"a", false}, {"b", true}});
  EXPECT_EQ(second.text, "ab");
  EXPECT_EQ(ZEV::LocalizationWrapper::listTextTransInfo.size(), 2u);
  EXPECT_EQ(ZEV::LocalizationWrapper::GetTranslation("hello"), "hello");
  EXPECT_FALSE(ZEV::LocalizationWrapper::CurrentLanguage().empty());
  ZEV::LocalizationWrapper::listTextTransInfo.clear();
}

}  // namespace
}  // namespace core_test
