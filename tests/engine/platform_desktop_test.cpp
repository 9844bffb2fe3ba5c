#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/platform/AnalyticsParams.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/platform/DesktopSocialSdk.h"
#include "engine/platform/FakeFormPostClient.h"
#include "engine/platform/HttpFormPostClient.h"
#include "support/TempDataDir.h"

namespace {

std::vector<engine::JsonNode> ReadLines(const std::filesystem::path& file) {
  std::vector<engine::JsonNode> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(*engine::Json::Parse(line));
  return out;
}

TEST(PlatformDesktop, AnalyticsSdkRecordsOneJsonLinePerEventAndProperty) {
  sorrel_test::TempDataDir dir("platform");
  engine::Log::SetEcho(false);
  engine::DesktopAnalyticsSdk sdk;
  sdk.LogEvent("chat_gf", {{"value", 1.0}, {"count", int64_t{1}}, {"style_name", std::string("anime")}});
  sdk.SetUserProperty("AB_Version", "AB_20230712_v83");
  auto lines = ReadLines(dir.Path() / "analytics" / engine::DesktopAnalyticsSdk::FILE_NAME);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "chat_gf");
  EXPECT_EQ(lines[0]["params"]["count"], 1);
  EXPECT_TRUE(lines[0].contains("time"));
  EXPECT_EQ(lines[1]["kind"], "user_property");
  engine::Log::SetEcho(true);
}

TEST(PlatformDesktop, AnswersArriveThroughTheDispatcherNotInsideTheCall) {
  sorrel_test::TempDataDir dir("platform");
  engine::Dispatcher::Main().Drain();
  engine::DesktopAnalyticsSdk analytics;
  engine::DesktopSocialSdk social;
  bool checked = false, initialised = false;
  std::string id;
  analytics.CheckAndFixDependencies([&](engine::DependencyStatus s) { checked = s == engine::DependencyStatus::Available; });
  analytics.RequestAppInstanceId([&](const std::string& v, const std::string&) { id = v; });
  social.Init([&] { initialised = true; });
  EXPECT_FALSE(checked || initialised || !id.empty() || social.IsInitialized());
  engine::Dispatcher::Main().Drain();
  EXPECT_TRUE(checked && initialised && social.IsInitialized());
  EXPECT_EQ(id.size(), 16u);
  std::string again;
  analytics.RequestAppInstanceId([&](const std::string& v, const std::string&) { again = v; });
  engine::Dispatcher::Main().Drain();
  EXPECT_EQ(again, id);  // kept for the data folder
}

TEST(PlatformDesktop, ParamsReplaceInPlaceAndKeepInsertionOrder) {
  engine::AnalyticsParams p;
  p.Set("b", 1);
  p.Set("a", "x");
  p.Set("b", 2.5f);
  EXPECT_EQ(engine::Json::Dump(p.ToJson()), R"({"b":2.5,"a":"x"})");
}

TEST(PlatformDesktop, FormPostWithoutClientOrWithABadAddressIsRefused) {
  engine::Log::SetEcho(false);
  engine::HttpFormPostClient client;
  EXPECT_FALSE(client.PostForm("http://127.0.0.1:1/x", {{"a", "b"}}));  // no HTTP client exists
  engine::FakeFormPostClient fake;
  EXPECT_TRUE(fake.PostForm("http://h/p", {{"data[eventName]", "e"}}));
  EXPECT_EQ(fake.posts[0].fields[0].second, "e");
  engine::Log::SetEcho(true);
}

}  // namespace
