// The region lookup: the region table, the answer's decoding and what a failure keeps.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonDotNetModule.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Node.h"
#include "services/UserLocationIP.h"
#include "services_fixture.h"
#include "support/FakeRequester.h"
#include "support/LogCapture.h"

namespace {

using ZEV::UserLocationIP;

// An empty component: the lookup needs a behaviour in a live scene, and this one adds nothing of
// its own.
class Runner : public engine::Behaviour {};

class LocationTest : public services_test::ServicesFixture {
protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    app = std::make_unique<engine::App>();
    runner = app->GetScene().CreateRoot("Hub")->AddComponent<Runner>();
    app->GetScene().Activate();
    location = std::make_unique<UserLocationIP>(runner, std::make_shared<ZEV::JsonDotNetModule>(), http.Get());
    location->SetHost("http://lookup.test");
  }
  // The lookup holds a raw pointer to the runner, which belongs to the app's scene, so it is
  // released before the app.
  void TearDown() override {
    location.reset();
    app.reset();
    ServicesFixture::TearDown();
  }
  // One lookup answered with status and body (or a transport error when status is 0).
  std::optional<bool> Lookup(long status, std::string body) {
    // Stays empty if the callback does not run, and an empty optional equals neither true nor
    // false, so a lost answer fails the callers' comparisons.
    std::optional<bool> result;
    location->RequestInfo([&](bool ok) { result = ok; });
    app->Step(0.016f);
    // The Step above has to bring the request to the fake first; with nothing pending, size() - 1
    // would wrap around. The Step below delivers the answer to the callback.
    http.Answer(http.pending.size() - 1, status, std::move(body));
    app->Step(0.016f);
    return result;
  }
  // Just the country code varies, so a change of region in a test can come from nothing else.
  static std::string Answer(const std::string& code) {
    return R"({"ipAddress":"203.0.113.7","countryCode":")" + code +
           R"(","countryName":"Somewhere","region":"North","city":"Town","lat":1.5})";
  }

  std::unique_ptr<engine::App> app;
  Runner* runner = nullptr;
  std::unique_ptr<UserLocationIP> location;
  sorrel_test::FakeRequester http;
};

TEST_F(LocationTest, CountriesMapToTheirFirstRegion) {
  struct Case {
    const char* code;
    const char* region;
    bool gdpr;
  };
  // The cases cover lower and mixed case, and codes that could fit two regions: "DE" is "gdpr" and
  // not "europe". An unlisted, empty or three-letter code gives an empty region, yet the lookup
  // itself succeeds. One object serves all cases, so "AQ" also shows that the "middle east" left
  // by "OM" is cleared.
  for (auto c : {Case{"DE", "gdpr", true}, Case{"gb", "gdpr", true}, Case{"Ch", "gdpr", true},
                 Case{"NO", "europe", false}, Case{"AM", "europe", false}, Case{"GE", "europe", false},
                 Case{"VA", "europe", false}, Case{"NA", "africa", false}, Case{"MZ", "africa", false},
                 Case{"NR", "oceania", false}, Case{"FM", "oceania", false}, Case{"JP", "asia", false},
                 Case{"US", "north america", false}, Case{"MX", "north america", false},
                 Case{"BR", "south america", false}, Case{"FK", "south america", false},
                 Case{"SA", "middle east", false}, Case{"OM", "middle east", false}, Case{"AQ", "", false},
                 Case{"", "", false}, Case{"USA", "", false}}) {
    ASSERT_EQ(Lookup(200, Answer(c.code)), true) << c.code;
    EXPECT_EQ(location->GetRegion(), c.region) << c.code;
    EXPECT_EQ(location->IsRegionGDPR(), c.gdpr) << c.code;
  }
}

TEST_F(LocationTest, BeforeAnyLookupNothingIsKnownAndTheEditorCountsAsGdpr) {
  EXPECT_EQ(location->GetRegion(), "");
  EXPECT_EQ(location->GetCountryCode(), "");
  EXPECT_FALSE(location->IsRegionGDPR());
  EXPECT_FALSE(location->IsHasInfo());
  // The editor flag alone turns the answer to true; there is still no lookup behind it.
  location->isEditor = true;
  EXPECT_TRUE(location->IsRegionGDPR());
}

TEST_F(LocationTest, AnAnswerIsAGetOfJsonWithoutHeadersAndIsDecoded) {
  ASSERT_EQ(Lookup(200, Answer("US")), true);
  ASSERT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(http.requests[0].url, "http://lookup.test/json/");
  EXPECT_EQ(http.requests[0].method, engine::HttpMethod::Get);
  EXPECT_TRUE(http.requests[0].headers.empty());
  EXPECT_TRUE(http.requests[0].body.empty());
  EXPECT_EQ(http.requests[0].timeoutSeconds, engine::HttpRequest::DEFAULT_TIMEOUT);
  EXPECT_TRUE(location->IsHasInfo());
  EXPECT_EQ(location->GetAddressInfo(), "203.0.113.7");
  EXPECT_EQ(location->GetCountryName(), "Somewhere");
  EXPECT_EQ(location->GetRegion(), "north america");
}

TEST_F(LocationTest, AFailureAnswersFalseAndKeepsTheEarlierInfo) {
  ASSERT_EQ(Lookup(200, Answer("DE")), true);
  struct Case {
    long status;
    std::string body;
  };
  // The 500 carries a well-formed "US" answer, so the status has to be judged before the body.
  // "null" and "[1,2]" are valid JSON but not objects, and they count as failures too. The earlier
  // "DE" must outlive all of these.
  for (const auto& c : {Case{500, Answer("US")}, Case{404, ""}, Case{0, ""}, Case{200, "not json"},
                 Case{200, "{\"countryCode\":"}, Case{200, "null"}, Case{200, "[1,2]"}, Case{200, ""}}) {
    EXPECT_EQ(Lookup(c.status, c.body), false) << c.status << " " << c.body;
    EXPECT_EQ(location->GetCountryCode(), "DE") << c.body;
    EXPECT_TRUE(location->IsHasInfo());
  }
}

TEST_F(LocationTest, TheAnswerIsNeverLoggedOnlyItsOutcomeAndCountry) {
  sorrel_test::LogCapture log;
  ASSERT_EQ(Lookup(200, Answer("NO")), true);
  EXPECT_TRUE(log.Contains("NO"));
  for (const char* secret : {"203.0.113.7", "Town", "Somewhere", "North"}) EXPECT_FALSE(log.Contains(secret)) << secret;
  // value_or(true) makes a callback that did not run fail here as well, instead of passing for a
  // failed lookup.
  EXPECT_FALSE(Lookup(500, Answer("US")).value_or(true));
  EXPECT_TRUE(log.Contains("Error get location info: HTTP 500"));
}

TEST_F(LocationTest, ANullCallbackIsIgnoredAndTheLookupStillCounts) {
  location->RequestInfo(nullptr);
  app->Step(0.016f);
  http.Answer(0, 200, Answer("JP"));
  app->Step(0.016f);
  // With no callback to report the result, the region is the proof that the answer was decoded and
  // stored.
  EXPECT_EQ(location->GetRegion(), "asia");
}

}  // namespace
