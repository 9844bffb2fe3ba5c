// Display text of companion replies: option lines dropped, a leading option-like line kept.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "chat/ScreenChat.h"

namespace {

// Runs raw replies through the static ConvertContent, one table row per test, with no screen
// needed. The expected texts are exact, including spaces and carriage returns.
struct Case {
  const char* name;
  const char* raw;
  const char* display;
};

class ConvertContentTest : public ::testing::TestWithParam<Case> {};

TEST_P(ConvertContentTest, GivesTheDisplayText) {
  EXPECT_EQ(ZEV::ScreenChat::ConvertContent(GetParam().raw), GetParam().display) << GetParam().name;
}

// Only a dash at the very start of a line makes it an option, and the first line is exempt. An
// option-like first line is trimmed on its own; an indented one loses only the spaces at the ends
// of the whole text.
INSTANTIATE_TEST_SUITE_P(
    Replies, ConvertContentTest,
    ::testing::Values(
        Case{"empty", "", ""},
        Case{"plain", "Hello", "Hello"},
        Case{"options dropped", "Hi there!\n-SA: Tell me more\n-HS: Show me your room", "Hi there!"},
        Case{"first line kept", "-SA: Hello\nHow are you?", "-SA: Hello\nHow are you?"},
        Case{"first line blank", "\n-SA: Hello", ""},
        Case{"indented dash is text", "Hi\n -SA: x", "Hi\n -SA: x"},
        Case{"indented first line kept once", " -SA: x\nHi", "-SA: x\nHi"},
        Case{"inner blank lines stay", "\n\nOne\n\nTwo\n\n", "One\n\nTwo"},
        Case{"white space lines are text", "One\n   \n-HS: h\nTwo", "One\n   \nTwo"},
        Case{"only options", "Hi\n-SA: a\n-SA: b\n-NS: c", "Hi"},
        Case{"first trimmed", "-SA: a  \nB", "-SA: a\nB"},
        Case{"indented first keeps its spaces inside", "  -SA: a  \nB", "-SA: a  \nB"},
        Case{"carriage returns kept inside", "A\r\n-SA: x\r\nB", "A\r\nB"}),
    [](const ::testing::TestParamInfo<Case>& info) {
      // Test names allow only letters, digits and underscores, so "first line kept" becomes
      // "first_line_kept"; names must still differ afterwards.
      std::string n = info.param.name;
      for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

}  // namespace
