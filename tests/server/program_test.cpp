// sorrel-server as a program: --help and bad options answer like the game's, and the default
// database lives in the game's data folder, never in the folder the server was started from.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// The path is looked up on the first call and kept in a static, so both tests share one lookup. An
// empty result stops the first test before anything is started.
const std::string& Program() {
  static const std::string s_Path = sorrel_test::BuiltProgram("sorrel-server");
  return s_Path;
}

TEST(ServerProgram, HelpAndBadOptions) {
  ASSERT_FALSE(Program().empty());
  // An empty err goes with status 0 only, where the usage text must be on stdout. A bad option
  // exits with 2 and needs both its message and the usage text on stderr.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{"--help"}, 0, ""},
      {{"--bogus"}, 2, "sorrel-server: unknown option --bogus"},
      {{"--port", "70000"}, 2, "--port needs a number from 0 to 65535"},
      {{"--db"}, 2, "--db needs a value"},
  };
  for (const auto& c : cases) {
    auto r = sorrel_test::RunChild(Program(), c.args, {}, 20);
    EXPECT_EQ(r.status, c.status) << ::testing::PrintToString(c.args) << r.err;
    if (c.status == 0) {
      EXPECT_NE(r.out.find("usage: sorrel-server"), std::string::npos) << r.out;
    } else {
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("usage: sorrel-server"), std::string::npos) << r.err;
    }
  }
}

TEST(ServerProgram, TheDefaultDatabaseIsServerDbInTheDataFolder) {
  // The process id keeps two test runs at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("sorrel-serverdb-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "cwd");
  // The working directory belongs to the whole process, so it is put back right after the child
  // ends and before any check.
  const fs::path here = fs::current_path();
  fs::current_path(root / "cwd");  // the child starts here
  // Port 0 lets the system choose a free port, so the output check ends at the colon before the
  // number.
  auto r = sorrel_test::RunChild(Program(), {"--port", "0"}, {{"XDG_DATA_HOME", (root / "data").string()}}, 30,
                                 "listening on");
  fs::current_path(here);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("sorrel-server listening on http://127.0.0.1:"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(root / "data" / "sorrel" / "server.db"));
  EXPECT_TRUE(fs::is_empty(root / "cwd"));
  fs::remove_all(root);
}

}  // namespace
