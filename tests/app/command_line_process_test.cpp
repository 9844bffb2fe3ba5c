// The sorrel executable's answers to what a new user types: bad options exit 2 with a message,
// --help exits 0, a data folder that cannot be used exits 3 with its reason, and a window run
// with no display says so instead of running unseen.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DevBuild.h"
#include "support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using sorrel_test::EnvChanges;

struct EdgeCase {
  const char* label;
  std::vector<std::string> args;
  int status;
  const char* message;  // expected in standard error ("" : in standard output)
};

class CommandLineEdges : public ::testing::TestWithParam<EdgeCase> {
protected:
  sorrel_test::TempDataDir dir{"cli"};
};

TEST_P(CommandLineEdges, ExitWithTheirStatusAndMessage) {
  if (std::string_view(GetParam().label) == "UnknownTestScene") {
    SORREL_DEV_BUILD_ONLY();  // release builds have no --test-scene at all
  }
  const std::string sorrel = sorrel_test::BuiltProgram("sorrel");
  ASSERT_FALSE(sorrel.empty());
  std::vector<std::string> args = GetParam().args;
  for (auto& a : args)
    if (a == "DIR") a = dir.Path().string();
  auto r = sorrel_test::RunChild(sorrel, args, {{"SDL_VIDEODRIVER", "dummy"}});
  EXPECT_EQ(r.status, GetParam().status) << r.err;
  if (*GetParam().message)
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
  else
    EXPECT_NE(r.out.find("usage: sorrel"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineEdges,
    ::testing::Values(
        EdgeCase{"Help", {"--help"}, 0, ""},
        EdgeCase{"UnknownOption", {"--bogus"}, 2, "unknown option --bogus"},
        EdgeCase{"HugeWindow", {"--window", "100000x100000"}, 2, "each side 200 to 8192"},
        EdgeCase{"TinyWindow", {"--window", "199x960"}, 2, "each side 200 to 8192"},
        EdgeCase{"ShotIntoNoFolder", {"--headless", "--screenshot", "DIR/missing/out.png"}, 2, "no folder"},
        EdgeCase{"ShotNotPng", {"--headless", "--screenshot", "DIR/out.jpg"}, 2, "ending in .png"},
        EdgeCase{"UnknownServer", {"--server", "STAGING"}, 2, "(PRODUCT, LOCAL, TEST, PRE-LIVE)"},
        EdgeCase{"MalformedUrl", {"--server", "http//127.0.0.1:3000"}, 2, "or an http(s):// address"},
        EdgeCase{"UnknownLogLevel", {"--log-level", "loud"}, 2, "error, warning or info"},
        EdgeCase{"MissingValue", {"--data-dir"}, 2, "--data-dir needs a value"},
        EdgeCase{"UnknownTestScene", {"--test-scene", "shop"}, 2, "--test-scene takes messages or completions"}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.label); });

struct FolderCase {
  const char* label;
  std::function<fs::path(const fs::path&)> make;  // the unusable data folder, made in a temp dir
  const char* reason;
};

class UnusableDataFolders : public ::testing::TestWithParam<FolderCase> {
protected:
  sorrel_test::TempDataDir dir{"unusable"};
};

TEST_P(UnusableDataFolders, StopAtOnceNamingTheFolderAndWhy) {
  const fs::path folder = GetParam().make(dir.Path());
  for (const char* mode : {"--headless", "--frames"}) {  // headless, and a window run
    std::vector<std::string> args{"--data-dir", folder.string()};
    if (std::string(mode) == "--headless") args.push_back(mode);
    else args.insert(args.end(), {"--frames", "1"});
    auto r = sorrel_test::RunChild(sorrel_test::BuiltProgram("sorrel"), args, {{"SDL_VIDEODRIVER", "dummy"}});
    EXPECT_EQ(r.status, 3) << mode << ": " << r.err;
    EXPECT_NE(r.err.find("Sorrel cannot use its data folder " + folder.string() + ": " + GetParam().reason),
              std::string::npos)
        << r.err;
  }
  std::error_code ec;
  if (folder.string().starts_with(dir.Path().string())) fs::permissions(folder, fs::perms::owner_all, ec);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusableDataFolders,
    ::testing::Values(FolderCase{"AFile",
                                 [](const fs::path& d) {
                                   std::ofstream(d / "file") << "x";
                                   return d / "file";
                                 },
                                 "it is not a folder"},
                      FolderCase{"UnderAFile",
                                 [](const fs::path& d) {
                                   std::ofstream(d / "file") << "x";
                                   return d / "file" / "sorrel";
                                 },
                                 "Not a directory"},
                      // Permissions do not stop root; /proc refuses new folders to everyone.
                      FolderCase{"ReadOnly",
                                 [](const fs::path& d) {
                                   if (geteuid() == 0) return fs::path("/proc/sorrel-data");
                                   fs::create_directories(d / "ro");
                                   fs::permissions(d / "ro", fs::perms::owner_read | fs::perms::owner_exec);
                                   return d / "ro";
                                 },
                                 ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.label); });

TEST(NoDisplay, AWindowRunThatWouldBeUnseenExits2WithTheHint) {
  sorrel_test::TempDataDir dir{"nodisplay"};
  const fs::path runtime = dir.Path() / "runtime";  // no display server's socket in it
  fs::create_directories(runtime);
  EnvChanges noDisplay{{"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"SDL_VIDEODRIVER", std::nullopt},
                       {"XDG_RUNTIME_DIR", runtime.string()}};
  // The display libraries SDL tries and unloads on the way keep a few allocations of their own;
  // a sanitized run checks this child for everything but those leaks.
  if (const char* asan = std::getenv("ASAN_OPTIONS")) noDisplay["ASAN_OPTIONS"] = std::string(asan) + ":detect_leaks=0";
  auto r = sorrel_test::RunChild(sorrel_test::BuiltProgram("sorrel"), {"--data-dir", (dir.Path() / "data").string()},
                                 noDisplay, 30);
  EXPECT_FALSE(r.timedOut);
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("sorrel: no window could be opened (no display?); try --headless"), std::string::npos) << r.err;
}

}  // namespace
