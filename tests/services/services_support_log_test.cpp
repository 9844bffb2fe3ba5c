// The support log file and the support e-mail.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/SaveLog.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Node.h"
#include "engine/platform/FakeMailComposer.h"
#include "services/ServiceData.h"
#include "services/ServicesConfig.h"
#include "services/ServicesController.h"
#include "services/SupportLogFile.h"
#include "services_fixture.h"
#include "support/LogCapture.h"

using namespace ZEV;

namespace {

// Made for these tests only; the support team's key is a setting and lives nowhere in the tree.
const std::string KEY = "test-key-0123456789abcdefghijklm";

// One named part of the support log; the content is kept as it stands in the file, enciphered or
// clear.
struct Section {
  std::string name;
  std::string content;
};

// "IDFA:..." then "Name:\ncontent" per "\n\n"-separated part (no raw line feed inside a part).
std::vector<Section> Sections(const std::string& text) {
  std::vector<Section> out;
  size_t start = 0;
  // The test is <= so that a last part of zero length is still visited; the loop normally leaves
  // through the break at the last separator.
  while (start <= text.size()) {
    size_t end = text.find("\n\n", start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (out.empty()) {
      // The first part has its value on the same line as its name, so it is cut after the first
      // colon: "IDFA:ad-id-1" gives "ad-id-1".
      out.push_back({"IDFA", part.substr(part.find(':') + 1)});
    } else {
      // Later parts must hold a colon followed by a line feed. "Log:\n[]" gives the name "Log" and
      // the content "[]".
      size_t colon = part.find(":\n");
      out.push_back({part.substr(0, colon), part.substr(colon + 2)});
    }
    if (end == std::string::npos) break;
    start = end + 2;
  }
  return out;
}

// Undoes one enciphered section: a leading '2', then Base64 of AES-256 ECB output. That output
// comes in 16-byte blocks, so another length is refused before deciphering. A section of another
// form gives nullopt, which the tests treat as a failure.
std::optional<std::string> Decipher(const std::string& section) {
  if (section.empty() || section[0] != '2') return std::nullopt;
  auto raw = engine::Crypto::Base64Decode(section.substr(1));
  if (!raw || raw->size() % 16 != 0) return std::nullopt;
  return engine::Crypto::DecryptAes256Ecb(KEY, *raw);
}

// Sets up a hub in a small scene, a fake mail composer and a player record with one companion. The
// token and the name "Mira" are chosen so that a plain text search of the file shows whether they
// leaked.
class SupportLogTest : public services_test::ServicesFixture {
protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The log is shared by the whole process, so capture stops and old lines go; otherwise entries
    // from earlier tests could end up in the file.
    SaveLog::StopCapture();
    SaveLog::GetLog().clear();
    engine::Application::SetName("Sorrel");
    mail = std::make_shared<engine::FakeMailComposer>();
    engine::PlatformSdks::SetMailComposer(mail);
    app = std::make_unique<engine::App>();
    hub = app->GetScene().CreateRoot("Bus")->AddChild("Services")->AddComponent<ServicesController>();
    hub->config->emailSupport = "support@sorrel.invalid";
    hub->config->supportLogKey = KEY;
    player = Pool::GetShared<PlayerSecret>();
    player->accessToken = "tok-never-leaves";
    auto gf = std::make_shared<GirlFriend>();
    gf->id = 7;
    gf->firstName = "Mira";
    player->listGirlFriend.push_back(gf);
    SaveLog::AddLog(Logs{"a line of the run", "", engine::LogType::Log, "03/05/2024 10:00:00"});
  }
  void TearDown() override {
    // Destroying the app ends the scene that owns the hub, so hub must not be used after this. It
    // happens before the base fixture takes down what the scene may still use.
    app.reset();
    SaveLog::GetLog().clear();
    ServicesFixture::TearDown();
  }
  // A missing file reads as an empty string, so a test that must tell the two apart asks
  // Files::Exists instead.
  std::string File() const { return engine::Files::ReadAll(dir.Path() / "log.txt").value_or(""); }

  std::shared_ptr<engine::FakeMailComposer> mail;
  std::unique_ptr<engine::App> app;
  // Not owned: the component belongs to the scene inside app.
  ServicesController* hub = nullptr;
  std::shared_ptr<PlayerSecret> player;
};

TEST_F(SupportLogTest, WithoutExtrasTheFileHasFourSectionsWithTheRecordsEnciphered) {
  auto id = std::make_shared<engine::FakeAdvertisingId>();
  id->answer.id = "ad-id-1";
  engine::PlatformSdks::SetAdvertisingId(id);
  hub->BehaviourAwake();  // reads the advertising id
  ASSERT_TRUE(hub->SaveLogToFile());
  const std::string text = File();
  // rfind with position 0 can match only at the start, so this is a "starts with" check.
  EXPECT_EQ(text.rfind("IDFA:ad-id-1\n\nLog:\n", 0), 0u);
  auto sections = Sections(text);
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_EQ(sections[1].name, "Log");
  EXPECT_EQ(sections[2].name, "PlayerData");
  EXPECT_EQ(sections[3].name, "ServiceData");
  // The log section is plain JSON, unlike the two records after it.
  auto log = engine::Json::Parse(sections[1].content);
  ASSERT_TRUE(log && log->is_array());
  bool found = false;
  for (const auto& entry : *log) found = found || entry["condition"] == "a line of the run";
  EXPECT_TRUE(found);

  auto playerJson = Decipher(sections[2].content);
  ASSERT_TRUE(playerJson);
  auto record = engine::Json::Parse(*playerJson);
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["accessToken"], "") << "the copy has no token";
  EXPECT_EQ((*record)["listGirlFriend"][0]["firstName"], "Mira");
  // Blanking the token must be done on a copy, since the running game still needs the one in the
  // live record.
  EXPECT_EQ(player->accessToken, "tok-never-leaves") << "the live record is untouched";
  EXPECT_EQ(text.find("tok-never-leaves"), std::string::npos);
  EXPECT_EQ(text.find("Mira"), std::string::npos) << "no record in clear";
  auto service = Decipher(sections[3].content);
  ASSERT_TRUE(service);
  EXPECT_EQ(*service, engine::Json::ToJson(*Pool::Get<ServiceData>()));
}

