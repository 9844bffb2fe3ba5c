// The developer test components over a real message list: replies from the chat-completions
// service on a fake transport, the delayed echo, the test buttons and the picture strip.
#include <gtest/gtest.h>

#ifdef SORREL_DEV_TOOLS

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "chat/ChatListArt.h"
#include "chat/ChatUI.h"
#include "devtools/EmojiListBox.h"
#include "devtools/OpenAIReply.h"
#include "devtools/testAutoReply.h"
#include "devtools/testGUI.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Scene.h"
#include "engine/media/Texture.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/FakeRequester.h"
#include "support/LogCapture.h"

namespace {

using Side = ChatUI::enumChatMessageType;
// Drives the components as a player would: the fixture builds an app with a message list on a
// canvas, a test adds the component under test and wires it to the list, then Activate starts the
// scene and messages go in through SendInputChatMessage. Replies come when a test calls Answer on
// the fake transport or lets stepped time pass, so nothing depends on the network or the wall
// clock. Wiring has to come before Activate, which runs the first frame.
constexpr float FRAME = 1.0f / 60.0f;
constexpr const char* KEY = "sk-test-0123456789";

class TestComponents : public ::testing::Test {
public:
  void SetUp() override {
    engine::Log::SetEcho(false);
    setenv(OpenAIReply::KEY_ENVIRONMENT, KEY, 1);
    app = std::make_unique<engine::App>();
    tweens = std::make_unique<engine::TweenSystem>(*app);
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    ui->SetScreenSize({540, 960});
    canvas = engine::ui::CreateCanvas(app->GetScene(), "UI")->GetNode();
    list = ZEV::ChatListArt::CreateList(canvas, "ChatUI");
    list->rootTransform()->Stretch();
    list->inputField = engine::ui::CreateInputField(canvas, "Input", "");
  }
  // Clears the scene while the fixture's members are still alive: a reply component uses the
  // requester of fake, and fake, as the last member, is the first to be destroyed.
  void TearDown() override {
    unsetenv(OpenAIReply::KEY_ENVIRONMENT);
    app->GetScene().Clear();
    engine::Log::SetEcho(true);
  }
  // Call it once the components are wired. The step gives the nodes their first frame and the
  // layout is rebuilt at once, so Init runs on a list already laid out.
  void Activate() {
    app->GetScene().Activate();
    Step();
    ui->RebuildLayoutNow();
    list->Init();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app->Step(FRAME);
  }
  // Rounds to the nearest frame: 0.6 s gives 36 and 1.1 s gives 66. Without the added half, a
  // quotient a hair below 36 would be cut to 35.
  void Run(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }
  OpenAIReply* AddReply() {
    auto* reply = canvas->AddChild("Reply")->AddComponent<OpenAIReply>();
    reply->ui = list;
    // A loopback address, since plain http to another host is refused before a request is made.
    // The fake requester takes the call, so nothing has to listen there.
    reply->m_ApiUrl = "http://127.0.0.1:9/v1/chat/completions";
    reply->requester = fake.Get();
    return reply;
  }
  std::vector<std::string> Texts(ChatItem::enumChatItemType type) const {
    std::vector<std::string> out;
    for (const ChatItem& item : list->chatItems)
      if (item.itemType == type) out.push_back(item.text);
    return out;
  }
  std::vector<std::string> Left() const { return Texts(ChatItem::enumChatItemType::LeftChatMessage); }
  // The extra brace level around the message makes choices an array of one object. dump() escapes
  // line breaks in content, so the padded and blank cases stay valid JSON.
  static std::string Answer(const std::string& content) {
    return nlohmann::json{{"id", "c1"}, {"choices", {{{"message", {{"role", "assistant"}, {"content", content}}}}}}}.dump();
  }

