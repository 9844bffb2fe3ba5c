/*
 * Checks that a script is parsed in full before it runs, that a run ends at its first failing
 * step, and that command line options reach their fields. Parse turns text into steps that
 * remember their source line, and ScriptRunner plays them against a live App, writing failures to
 * the stream it was given. The command line cases need no App.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Time.h"
#include "engine/ui/UiSystem.h"

using namespace ZEV;

TEST(ScriptRunner, ParsesEveryStepAndRejectsTyposBeforeRunning) {
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ScriptRunner::Parse("# start\n\nwait 3 frames\nclick Root/Btn\ntype Root/Field hello there\n"
                                  "expect-text Root/Label Hi  you\nhold Root/Btn 0.5\nscroll Root/List -2\n"
                                  "screenshot out.png\nquit\n",
                                  steps, error))
      << error;
  // Ten lines give eight steps: the comment and the blank line produce none.
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[0].verb, "wait");
  EXPECT_EQ(steps[2].args, (std::vector<std::string>{"Root/Field", "hello there"}));
  EXPECT_EQ(steps[3].args[1], "Hi  you");
  EXPECT_EQ(steps[3].line, 6);

  struct Bad {
    const char* script;
    const char* error;
  } cases[] = {
      {"jump Root", "line 1: unknown step 'jump'"},
      {"click", "line 1: 'click' needs more arguments"},
      {"wait 3 hours", "line 1: wait takes N frames or N seconds"},
      {"quit now", "line 1: unexpected 'now'"},
  };
  for (const auto& c : cases) {
    // The vector is shared by the rows, so steps from an earlier parse are dropped first.
    steps.clear();
    EXPECT_FALSE(ScriptRunner::Parse(c.script, steps, error)) << c.script;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScriptRunner, StopsAtTheFirstFailingStepWithAClearMessage) {
  engine::App app;
  engine::ui::UiSystem ui(app);
  app.Step(ScriptRunner::FRAME);
  std::ostringstream out;
  ScriptRunner runner(app, nullptr, out);
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ScriptRunner::Parse("wait 0.5 seconds\nexpect-shown Nowhere/Button\nquit\n", steps, error));
  int64_t before = engine::Time::frameCount();
  ScriptResult r = runner.Run(steps);
  EXPECT_FALSE(r.ok);
  // Half a second takes 30 frames of ScriptRunner::FRAME, and the failing step adds none.
  EXPECT_EQ(engine::Time::frameCount() - before, 30);
  EXPECT_NE(out.str().find("FAILED line 2: no node at Nowhere/Button"), std::string::npos) << out.str();
}

TEST(CommandLine, ReadsTheDocumentedOptions) {
  const char* argv[] = {"sorrel", "--headless", "--frames", "5", "--window", "360x640", "--server", "LOCAL"};
  CommandLine cl = CommandLine::Parse(8, argv);
  EXPECT_TRUE(cl.errors.empty());
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(cl.frames, 5);
  EXPECT_EQ(cl.windowWidth, 360);
  EXPECT_EQ(cl.server, "LOCAL");
  const char* bad[] = {"sorrel", "--frames", "many", "--window", "0x1", "--what"};
  // Parsing goes on after an error and reports one for each bad option: "many" is no number, 0x1
  // is below 200, and --what is unknown.
  EXPECT_EQ(CommandLine::Parse(6, bad).errors.size(), 3u);
}

TEST(CommandLine, FromNotificationTakesAStoredId) {
  struct Case {
    const char* value;
    int id;
    bool ok;
  };
  for (auto c : {Case{"7", 7, true}, Case{"0", 0, true}, Case{"-1", -1, false}, Case{"seven", -1, false},
                 Case{"7x", -1, false}}) {
    const char* argv[] = {"sorrel", "--from-notification", c.value};
    CommandLine cl = CommandLine::Parse(3, argv);
    EXPECT_EQ(cl.errors.empty(), c.ok) << c.value;
    if (c.ok) {
      EXPECT_EQ(cl.fromNotification, c.id) << c.value;
    }
  }
  const char* none[] = {"sorrel"};
  // Without the option the id is -1, which cannot be mistaken for the valid id 0.
  EXPECT_EQ(CommandLine::Parse(1, none).fromNotification, -1);
}
