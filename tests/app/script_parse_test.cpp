// The script syntax a reader meets in the README: comments after a step, quoted paths and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ScriptRunner.h"

using ZEV::ScriptRunner;
using ZEV::ScriptStep;

namespace {

TEST(ScriptParse, CommentsAndQuotes) {
  // The last argument of expect-text and type is the rest of the line as one text: inner spaces
  // stay, so "Hi  you" keeps both, while the space before a trailing comment is dropped.
  const struct {
    const char* line;
    std::vector<std::string> args;  // of the one step
  } cases[] = {
      {"click Root/Btn   # press it", {"Root/Btn"}},
      {"click Root/Btn#1", {"Root/Btn#1"}},  // a '#' inside a word is part of it
      {"click \"UI/GF 2/GFCard1\"", {"UI/GF 2/GFCard1"}},
      {"click \"UI/GF 2/GFCard1\"  # a name with a space", {"UI/GF 2/GFCard1"}},
      {"expect-text Root/Label Hi  you # then a comment", {"Root/Label", "Hi  you"}},
      {"expect-text Root/Label \"  # not a comment  \"", {"Root/Label", "  # not a comment  "}},
      {"type \"Root/My Field\" hello there", {"Root/My Field", "hello there"}},
      {"hold \"Root/A B\" 0.5", {"Root/A B", "0.5"}},
      {"   # a whole-line comment, indented\nquit", {}},
  };
  for (const auto& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(ScriptRunner::Parse(c.line, steps, error)) << c.line << ": " << error;
    // Exactly one step also covers the last row, where two lines yield only quit. It must hold
    // before steps[0] is read.
    ASSERT_EQ(steps.size(), 1u) << c.line;
    EXPECT_EQ(steps[0].args, c.args) << c.line;
  }
}

TEST(ScriptParse, BadQuotesAreReportedWithTheirLine) {
  const struct {
    const char* script;
    const char* error;
  } cases[] = {
      {"wait 1 frames\nclick \"UI/GF 2", "line 2: unclosed quote"},
      {"expect-text Root/Label \"Shop\" extra", "line 1: unexpected 'extra'"},
      {"quit \"now\"", "line 1: unexpected '\"now\"'"},
  };
  for (const auto& c : cases) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(ScriptRunner::Parse(c.script, steps, error)) << c.script;
    // The whole message is compared, so rewording it breaks this test.
    EXPECT_EQ(error, c.error) << c.script;
  }
}

}  // namespace
