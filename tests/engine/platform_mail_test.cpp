// The desktop mail composer and the mailto links the URL opener lets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"
#include "engine/platform/DesktopMailComposer.h"
#include "support/LogCapture.h"

namespace {

class MailTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    engine::Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    engine::Application::SetUrlOpener(nullptr);
    engine::Log::SetEcho(true);
  }
  std::vector<std::string> opened;
};

TEST_F(MailTest, AMailtoLinkHoldsOneAddressAndTheEncodedSubjectAndBody) {
  auto link = engine::Url::MailTo("support@sorrel.invalid", "Sorrel Android Support", "Sorrel version: 1.0\n\nHello, \n");
  ASSERT_TRUE(link);
  EXPECT_EQ(*link,
            "mailto:support@sorrel.invalid?subject=Sorrel%20Android%20Support"
            "&body=Sorrel%20version%3A%201.0%0A%0AHello%2C%20%0A");
  EXPECT_TRUE(engine::Application::IsSafeUrl(*link));
}

TEST_F(MailTest, OnlyOnePlainAddressIsAccepted) {
  struct Case {
    const char* address;
    bool ok;
  };
  for (auto c : {Case{"support@sorrel.invalid", true}, Case{"first.last+tag@mail.example.com", true},
                 Case{"a_b-c@x.y", true}, Case{"no at sign", false}, Case{"a b@x.y", false},
                 Case{"a@x.y?cc=evil@x.y", false}, Case{"a@x.y&bcc=evil@x.y", false}, Case{"a@x.y,b@x.y", false},
                 Case{"a@b@x.y", false}, Case{"a%40x@y.z", false}, Case{"\"a\"@x.y", false}, Case{"@x.y", false},
                 Case{"a@", false}, Case{".a@x.y", false}, Case{"a@-x.y", false}, Case{"a@x.y\n", false}}) {
    EXPECT_EQ(engine::Url::IsMailAddress(c.address), c.ok) << c.address;
    EXPECT_EQ(engine::Url::MailTo(c.address, "s", "b").has_value(), c.ok) << c.address;
  }
}

TEST_F(MailTest, TheOpenerLetsThroughOnlyPlainMailtoLinks) {
  struct Case {
    const char* link;
    bool ok;
  };
  for (auto c : {Case{"mailto:a@x.y", true}, Case{"MAILTO:a@x.y?subject=Hi", true},
                 Case{"mailto:a@x.y?subject=Hi%20there&body=%0A", true}, Case{"mailto:a@x.y?cc=b@x.y", false},
                 Case{"mailto:a@x.y?subject=Hi&bcc=b@x.y", false}, Case{"mailto:a@x.y?subject=Hi there", false},
                 Case{"mailto:a@x.y?subject=a@b", false}, Case{"mailto:a@x.y,b@x.y", false},
                 Case{"mailto:a@x.y?subject=%zz", false}, Case{"mailto:a@x.y?subject", false},
                 Case{"mailto:a@x.y?subject=1;rm -rf", false}, Case{"mailto:", false}}) {
    EXPECT_EQ(engine::Application::IsSafeUrl(c.link), c.ok) << c.link;
  }
  EXPECT_TRUE(engine::Application::IsSafeUrl("https://example.com/x")) << "the other schemes still pass";
}

TEST_F(MailTest, TheComposerOpensTheLinkAndSaysWhereTheAttachmentIs) {
  sorrel_test::LogCapture log;
  engine::DesktopMailComposer composer;
  EXPECT_TRUE(composer.Compose("support@sorrel.invalid", "Subject", "Body", "/data/log.txt", "Support"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "mailto:support@sorrel.invalid?subject=Subject&body=Body");
  EXPECT_TRUE(log.Contains("/data/log.txt"));

  for (const char* refused : {"a b@x.y", "a@x.y?cc=b@x.y", "a@x.y&bcc=b@x.y", "a@x.y,b@x.y"})
    EXPECT_FALSE(composer.Compose(refused, "Subject", "Body", "", "Support")) << refused;
  EXPECT_EQ(opened.size(), 1u) << "a refused address opens nothing";
}

}  // namespace
