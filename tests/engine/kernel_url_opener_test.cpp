// The desktop URL opener: started without a shell, and collected once it ends without a thread
// waiting on it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "support/TempDataDir.h"

namespace {

// Puts a stand-in opener first on PATH that writes its argument to a file and ends.
class UrlOpenerTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    const char* path = std::getenv("PATH");
    m_OldPath = path ? path : "";
    auto bin = dir.Path() / "bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << (dir.Path() / "opened").string()
                                    << "\"\n";
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    ::setenv("PATH", (bin.string() + ":" + m_OldPath).c_str(), 1);
  }
  void TearDown() override {
    ::setenv("PATH", m_OldPath.c_str(), 1);
    engine::Log::SetEcho(true);
  }
  // Collects until nothing is running, for at most five seconds.
  bool AllReaped() {
    for (int i = 0; i < 500; ++i) {
      if (engine::Application::ReapOpeners() == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  std::string Opened() {
    std::ifstream in(dir.Path() / "opened");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  sorrel_test::TempDataDir dir{"opener"};
  std::string m_OldPath;
};

TEST_F(UrlOpenerTest, TheLinkReachesTheOpenerAsOneArgumentAndTheOpenerIsCollected) {
  // A shell would end the command at the semicolon and the ampersand and expand $HOME.
  const std::string link = "https://example.invalid/a?b=1;id&c=$HOME";
  ASSERT_TRUE(engine::Application::OpenURL(link));
  ASSERT_TRUE(AllReaped());
  EXPECT_EQ(Opened(), link);
}

TEST_F(UrlOpenerTest, ReapingNeverWaitsForAnOpenerStillRunning) {
  std::ofstream(dir.Path() / "bin" / "xdg-open") << "#!/bin/sh\nsleep 1\n";
  ASSERT_TRUE(engine::Application::OpenURL("https://example.invalid/"));
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(engine::Application::ReapOpeners(), 1u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
  EXPECT_TRUE(AllReaped());
}

}  // namespace
