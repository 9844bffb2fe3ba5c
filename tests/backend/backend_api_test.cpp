/*
 * Checks how API settles which addresses the game talks to: built-in hosts, the settings file, a
 * stored developer override and the command line server, and how links and side services follow
 * from the result. API and Prefs keep process-wide state, so the fixture points Prefs at a folder
 * of its own and resets API around each test. Tests that try several choices reset API between
 * them as well, since a choice stays in force until then. Stored preferences outlive such a reset,
 * and some tests rely on that.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/API.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"

using ZEV::API;

namespace {

class BackendApi : public ::testing::Test {
protected:
  // The order matters: the preference file is set before DeleteAll, which would otherwise empty
  // whichever file was in use before.
  void SetUp() override {
    engine::Log::SetEcho(false);
    // The test's name is part of the folder name, so different tests running in separate processes
    // at the same time do not share a preference file.
    m_Dir = std::filesystem::temp_directory_path() / ("sorrel-api-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_Dir);
    engine::Prefs::SetFile(m_Dir / "prefs.json");
    engine::Prefs::DeleteAll();
    API::Reset();
  }
  // Preferences are emptied while their folder still exists, and the folder goes after that. Echo
  // comes back last, so the log stays quiet during the clean-up.
  void TearDown() override {
    engine::Prefs::DeleteAll();
    API::Reset();
    std::filesystem::remove_all(m_Dir);
    engine::Log::SetEcho(true);
  }
  std::filesystem::path m_Dir;
};

TEST_F(BackendApi, FreshInstallTalksToTheLiveHostsWhichArePlaceholders) {
  EXPECT_EQ(API::BASE(), API::BASE_PRODUCT());
  EXPECT_EQ(API::BASE_IMAGE(), API::BASE_PRODUCT_IMAGE());
  // The local base stands apart from the loop below, which demands https and a host under
  // .invalid, a top-level name reserved so that it never resolves.
  EXPECT_EQ(API::BASE_LOCAL(), "http://127.0.0.1:3000");
  for (const auto& host : {API::BASE_PRODUCT(), API::BASE_PRODUCT_FALL_BACK(), API::BASE_PRE_LIVE(), API::BASE_TEST(),
                           API::BASE_TEST_FALL_BACK(), API::BASE_PRODUCT_IMAGE(), API::BASE_ART_SEARCH()}) {
    auto url = engine::Url::Parse(host);
    // An assertion that stops the test, because url is dereferenced on the next lines.
    ASSERT_TRUE(url) << host;
    EXPECT_EQ(url->scheme, "https") << host;
    EXPECT_TRUE(url->host.ends_with(".invalid")) << host;
  }
  // A fallback equal to its main host would only try the same address again.
  EXPECT_NE(API::BASE_PRODUCT(), API::BASE_PRODUCT_FALL_BACK());
  EXPECT_NE(API::BASE_TEST(), API::BASE_TEST_FALL_BACK());
}

TEST_F(BackendApi, ServerTablesListTheFourNamesInOrder) {
  // The order is part of the contract, because a stored override selects by position: index 2
  // means TEST and index 3 means PRE-LIVE.
  const std::vector<std::string> names = {"PRODUCT", "LOCAL", "TEST", "PRE-LIVE"};
  EXPECT_EQ(API::LIST_SERVER_NAME(), names);
  EXPECT_EQ(API::LIST_IMAGE_SERVER_NAME(), names);
  EXPECT_EQ(API::Find(API::DICT_SERVER(), "PRODUCT"), API::BASE_PRODUCT());
  EXPECT_EQ(API::Find(API::DICT_SERVER(), "LOCAL"), API::BASE_LOCAL());
  EXPECT_EQ(API::Find(API::DICT_SERVER(), "TEST"), API::BASE_TEST());
  EXPECT_EQ(API::Find(API::DICT_SERVER(), "PRE-LIVE"), API::BASE_PRE_LIVE());
  // The local backend serves its own pictures; the others share the picture service.
  for (const auto& name : names)
    EXPECT_EQ(API::Find(API::DICT_IMAGE_SERVER(), name), name == "LOCAL" ? API::BASE_LOCAL() : API::BASE_PRODUCT_IMAGE());
  // An unknown name yields an empty string, not a default server.
  EXPECT_EQ(API::Find(API::DICT_SERVER(), "NOPE"), "");
}

TEST_F(BackendApi, LinksJoinTheCurrentBaseWithTheirPath) {
  // BASE and BASE_IMAGE hand out references that can be assigned. The two hosts differ so that
  // each row shows which base its link uses: only the two picture searches take the image base,
  // and the artwork list takes neither.
  API::BASE() = "http://b.example:1";
  API::BASE_IMAGE() = "http://i.example:2";
  const std::string b = "http://b.example:1";
  const std::string i = "http://i.example:2";
  // The table holds the link functions themselves, not their results, because a link is put
  // together anew at each call.
  const std::vector<std::pair<std::function<std::string()>, std::string>> table = {
      {API::LINK::LOGIN, b + "/api/auth/login-anonymous"},
      {API::LINK::CHAT, b + "/api/chat"},
      {API::LINK::GIRL_FRIEND, b + "/api/girlfriend"},
      {API::LINK::GENERATE_IMAGE, b + "/api/girlfriend/generate-image"},
      {API::LINK::RE_GENERATE_IMAGE, b + "/api/girlfriend/{id}/generate-image"},
      {API::LINK::SAVE_IMAGE, b + "/api/girlfriend/{id}/save-image"},
      {API::LINK::PROMT_ALL, b + "/api/system/girlfriend-prompts"},
      {API::LINK::PROMT, b + "/api/system/girlfriend-prompt"},
      {API::LINK::STYLE, b + "/api/system/girlfriend-style"},
      {API::LINK::SEAARTV1, API::BASE_ART_SEARCH() + "/api/v1/artwork/list"},
      {API::LINK::FILTER_PROMT, b + "/api/girlfriend/filter-prompt"},
      {API::LINK::STORY_GF, b + "/api/chat/story-template"},
      {API::LINK::LIST_PERSONA, b + "/api/persona"},
      {API::LINK::RANDOM_PERSONA, b + "/api/persona/random-persona"},
      {API::LINK::SEARCH_IMAGE, i + "/api/image/random-pick"},
      {API::LINK::VERIFY_IMAGE, i + "/api/image/verify-image"},
      {API::LINK::USER_BALANCE, b + "/api/user/balance"},
      {API::LINK::PAYMENT_CONFIG, b + "/api/system/payment-config"},
      {API::LINK::GALLERY_UNLOCK, b + "/api/user/post-gallery"},
      {API::LINK::GF_UNLOCK, b + "/api/user/unlock-slot"},
      {API::LINK::REFILL_CHECK_REQUIRED, b + "/api/user/required-refill"},
      {API::LINK::REFILL_BY_CURRENCY, b + "/api/user/refill-exchange"},
      {API::LINK::REFILL_BY_ADS, b + "/api/user/reward-ads"},
  };
  for (const auto& [link, expected] : table) EXPECT_EQ(link(), expected);
  // WithId fills the {id} place in the path, here with 42.
  EXPECT_EQ(API::LINK::WithId(API::LINK::SAVE_IMAGE(), "42"), b + "/api/girlfriend/42/save-image");
  // A change of base applies to the next read.
  API::BASE() = "http://other:3";
  EXPECT_EQ(API::LINK::CHAT(), "http://other:3/api/chat");
}

TEST_F(BackendApi, StoredOverrideSelectsServersAndAddresses) {
  struct Case {
    int index;
    const char* address;
    std::string base;
    std::string image;
  };
  const Case cases[] = {
      {0, "", API::BASE_PRODUCT(), API::BASE_PRODUCT_IMAGE()},
      {2, "", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {1, "", API::BASE_LOCAL(), API::BASE_LOCAL()},
      {3, "", API::BASE_PRE_LIVE(), API::BASE_PRODUCT_IMAGE()},
      {2, "  192.168.1.20 ", "http://192.168.1.20:3000", "http://192.168.1.20:3000"},
      {0, "dev-box.lan", "http://dev-box.lan:3000", "http://dev-box.lan:3000"},
      {0, "[fe80::1]", "http://[fe80::1]:3000", "http://[fe80::1]:3000"},
      // Outside the list: ignored.
      {4, "", API::BASE_PRODUCT(), API::BASE_PRODUCT_IMAGE()},
      {-1, "", API::BASE_PRODUCT(), API::BASE_PRODUCT_IMAGE()},
      // Not a plain host: ignored, the index still applies.
      {2, "evil.example/steal?x=", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {2, "http://evil.example", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {2, "host:4000", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {2, "a b", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {2, "user@host", API::BASE_TEST(), API::BASE_PRODUCT_IMAGE()},
      {0, "   ", API::BASE_PRODUCT(), API::BASE_PRODUCT_IMAGE()},
  };
  for (const auto& c : cases) {
    // An ignored override leaves the bases as they were, so without this reset the rows outside
    // the list would see the previous row's server.
    API::Reset();
    engine::Prefs::SetInt(API::KEY_CHEAT_SERVER, c.index);
    // Written even when empty, to replace the address stored by the previous row.
    engine::Prefs::SetString(API::KEY_CHEAT_SERVER_ADDRESS, c.address);
    API::ApplyStoredOverride();
    EXPECT_EQ(API::BASE(), c.base) << c.index << " '" << c.address << "'";
    EXPECT_EQ(API::BASE_IMAGE(), c.image) << c.index << " '" << c.address << "'";
  }
}

// The order of precedence: a server given to UseServer on its own holds against the stored
// override, whether that is an index or an address. Passing false as the second argument marks the
// choice as one the override may replace.
TEST_F(BackendApi, TheCommandLineServerBeatsAStoredDeveloperOverride) {
  for (const char* address : {"", "192.168.1.20"}) {
    API::Reset();
    engine::Prefs::SetInt(API::KEY_CHEAT_SERVER, 2);
    engine::Prefs::SetString(API::KEY_CHEAT_SERVER_ADDRESS, address);
    ASSERT_TRUE(API::UseServer("http://127.0.0.1:4123"));  // --server
    API::ApplyStoredOverride();
    EXPECT_EQ(API::BASE(), "http://127.0.0.1:4123") << address;
    EXPECT_EQ(API::BASE_IMAGE(), "http://127.0.0.1:4123") << address;
  }
  API::Reset();  // a run without --server still takes the override
  API::ApplyStoredOverride();
  // The reset clears API but not the preferences, so the address stored in the loop's last pass is
  // still there and applies.
  EXPECT_EQ(API::BASE(), "http://192.168.1.20:3000");
  API::Reset();  // and so does one whose server came from the settings file
  ASSERT_TRUE(API::UseServer("http://127.0.0.1:4123", false));
  API::ApplyStoredOverride();
  EXPECT_EQ(API::BASE(), "http://192.168.1.20:3000");
}

TEST_F(BackendApi, UseServerTakesANameOrAnAddress) {
  EXPECT_TRUE(API::UseServer("TEST"));
  EXPECT_EQ(API::BASE(), API::BASE_TEST());
  EXPECT_EQ(API::BASE_IMAGE(), API::BASE_PRODUCT_IMAGE());

  EXPECT_TRUE(API::UseServer("http://127.0.0.1:4123/"));
  // The final slash is dropped, since link paths bring their own and would otherwise give a double
  // one.
  EXPECT_EQ(API::BASE(), "http://127.0.0.1:4123");
  EXPECT_EQ(API::BASE_IMAGE(), "http://127.0.0.1:4123");
  EXPECT_EQ(API::PROBE_URL(), "http://127.0.0.1:4123/generate_204");
  // With a loopback server the artwork list moves to it too, although its usual host is neither of
  // the two bases.
  EXPECT_EQ(API::LINK::SEAARTV1(), "http://127.0.0.1:4123/api/v1/artwork/list");

  for (const char* bad : {"", "NOPE", "ftp://x", "127.0.0.1:3000"}) {
    EXPECT_FALSE(API::UseServer(bad)) << bad;
    // A refused value changes nothing: the address accepted above stays in force. The last one
    // fails for want of a scheme, although its host and port are fine.
    EXPECT_EQ(API::BASE(), "http://127.0.0.1:4123");
  }
}

TEST_F(BackendApi, ServerNamesAreMatchedWithoutRegardToCase) {
  const struct {
    const char* given;
    std::string address;
  } cases[] = {
      {"local", API::BASE_LOCAL()},
      {" Pre-Live ", API::BASE_PRE_LIVE()},
      {"TEST", API::BASE_TEST()},
      {"http://127.0.0.1:4123/", "http://127.0.0.1:4123"},
      {"HTTPS://Example.org", "HTTPS://Example.org"},
      {"locals", ""},
      {"ftp://example.org", ""},
      {"http://", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(API::ServerAddress(c.given), c.address) << c.given;
  EXPECT_TRUE(API::UseServer("local"));
  EXPECT_EQ(API::BASE(), API::BASE_LOCAL());
  EXPECT_EQ(API::BASE_IMAGE(), API::BASE_LOCAL());
}

// No side service reaches an outside host while the backend is on a loopback address, however it
// got there (a name, an address, the stored developer override).
TEST_F(BackendApi, SideServicesFollowALoopbackBackend) {
  const struct {
    const char* label;
    std::function<void()> choose;
    std::string base;  // "" : not loopback, the settings hold
  } cases[] = {
      {"live", [] { API::UseServer("PRODUCT"); }, ""},
      {"LOCAL", [] { API::UseServer("LOCAL"); }, "http://127.0.0.1:3000"},
      {"address", [] { API::UseServer("http://localhost:3120"); }, "http://localhost:3120"},
      {"override", [] {
         // No index is stored in this test, so the address alone is enough to trigger the
         // override.
         engine::Prefs::SetString(API::KEY_CHEAT_SERVER_ADDRESS, "127.0.0.1");
         API::ApplyStoredOverride();
       }, "http://127.0.0.1:3000"},
  };
  for (const auto& c : cases) {
    API::Reset();
    // API::Reset does not touch preferences, so the address is removed here to keep one row's
    // override out of the next.
    engine::Prefs::DeleteKey(API::KEY_CHEAT_SERVER_ADDRESS);
    c.choose();
    if (c.base.empty()) {
      // With a backend that is not loopback, each service has its own default: a public address
      // for the probe, placeholder hosts for artwork and region, and no test picture at all.
      EXPECT_EQ(API::PROBE_URL(), "http://connectivitycheck.gstatic.com/generate_204") << c.label;
      EXPECT_TRUE(API::BASE_ART_SEARCH().ends_with(".invalid")) << c.label;
      EXPECT_TRUE(API::BASE_REGION_LOOKUP().ends_with(".invalid")) << c.label;
      EXPECT_EQ(API::TEST_PICTURE(), "") << c.label;
    } else {
      EXPECT_EQ(API::PROBE_URL(), c.base + "/generate_204") << c.label;
      EXPECT_EQ(API::LINK::SEAARTV1(), c.base + "/api/v1/artwork/list") << c.label;
      EXPECT_EQ(API::SideService(API::SERVICE_SERVER_TIME), c.base) << c.label;
      EXPECT_EQ(API::BASE_REGION_LOOKUP(), c.base) << c.label;
      EXPECT_EQ(API::TEST_PICTURE(), c.base + "/static/art/5eed5eed5eed5eed.png") << c.label;
    }
  }
  // An unknown service gives an empty string, even while a loopback backend is chosen.
  EXPECT_EQ(API::SideService("noSuchService"), "");

  // A loopback setting stays as given (a second local server); an outside one never applies.
  API::Reset();
  API::UseServer("LOCAL");
  // Each setting is judged by its own host: ports 4999 and 4998 on loopback are kept, while the
  // outside artwork host gives way to the local base.
  API::ApplySettings(nlohmann::json{{"connectivityProbe", "http://127.0.0.1:4999/generate_204"},
                                    {"artSearch", "https://art.example.org"},
                                    {"regionLookup", "http://127.0.0.1:4998"}});
  EXPECT_EQ(API::PROBE_URL(), "http://127.0.0.1:4999/generate_204");
  EXPECT_EQ(API::BASE_ART_SEARCH(), API::BASE_LOCAL());
  EXPECT_EQ(API::BASE_REGION_LOOKUP(), "http://127.0.0.1:4998");
}

TEST_F(BackendApi, TheSettingsFileMayChooseTheServer) {
  EXPECT_EQ(API::SETTINGS_SERVER(), "");
  API::ApplySettings(nlohmann::json::parse(R"({"server": " TEST ", "serverTime": "http://time.example.org/"})"));
  EXPECT_EQ(API::SETTINGS_SERVER(), "TEST");
  // No loopback server is in use here, so an outside time host is accepted, less its final slash.
  EXPECT_EQ(API::SideService(API::SERVICE_SERVER_TIME), "http://time.example.org");
  // A server of the wrong type counts as none and also clears the earlier TEST, so the old name
  // does not linger after new settings are applied.
  API::ApplySettings(nlohmann::json::parse(R"({"server": 3})"));
  EXPECT_EQ(API::SETTINGS_SERVER(), "");
}

TEST_F(BackendApi, SettingsOverrideHostsAndTheBasesFollow) {
  // Entries are judged one by one: the number for TEST and the javascript: address for LOCAL are
  // passed over and keep their defaults, while PRODUCT beside them applies.
  API::ApplySettings(nlohmann::json::parse(R"J({
    "servers": {"PRODUCT": "https://live.example.org/", "TEST": 12, "LOCAL": "javascript:alert(1)"},
    "imageServer": "https://img.example.org",
    "connectivityProbe": "http://probe.example.org/ok"
  })J"));
  EXPECT_EQ(API::BASE_PRODUCT(), "https://live.example.org");
  // No server was chosen, so the current base is PRODUCT and takes its new address at once.
  EXPECT_EQ(API::BASE(), "https://live.example.org");
  EXPECT_EQ(API::BASE_IMAGE(), "https://img.example.org");
  EXPECT_EQ(API::Find(API::DICT_IMAGE_SERVER(), "TEST"), "https://img.example.org");
  // The probe setting is a complete address, used with its own path and without /generate_204
  // added.
  EXPECT_EQ(API::PROBE_URL(), "http://probe.example.org/ok");
  EXPECT_TRUE(API::BASE_TEST().ends_with(".invalid"));
  EXPECT_EQ(API::BASE_LOCAL(), "http://127.0.0.1:3000");
  // A missing settings file is reported by the return value, not by an exception.
  EXPECT_FALSE(API::ApplySettingsFile((m_Dir / "missing.json").string()));
}

}  // namespace
