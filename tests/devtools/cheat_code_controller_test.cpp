// The game's developer commands: what "Set Level" takes as a level.
#include <gtest/gtest.h>

#include <string>

#include "devtools/CheatCodeController.h"

TEST(SetLevelText, OnlyAWholeIntegerChangesTheLevel) {
  struct Case {
    const char* text;
    bool ok;
    int32_t level;
  };
  const Case cases[] = {{"5", true, 5}, {"-3", true, -3}, {"", false, 7}, {"5a", false, 7},
                        {" 5", false, 7}, {"2.5", false, 7}, {"99999999999", false, 7}};
  for (const auto& c : cases) {
    int32_t level = 7;
    EXPECT_EQ(ZEV::CheatCodeController::ParseLevel(c.text, level), c.ok) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
  }
}