TEST_F(SupportLogTest, ExtrasFollowInOrderBlankOnesLeftOutAndEachIsLogged) {
  sorrel_test::LogCapture lines;
  // Four fixed sections plus the two extras with real content make six; an extra of only spaces,
  // tabs and line feeds counts as blank.
  ASSERT_TRUE(hub->SaveLogToFile({{"Image Data", "{\"id\":3}"}, {"Empty", "  \n\t"}, {"Device Info", "{\"os\":\"Linux\"}"},
                                  {"Nothing", ""}}));
  auto sections = Sections(File());
  ASSERT_EQ(sections.size(), 6u);
  EXPECT_EQ(sections[4].name, "Image Data");
  // The optional is compared directly with the text, so a section that can't be deciphered fails
  // here too.
  EXPECT_EQ(Decipher(sections[4].content), "{\"id\":3}");
  EXPECT_EQ(sections[5].name, "Device Info");
  EXPECT_EQ(Decipher(sections[5].content), "{\"os\":\"Linux\"}");
  EXPECT_TRUE(lines.Contains("serviceDataEncrypt:\n2"));
  EXPECT_TRUE(lines.Contains("playerDataEncrypt:\n2"));
  EXPECT_TRUE(lines.Contains("Image Data Encrypt:\n" + sections[4].content));
  EXPECT_FALSE(lines.Contains("Empty Encrypt"));
}

TEST_F(SupportLogTest, TheSameTextGivesTheSameFileAndASecondCallReplacesIt) {
  ASSERT_TRUE(hub->SaveLogToFile({{"Device Info", "same"}}));
  const std::string first = File();
  ASSERT_TRUE(hub->SaveLogToFile({{"Device Info", "same"}}));
  EXPECT_EQ(File(), first) << "ECB without a random vector, and the file is replaced, not appended to";
  EXPECT_EQ(SupportLogFile::Encrypt(KEY, "x"), SupportLogFile::Encrypt(KEY, "x"));
}