  std::unique_ptr<engine::App> app;
  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<engine::ui::UiSystem> ui;
  engine::Node* canvas = nullptr;
  ChatUI* list = nullptr;
  sorrel_test::FakeRequester fake;
};

TEST_F(TestComponents, AReplyIsAskedForWithTheModelTheTextAndTheKeyWhichNoLogShows) {
  sorrel_test::LogCapture log;
  AddReply();
  Activate();
  list->SendInputChatMessage("Hi there", false);
  ASSERT_EQ(fake.requests.size(), 1u);
  const engine::HttpRequest& r = fake.requests[0];
  EXPECT_EQ(r.method, engine::HttpMethod::Post);
  EXPECT_EQ(r.url, "http://127.0.0.1:9/v1/chat/completions");
  EXPECT_DOUBLE_EQ(r.timeoutSeconds, 20);
  ASSERT_TRUE(r.FindHeader("Content-Type"));
  EXPECT_EQ(*r.FindHeader("Content-Type"), "application/json");
  ASSERT_TRUE(r.FindHeader("Authorization"));
  EXPECT_EQ(*r.FindHeader("Authorization"), std::string("Bearer ") + KEY);
  const auto body = nlohmann::json::parse(r.body);
  EXPECT_EQ(body, (nlohmann::json{{"model", "gpt-3.5-turbo"}, {"messages", {{{"role", "user"}, {"content", "Hi there"}}}}}));
  const std::string described = OpenAIReply::Describe(r);
  EXPECT_EQ(described.find(KEY), std::string::npos);
  EXPECT_NE(described.find("Authorization: Bearer ****"), std::string::npos);
  fake.Answer(0, 500, "{}");
  Step(2);
  // This must hold for the next check to mean anything: it proves that the capture saw the
  // component's error line.
  EXPECT_TRUE(log.Contains("Error:500"));
  EXPECT_FALSE(log.Contains(KEY)) << "the key is never logged";
}

// Each case sends one question and answers it with its own status and body; an empty shown list
// means that no bubble may appear on the left.
TEST_F(TestComponents, OnlyAUsableAnswerShowsAReplyTrimmed) {
  struct Case {
    const char* name;
    long status;
    std::string body;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"trimmed", 200, Answer("  Hello back\n"), {"Hello back"}},
      {"not 200", 429, Answer("no"), {}},
      {"no answer", 0, "", {}},
      {"not JSON", 200, "<html>busy</html>", {}},
      {"no choices", 200, R"({"id":"c1","choices":[]})", {}},
      {"null content", 200, R"({"choices":[{"message":{"role":"assistant","content":null}}]})", {}},
      {"blank content", 200, Answer(" \n "), {}},
  };
  AddReply();
  Activate();
  for (size_t i = 0; i < cases.size(); ++i) {
    list->ClearChatItems();
    list->SendInputChatMessage("question", false);
    // The fake keeps the requests of earlier cases, so case i finds its own at index i.
    ASSERT_EQ(fake.requests.size(), i + 1) << cases[i].name;
    fake.Answer(i, cases[i].status, cases[i].body);
    Step(2);
    EXPECT_EQ(Left(), cases[i].shown) << cases[i].name;
  }
}

TEST_F(TestComponents, RepliesShowInTheOrderTheirAnswersArrive) {
  AddReply();
  Activate();
  list->SendInputChatMessage("first", false);
  list->SendInputChatMessage("second", false);
  ASSERT_EQ(fake.requests.size(), 2u) << "one request each, none waits for another";
  // Index 1 is the second request, answered while the first is still open; the step between the
  // answers has it shown before the other arrives.
  fake.Answer(1, 200, Answer("to the second"));
  Step();
  fake.Answer(0, 200, Answer("to the first"));
  Step();
  EXPECT_EQ(Left(), (std::vector<std::string>{"to the second", "to the first"}));
}

TEST_F(TestComponents, WithoutAKeyTheListSaysSoAndCompanionMessagesAskNothing) {
  unsetenv(OpenAIReply::KEY_ENVIRONMENT);
  AddReply();
  Activate();
  list->AddChatMessage("a companion line", Side::MessageLeft);
  list->AddChatMessage("a player line added by code", Side::MessageRight);
  // Checked before anything is typed, so a request here could only come from the two lines added
  // by code.
  EXPECT_TRUE(fake.requests.empty());
  list->SendInputChatMessage("hello", false);
  EXPECT_TRUE(fake.requests.empty());
  EXPECT_EQ(Left(), (std::vector<std::string>{"a companion line", OpenAIReply::NO_KEY_MESSAGE}));
}

TEST_F(TestComponents, PlainHttpGoesOnlyToThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case c : {Case{"https://chat.example.org/v1/chat/completions", true}, Case{"http://127.0.0.1:3000/v1", true},
                       Case{"http://localhost:3000/v1", true}, Case{"http://chat.example.org/v1", false},
                       Case{"ftp://chat.example.org/v1", false}, Case{"", false}})
    EXPECT_EQ(OpenAIReply::IsAllowedAddress(c.url), c.allowed) << c.url;
  auto* reply = AddReply();
  reply->m_ApiUrl = "http://chat.example.org/v1/chat/completions";
  Activate();
  list->SendInputChatMessage("hello", false);
  EXPECT_TRUE(fake.requests.empty()) << "the key never travels in the clear";
}

TEST_F(TestComponents, TheEchoAnswersTheLastOfQuickMessagesOnce) {
  canvas->AddChild("Echo")->AddComponent<testAutoReply>()->ui = list;
  Activate();
  list->SendInputChatMessage("one", false);
  Run(0.6f);
  list->SendInputChatMessage("two", false);
  // Now 1.7 s after "one" and 1.1 s after "two". Had the second message not restarted the wait, an
  // echo would be showing already, since "two" gets its own within 1.3 s.
  Run(1.1f);
  EXPECT_TRUE(Left().empty()) << "the wait starts again with each message";
  Run(0.2f);
  EXPECT_EQ(Left(), std::vector<std::string>{"two"});
  Run(3);
  EXPECT_EQ(Left(), std::vector<std::string>{"two"});
  list->AddChatMessage("by code", Side::MessageRight);
  Run(2);
  EXPECT_EQ(Left(), std::vector<std::string>{"two"}) << "only typed messages are echoed";
}

