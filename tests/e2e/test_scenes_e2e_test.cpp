// The developer test scenes as `sorrel --test-scene` builds them, headless, against an in-process
// sorrel-server: the test buttons fill the message list, typed messages are echoed or answered by
// the server's chat-completions route, and the space key builds the scene again.
#include <gtest/gtest.h>

#ifdef SORREL_DEV_TOOLS

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "app/TestScene.h"
#include "chat/ChatUI.h"
#include "core/BaseBehaviour.h"
#include "core/Controllers.h"
#include "core/EventController.h"
#include "core/Pool.h"
#include "devtools/OpenAIReply.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Scene.h"
#include "engine/media/Texture.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTest.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

constexpr float FRAME = 1.0f / 60.0f;

// One run of a test scene, as the executable builds it, drawn offscreen.
class TestSceneRun {
public:
  // The registries are emptied first so that nothing from an earlier run is found. The overlay has
  // its renderer before the scene is built, and the scene is activated only once it is complete.
  TestSceneRun(const std::string& name, const std::string& server) {
    sorrel_test::GameSession::ResetRegistries();
    ui.SetScreenSize({540, 960});
    renderer = engine::SdlRenderer::CreateOffscreen(app);
    EXPECT_TRUE(renderer);
    overlay.SetRenderer(renderer.get());
    EXPECT_TRUE(ZEV::TestScene::Build(app.GetScene(), name, server));
    app.GetScene().Activate();
  }
  ~TestSceneRun() {
    // The overlay holds a plain pointer to the renderer, and the renderer, declared last, is
    // destroyed before it. The pointer is therefore taken away first.
    overlay.SetRenderer(nullptr);
    app.Quit();
    ZEV::TearDownScene(app.GetScene());
    sorrel_test::GameSession::ResetRegistries();
  }
  void Step() {
    app.Step(FRAME);
    // Game time moves by 1/60 s a frame however fast the loop runs, but the server answers in real
    // time. The short wait keeps the frames from racing through a timeout while a request is under
    // way.
    if (http.InFlight() > 0) http.WaitForActivity(1);
  }
  // Tests the condition after each frame, and gives up after the time in whole frames, rounded
  // down: 2 s is about 120 steps.
  bool RunUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / FRAME); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  void Run(float seconds) { RunUntil([] { return false; }, seconds); }
  // Press and release fall in separate frames, so the interface sees both states. The last step
  // lets the result of the tap take effect before the caller looks.
  void Tap(float x, float y) {
    ui.Events().PointerDown(x, y);
    Step();
    ui.Events().PointerUp(x, y);
    Step();
    Step();
  }
  // Finds an overlay button by its label and taps its centre: a rect at x 10 with width 100 is
  // tapped at x 60. An unknown label fails the test but only leaves this method, so the test body
  // runs on.
  void PressDev(const std::string& label) {
    auto rect = overlay.WidgetRect(label);
    ASSERT_TRUE(rect) << label;
    Tap(rect->x + rect->width / 2, rect->y + rect->height / 2);
  }
  void Say(const std::string& text) {
    ASSERT_TRUE(engine::ui::Type(nullptr, "UI/InputBar/InputField", text));
    ASSERT_TRUE(engine::ui::Click(nullptr, "UI/InputBar/BtnSend"));
    Step();
  }
  ChatUI* List() { return app.GetScene().FindObjectOfType<ChatUI>(); }
  // Copies the texts of one side in list order, so the result stays valid when the scene is
  // rebuilt. Without a list it is empty, which looks the same as a list with no such messages.
  std::vector<std::string> Side(ChatItem::enumChatItemType type) {
    std::vector<std::string> out;
    if (ChatUI* list = List())
      for (const ChatItem& item : list->chatItems)
        if (item.itemType == type) out.push_back(item.text);
    return out;
  }
  std::vector<std::string> Left() { return Side(ChatItem::enumChatItemType::LeftChatMessage); }

  // The order of these members matters: the ones below are built on app, so it is created first
  // and destroyed last.
  engine::App app;
  engine::ui::UiSystem ui{app};
  engine::TweenSystem tweens{app};
  engine::HttpClient http{&app};
  engine::ImGuiLayer overlay{app, 540, 960};
  std::unique_ptr<engine::SdlRenderer> renderer;
};

class TestScenesE2E : public sorrel_test::E2ETest {};

// Saves the frame, copies it where SORREL_E2E_SHOTS asks, and checks it is no blank picture.
void Shot(TestSceneRun& run, const std::filesystem::path& path) {
  ASSERT_TRUE(run.renderer && run.renderer->SaveScreenshot(path.string()));
  if (const char* keep = std::getenv("SORREL_E2E_SHOTS"))
    std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  // The picture is read back from the file, so the check covers what was written and not only what
  // was drawn.
  auto picture = engine::media::Texture::Load(path.string());
  ASSERT_TRUE(picture);
  EXPECT_GT(sorrel_test::DistinctColours(*picture, 16), 8u);
}

TEST_F(TestScenesE2E, MessagesTheButtonsFillTheListTypedTextIsEchoedAndSpaceBuildsTheSceneAgain) {
  TestSceneRun run("messages", server.BaseUrl());
  run.Run(0.5f);
  run.PressDev("Left Short Msg");
  run.PressDev("Right Long Msg");
  run.PressDev("Add Notice Tag");
  // Three buttons were pressed, but the right-hand message and the notice do not count as
  // left-hand ones.
  EXPECT_EQ(run.Left(), std::vector<std::string>{"Hello"});
  run.Say("echo me");
  // Only a frame has passed since the click on send, so the list still holds just the first
  // message. The wait below allows 2 s for the echo.
  EXPECT_TRUE(run.Left().size() == 1u) << "not before 1.2 s";
  ASSERT_TRUE(run.RunUntil([&] { return run.Left().size() == 2u; }, 2));
  EXPECT_EQ(run.Left().back(), "echo me");
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/EmojiListBox/SpriteButton"));
  run.Step();
  run.Run(0.3f);
  Shot(run, dir.Path() / "test_scene_messages.png");

  // A weak reference shows that the old list is gone. Comparing addresses would not do, since a
  // new list may be placed where the old one was.
  engine::Weak<ChatUI> before(run.List());
  run.ui.Events().Key(engine::ui::Key::Space);
  run.Step();
  run.Step();
  ASSERT_NE(run.List(), nullptr);
  EXPECT_TRUE(before.Expired()) << "a new scene";
  EXPECT_TRUE(run.List()->chatItems.size() <= 1u) << "an empty list again (at most its first time tag)";
}

TEST_F(TestScenesE2E, CompletionsTheServersReplyAnswersTheTypedMessage) {
  // The key is set before the scene is built, and the inner scope tears the scene down before the
  // variable is removed.
  setenv(OpenAIReply::KEY_ENVIRONMENT, "any-key", 1);
  {
    TestSceneRun run("completions", server.BaseUrl());
    run.Run(0.5f);
    run.Say("How are you today?");
    ASSERT_TRUE(run.RunUntil([&] { return !run.Left().empty(); }, 5)) << "a reply from the server";
    EXPECT_FALSE(run.Left().front().empty());
    // One typed message makes exactly one request, so a repeated send would show here.
    EXPECT_EQ(server.Control().CountRequests("/v1/chat/completions"), 1u);
    run.PressDev("Left Middle Msg");
    run.Run(0.3f);
    Shot(run, dir.Path() / "test_scene_completions.png");
  }
  unsetenv(OpenAIReply::KEY_ENVIRONMENT);
}

}  // namespace

#endif
