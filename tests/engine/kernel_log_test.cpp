// The log masks every registered secret by value, in every line, whatever words surround it.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/kernel/Log.h"

namespace {

// Collects the lines as subscribers receive them, after masking. The list of secrets is shared by
// the process, so it is cleared before and after each test to keep one test's secrets out of
// another.
class LogSecrets : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Log::ClearSecrets();
    id = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(id);
    engine::Log::ClearSecrets();
    engine::Log::SetEcho(true);
  }
  int id = 0;
  std::vector<std::string> lines;
};

TEST_F(LogSecrets, ARegisteredSecretNeverReachesALine) {
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.payload.sig";
  engine::Log::AddSecret(token);
  engine::Log::AddSecret("short");  // too short to mask safely: ignored
  struct Case {
    std::string line, shown;
  } cases[] = {
      {"login ok " + token, "login ok ********"},
      {"[" + token + "][" + token + "]", "[********][********]"},
      {"nothing secret here, short words stay", "nothing secret here, short words stay"},
      {"ab" + token + "cd", "ab********cd"},
  };
  // The cases cover a secret at the end of a line, twice in one line, and joined to other letters
  // with no word boundary.
  for (const Case& c : cases) engine::Log::Warning(c.line);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].shown);
}

TEST_F(LogSecrets, ASecretInsideAnotherIsMaskedWhole) {
  // The shorter secret is registered first and is part of the longer one. Masking in that order
  // would leave "xx********yy" and reveal the ends.
  engine::Log::AddSecret("abcdefgh");
  engine::Log::AddSecret("xxabcdefghyy");
  EXPECT_EQ(engine::Log::Masked("key xxabcdefghyy and abcdefgh"), "key ******** and ********");
}

TEST_F(LogSecrets, LinesFromOtherThreadsAreMaskedToo) {
  engine::Log::AddSecret("worker-side-secret");
  // Joined before DrainPending, so the line has been logged by the time pending ones are delivered
  // here.
  std::thread([] { engine::Log::Error("failed with worker-side-secret"); }).join();
  engine::Log::DrainPending();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "failed with ********");
}

}  // namespace
