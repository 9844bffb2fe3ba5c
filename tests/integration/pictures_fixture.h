#pragma once
// The picture pipeline against an in-process sorrel-server: the endpoints fixture, logged in,
// with the log captured and helpers for picture URLs, cache files and the requests a picture
// made. Every wait is stepped time: the 3 s retry waits and the time-outs pass as frames do.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/PictureFiles.h"
#include "data/ImageInfo.h"
#include "data/ListImageInfo.h"
#include "endpoints_fixture.h"
#include "engine/io/Files.h"
#include "engine/media/Texture.h"
#include "engine/net/Url.h"

namespace pictures_test {

using InfoPtr = std::shared_ptr<ZEV::ImageInfo>;

inline const char* GENERATE = "/api/girlfriend/generate-image";
inline const char* SEARCH = "/api/image/random-pick";
inline const char* VERIFY = "/api/image/verify-image";
inline const char* FILTER = "/api/girlfriend/filter-prompt";
inline const char* ART = "/api/v1/artwork/list";

class PicturesTest : public endpoints_test::EndpointsTest {
protected:
  void SetUp() override {
    EndpointsTest::SetUp();
    m_LogId = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { logs.push_back(m); });
    Build();
    StartUp();
    player->lastestPrompt = "a quiet knight";
    player->lastestStyle = "anime";
    server.Control().ClearRequests();
    logs.clear();
  }
  void TearDown() override {
    engine::Log::Unsubscribe(m_LogId);
    EndpointsTest::TearDown();
  }

  // A picture the server draws for any 16 hex digits (distinct n, distinct picture).
  std::string ArtUrl(unsigned n) {
    char name[17];
    std::snprintf(name, sizeof name, "%016x", n);
    return server.Url(std::string("/static/art/") + name + ".png");
  }
  static std::string PathOf(const std::string& url) {
    auto parsed = engine::Url::Parse(url);
    std::string target = parsed ? parsed->target : url;
    return target.substr(0, target.find('?'));
  }
  // Downloads of the picture, with their query texts in order.
  std::vector<std::string> Queries(const std::string& url) {
    std::vector<std::string> out;
    for (const auto& r : server.Control().RequestsTo(PathOf(url))) out.push_back(r.query);
    return out;
  }
  size_t Count(const char* path) { return server.Control().CountRequests(path); }
  InfoPtr Record(const std::string& url, const std::string& source = ZEV::ImageInfo::SERVER_GENERATE) {
    auto info = std::make_shared<ZEV::ImageInfo>();
    info->imageUrl = url;
    info->source = source;
    info->seed = "7";
    info->imageId = 70;
    return info;
  }
  std::filesystem::path CacheFile(const std::string& url) {
    return ZEV::PictureFiles::PathOf(ZEV::PictureFiles::CacheKey(url));
  }
  // Writes a kept picture's file for the URL, as a keep would.
  void Keep(const std::string& url, int side = 64) {
    auto picture = engine::media::Texture::Solid(side, side, engine::Color(0.2f, 0.6f, 0.9f, 1));
    ASSERT_TRUE(Wait(net->SaveImage(picture, url)).Resolved());
    ASSERT_TRUE(engine::Files::Exists(CacheFile(url)));
  }
  int Lines(const std::string& prefix) const {
    int n = 0;
    for (const auto& line : logs) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  nlohmann::json Body(const char* path, size_t i) {
    auto requests = server.Control().RequestsTo(path);
    if (i >= requests.size()) return nullptr;
    return nlohmann::json::parse(requests[i].body, nullptr, false);
  }
  template <typename T>
  T Value(const engine::Promise<T>& p, int maxSteps = 6000, float dt = 0.01f) {
    auto o = Wait(p, maxSteps, dt);
    EXPECT_TRUE(o.HasValue()) << (o.Rejected() ? o.reason : "no result");
    return o.value.value_or(T{});
  }
  ZEV::ListImageInfo Generate(int size, int64_t botId = -1, float dt = 0.01f) {
    return Value(net->GetListNewImage(size, player->lastestPrompt, player->lastestStyle, botId, false), 9000, dt);
  }

  std::vector<std::string> logs;

private:
  int m_LogId = 0;
};

}  // namespace pictures_test