TEST_F(TestComponents, TheTestButtonsDriveTheListAndListItsItems) {
  engine::ImGuiLayer layer(*app, 540, 960);
  auto* gui = canvas->AddChild("Gui")->AddComponent<testGUI>();
  gui->ui = list;
  Activate();
  Step();
  // Presses a button by its label. An ASSERT in here ends only the lambda, so a label not found
  // fails the test but lets the later lines run.
  auto press = [&](const std::string& label) {
    auto rect = layer.WidgetRect(label);
    ASSERT_TRUE(rect) << label;
    EXPECT_FLOAT_EQ(rect->width, testGUI::BUTTON_WIDTH);
    EXPECT_FLOAT_EQ(rect->height, testGUI::BUTTON_HEIGHT);
    ui->Events().PointerDown(rect->x + 10, rect->y + 10);
    // Press and release fall on separate frames: an immediate-mode button has to see the pointer
    // held in one frame and let go in a later one.
    Step();
    ui->Events().PointerUp(rect->x + 10, rect->y + 10);
    Step(2);
  };
  EXPECT_FLOAT_EQ(layer.WidgetRect("Left Short Msg")->y, 120);
  EXPECT_FLOAT_EQ(layer.WidgetRect("Clear messages")->x, 540 - 200);
  press("Clear messages");
  press("Add Time Tag");
  press("Get all items");
  EXPECT_EQ(gui->text, "") << "time tags are left out";
  press("Left Short Msg");
  press("Right Middle Msg");
  press("Add Notice Tag");
  EXPECT_EQ(Left(), std::vector<std::string>{"Hello"});
  EXPECT_EQ(Texts(ChatItem::enumChatItemType::RightChatMessage), std::vector<std::string>{testGUI::MIDDLE_TEXT});
  press("Get all items");
  const std::string& t = gui->text;
  EXPECT_EQ(t[2], ':') << "a short local time first: " << t;
  // Characters 0 to 4 are the time, such as 09:05, so the text begins at 5; "Hello" plus the two
  // line-end characters makes 7.
  EXPECT_EQ(t.substr(5, 7), "Hello\n\r");
  EXPECT_NE(t.find(std::string(testGUI::MIDDLE_TEXT) + "\n\r"), std::string::npos);
  EXPECT_EQ(t.find("This is notice text!"), std::string::npos) << "the list keeps notices as tags too";
  size_t lines = 0;
  // Steps past both characters of each line end. Two are expected: the two messages count, while
  // the time tag and the notice add none.
  for (size_t at = t.find("\n\r"); at != std::string::npos; at = t.find("\n\r", at + 2)) ++lines;
  EXPECT_EQ(lines, 2u);
  EXPECT_EQ(testGUI::LongText().size(), 27u * 6);
  press("Clear messages");
  EXPECT_TRUE(Left().empty());
}

TEST_F(TestComponents, ThePictureStripLaysButtonsByAspectAndIsAsWideAsThem) {
  engine::ui::RectTransform* holder = engine::ui::CreateNode(canvas, "Holder");
  holder->SetAnchors({0, 0}, {0, 0});
  // With both anchors on one point the size delta is the size itself, so the strip stretched
  // inside starts 600 wide and 100 high.
  holder->SetSizeDelta({600, 100});
  engine::ui::RectTransform* strip = engine::ui::CreateNode(holder->GetNode(), "Strip");
  strip->Stretch();
  auto* box = strip->GetNode()->AddComponent<EmojiListBox>();
  box->chatUI = list;
  auto wide = engine::media::Sprite::Create(std::make_shared<engine::media::Texture>(40, 20));
  box->sprites = {wide, wide};
  box->spriteButton = [](engine::Node* parent) {
    engine::ui::Button* b = engine::ui::CreateButton(parent, "SpriteButton", "");
    if (!b->GetNode()->GetComponent<engine::ui::Image>()) b->GetNode()->AddComponent<engine::ui::Image>();
    return b;
  };
  Activate();
  ASSERT_EQ(strip->GetNode()->ChildCount(), 2u);
  auto* first = strip->GetNode()->Child(0)->GetComponent<engine::ui::RectTransform>();
  auto* second = strip->GetNode()->Child(1)->GetComponent<engine::ui::RectTransform>();
  // A 40 by 20 picture has an aspect of 2, so at 100 high each button is 200 wide. Two give 400,
  // which shows the strip gave up the 600 of its holder.
  EXPECT_FLOAT_EQ(second->LocalPosition().x - first->LocalPosition().x, 200) << "2:1 pictures, 100 high";
  EXPECT_FLOAT_EQ(strip->Size().x, 400);
  second->GetNode()->GetComponent<engine::ui::Button>()->Press();
  ASSERT_FALSE(list->chatItems.empty());
  EXPECT_EQ(list->chatItems.back().itemType, ChatItem::enumChatItemType::RightChatMessage);
}

}  // namespace

#endif