TEST_F(SupportLogTest, WithoutAValidKeyEverySectionHoldsTheMarkerAndNothingIsInClear) {
  // The third key is 32 bytes long but ends in a byte outside ASCII, so length alone does not make
  // a key valid. The others are empty, too short and one byte too long.
  for (std::string key : {std::string(), std::string("short"), std::string(31, 'k') + "\xc3", std::string(33, 'k')}) {
    hub->config->supportLogKey = key;
    // A new capture for each key, so a warning from an earlier round can't satisfy the check
    // below.
    sorrel_test::LogCapture lines;
    ASSERT_TRUE(hub->SaveLogToFile({{"Device Info", "{\"os\":\"Linux\"}"}}));
    const std::string text = File();
    auto sections = Sections(text);
    ASSERT_EQ(sections.size(), 5u);
    // Starts at 2 because the advertising id and the log are not enciphered, with or without a
    // key.
    for (size_t i = 2; i < sections.size(); ++i) EXPECT_EQ(sections[i].content, SupportLogFile::NO_KEY_MARKER) << i;
    EXPECT_EQ(text.find("Mira"), std::string::npos);
    EXPECT_EQ(text.find("Linux"), std::string::npos);
    EXPECT_TRUE(lines.Contains("No valid support log key"));
  }
}

TEST_F(SupportLogTest, TheMailGoesToSupportWithTheFileAttached) {
  hub->config->platform = "android";
  ASSERT_TRUE(hub->SendEmail({{"Device Info", "{}"}}));
  ASSERT_EQ(mail->calls.size(), 1u);
  const auto& call = mail->calls[0];
  EXPECT_EQ(call.to, "support@sorrel.invalid");
  EXPECT_EQ(call.subject, "Sorrel Android Support");
  EXPECT_EQ(call.body, "Sorrel version: " + engine::Application::version() + "\n\nHello, \n");
  EXPECT_EQ(call.attachment, (dir.Path() / "log.txt").string());
  EXPECT_EQ(call.title, "Support");
  hub->config->platform = "ios";
  hub->SendEmail();
  EXPECT_EQ(mail->calls.back().subject, "Sorrel IOS Support");
}

TEST_F(SupportLogTest, AFileThatCannotBeWrittenLeavesNoOldFileAndTheMailGoesWithoutIt) {
  // Leaves a complete older file behind, so the test can show that the failed write does not get
  // it mailed.
  ASSERT_TRUE(hub->SaveLogToFile());
  ASSERT_FALSE(File().empty());
  // No room for the new file: writes beyond 64 bytes fail (a read-only folder would not stop a
  // test running as root).
  sorrel_test::LogCapture lines;
  // Passing the file size limit raises SIGXFSZ, which ends the process by default. When it is
  // ignored, the write fails with an error instead, which is the case wanted here.
  auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit tight = old;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without special rights.
  tight.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool sent = hub->SendEmail();
  // The limit and the signal handler go back before the first check, since the limit covers every
  // file the process writes, test reports included.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  EXPECT_TRUE(sent) << "the mail is still offered";
  EXPECT_TRUE(lines.Contains("Log file is in use"));
  EXPECT_FALSE(engine::Files::Exists(dir.Path() / "log.txt")) << "never a stale file";
  ASSERT_EQ(mail->calls.size(), 1u);
  EXPECT_EQ(mail->calls[0].attachment, "");
}

TEST_F(SupportLogTest, TheKeyComesFromTheEnvironmentElseTheSettingsFile) {
  engine::Files::WriteAtomic(dir.Path() / "settings.json", "{\"supportLogKey\":\"" + KEY + "\"}");
  // A key already set in the shell running the tests would otherwise win over the file.
  unsetenv(ServicesConfig::ENV_SUPPORT_LOG_KEY);
  auto fromFile = ServicesConfig::LoadFromFile(dir.Path() / "missing.json");
  fromFile->ApplySettingsFile(dir.Path() / "settings.json");
  EXPECT_EQ(fromFile->supportLogKey, KEY);
  setenv(ServicesConfig::ENV_SUPPORT_LOG_KEY, "from-the-environment-0123456789ab", 1);
  // The settings file still holds KEY, so this shows that the environment has priority and that
  // applying the file later does not overwrite it.
  auto fromEnv = ServicesConfig::LoadFromFile(dir.Path() / "missing.json");
  fromEnv->ApplySettingsFile(dir.Path() / "settings.json");
  // Unset before the check, so the variable can't reach the last case or later tests.
  unsetenv(ServicesConfig::ENV_SUPPORT_LOG_KEY);
  EXPECT_EQ(fromEnv->supportLogKey, "from-the-environment-0123456789ab");
  auto none = ServicesConfig::LoadFromFile(dir.Path() / "missing.json");
  none->ApplySettingsFile(dir.Path() / "no-settings.json");
  EXPECT_EQ(none->supportLogKey, "");
}

}  // namespace
