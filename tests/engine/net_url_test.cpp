#include <gtest/gtest.h>

#include <string>

#include "engine/net/Url.h"

using engine::Url;

TEST(NetUrl, ParsesSchemeHostPortAndTarget) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* target;
  };
  const Case cases[] = {
      {"http://127.0.0.1:3000/api/chat?page=1", "http", "127.0.0.1", 3000, "/api/chat?page=1"},
      {"HTTPS://Api.Example.COM/x", "https", "api.example.com", 443, "/x"},
      {"http://example.com", "http", "example.com", 80, "/"},
      {"http://example.com?q=1#frag", "http", "example.com", 80, "/?q=1"},
      {"http://[::1]:8080/p", "http", "::1", 8080, "/p"},
      {"http://example.com./a", "http", "example.com", 80, "/a"},
      {"ftp://files.example.com/a", "ftp", "files.example.com", 0, "/a"},
  };
  for (const auto& c : cases) {
    auto url = Url::Parse(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme, c.scheme) << c.text;
    EXPECT_EQ(url->host, c.host) << c.text;
    EXPECT_EQ(url->port, c.port) << c.text;
    EXPECT_EQ(url->target, c.target) << c.text;
  }
}

TEST(NetUrl, RejectsUnreadableAuthorities) {
  for (const char* text : {"", "example.com/x", "://x", "http://", "http://user@evil.com/",
                           "http://api.example.com@evil.com/", "http://exa mple.com/", "http://host:0/",
                           "http://host:99999/", "http://host:12ab/", "http://[::1/", "http://-bad-.com/",
                           "http://a/b c", "http://a\\b/"}) {
    EXPECT_FALSE(Url::Parse(text)) << text;
  }
}

TEST(NetUrl, SameOriginComparesSchemeHostAndPortExactly) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  const Case cases[] = {
      {"https://api.example.com/api/chat", "https://api.example.com", true},
      {"https://api.example.com:443/x", "https://API.example.com/y", true},
      {"https://api.example.com.evil.net/x", "https://api.example.com", false},
      {"https://api.example.com-evil.net/x", "https://api.example.com", false},
      {"http://api.example.com/x", "https://api.example.com", false},
      {"http://127.0.0.1:3001/x", "http://127.0.0.1:3000", false},
      {"http://127.0.0.1:3000@evil.net/x", "http://127.0.0.1:3000", false},
      {"not a url", "not a url", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Url::SameOrigin(c.a, c.b), c.same) << c.a << " vs " << c.b;
}

TEST(NetUrl, BuildsEscapedQueries) {
  EXPECT_EQ(Url::BuildQuery({{"page", "1"}, {"pageSize", "10"}, {"order", "-id"}, {"botId", "7"}}),
            "page=1&pageSize=10&order=-id&botId=7");
  EXPECT_EQ(Url::BuildQuery({{"q", "a b&c=d/é"}, {"k~_.", ""}}), "q=a%20b%26c%3Dd%2F%C3%A9&k~_.=");
  EXPECT_EQ(Url::Escape(""), "");
}

TEST(NetUrl, KnowsLoopbackAndValidHosts) {
  for (const char* h : {"localhost", "127.0.0.1", "127.5.6.7", "::1", "[::1]", "LOCALHOST"})
    EXPECT_TRUE(Url::IsLoopbackHost(h)) << h;
  for (const char* h : {"128.0.0.1", "example.com", "localhost.example.com", ""})
    EXPECT_FALSE(Url::IsLoopbackHost(h)) << h;

  for (const char* h : {"192.168.1.20", "dev-box", "dev.example.local", "[fe80::1]", "a1.b2"})
    EXPECT_TRUE(Url::IsValidHost(h)) << h;
  for (const char* h : {"", " host", "host:3000", "host/x", "user@host", "999.1.1.1", "1.2.3", "ho st",
                        "http://host", "-host", "host-", "[zz::1]", "a..b"})
    EXPECT_FALSE(Url::IsValidHost(h)) << h;
}

TEST(NetUrl, LastSegmentIsTheTextAfterTheLastSlash) {
  EXPECT_EQ(Url::LastSegment("http://h/api/system/girlfriend-style"), "girlfriend-style");
  EXPECT_EQ(Url::LastSegment("noslash"), "noslash");
  EXPECT_EQ(Url::LastSegment("http://h/"), "");
}
