// What the command line decides without running anything: the window size bounds and the one
// rule for what the console shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

using ZEV::CommandLine;
using engine::LogType;

namespace {

CommandLine Parse(std::vector<std::string> args) {
  // The program name takes slot 0, as main receives it. It is inserted before the pointers are
  // gathered, because a later insert would move the strings and leave argv pointing at the wrong
  // place.
  args.insert(args.begin(), "sorrel");
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, WindowSidesRunFrom200To8192) {
  const struct {
    const char* size;
    bool ok;
  } cases[] = {{"200x200", true}, {"8192x8192", true}, {"540x960", true}, {"199x960", false},
               {"540x8193", false}, {"0x0", false},   {"-540x960", false}, {"540x", false}, {"540*960", false}};
  for (const auto& c : cases) {
    CommandLine cl = Parse({"--window", c.size});
    // The rows sit on both sides of each bound: 200 and 8192 pass, 199 and 8193 do not.
    EXPECT_EQ(cl.errors.empty(), c.ok) << c.size;
  }
  // The sides differ so that a swap of width and height would read 200 here.
  EXPECT_EQ(Parse({"--window", "8192x200"}).windowWidth, 8192);
}

// An explicit --log-level decides alone, even over --headless with the preference on (last row).
// Without it, either of those two raises Error to Log.
TEST(CommandLine, TheConsoleShowsErrorsOnlyInAWindowUnlessAskedForMore) {
  const struct {
    std::vector<std::string> args;
    bool preference;
    LogType shows;
  } cases[] = {
      {{}, false, LogType::Error},
      {{}, true, LogType::Log},
      {{"--headless"}, false, LogType::Log},
      {{"--log-level", "warning"}, false, LogType::Warning},
      {{"--log-level", "info"}, false, LogType::Log},
      {{"--headless", "--log-level", "error"}, true, LogType::Error},
  };
  for (const auto& c : cases) {
    CommandLine cl = Parse(c.args);
    ASSERT_TRUE(cl.errors.empty());
    EXPECT_EQ(cl.ConsoleLevel(c.preference), c.shows) << ::testing::PrintToString(c.args) << " " << c.preference;
  }
}

}  // namespace
