// Story mode through the whole headless game against an in-process sorrel-server on a database
// file: the profile's Story button opens the introduction, the tap asks for the first turn, an NS
// option brings the next one, reopening shows the same options without a request, and a turn cut
// off by a stopped server offers a tap that sends it again once the server is back on the same
// port and file. What is drawn is not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/ChatData.h"
#include "backend/NetworkGroup.h"
#include "chat/ChatUI.h"
#include "chat/ScreenChat.h"
#include "chat/StoryFlow.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenMainMenu.h"
#include "server/Server.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

// One test plays the story from the profile screen and checks each step in three places: the line
// and options on screen, the items of the chat list, and the requests the server has recorded. The
// request count tells a turn that was asked for from one shown again out of kept state. The
// fixture owns the server, so the test can stop it in mid-turn and start another while the same
// GameSession keeps running. The count belongs to one server and begins again at zero with the
// next.
constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* PROFILE = "UI/ScreenMainMenu";
constexpr const char* STORY_BUTTON = "UI/ScreenMainMenu/BtnStory";
constexpr const char* CHAT = "UI/ScreenChat";
constexpr const char* CONTEXT = "UI/ScreenChat/ChatStory/IntroducePanel/Context";
constexpr const char* TAP = "UI/ScreenChat/ChatStory/BtnTapAnyWhere";
constexpr const char* OPTIONS = "UI/ScreenChat/ChatStory/Options";
constexpr const char* BACK = "UI/ScreenChat/HeaderNormal/BtnBack";

bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
// The tap target is see-through: offered means active.
bool TapOffered() {
  engine::Node* tap = engine::ui::FindNode(nullptr, TAP);
  // A node that is not found counts as not offered, so waits can start before the chat has been
  // opened.
  return tap && tap->ActiveInHierarchy();
}
// A line that is not shown reads as "", so a RunUntil on it simply goes on waiting.
std::string Line() { return engine::ui::ShownText(nullptr, CONTEXT).value_or(""); }

class ChatStoryE2E : public ::testing::Test {
protected:
  void SetUp() override {
    // Log echo stays off unless SORREL_E2E_LOG is set, to whatever value. The switch is static, so
    // TearDown turns it back on.
    engine::Log::SetEcho(std::getenv("SORREL_E2E_LOG") != nullptr);
    StartServer(0);
  }
  void TearDown() override {
    if (server) server->Stop();
    engine::Log::SetEcho(true);
  }
  // Port 0 lets the system pick a free port, and Start returns the one it bound. The database path
  // is the same on each call, so a second server finds what the first one stored. Given a port, it
  // must get exactly that one, because the running game keeps the address it was started with.
  void StartServer(int port) {
    server = std::make_unique<sorrel::server::Server>((dir.Path() / "story-server.db").string());
    const int bound = server->Start(port);
    ASSERT_GT(bound, 0);
    if (port != 0) {
      ASSERT_EQ(bound, port) << "the same port again";
    }
  }
  // Only POSTs count as turns. A request is counted once the server has recorded it, even if it is
  // never answered.
  size_t StoryRequests() const {
    size_t n = 0;
    for (const auto& r : server->Control().RequestsTo("/api/chat"))
      if (r.method == "POST") ++n;
    return n;
  }
  // As a timeout only records a failure and still returns the outcome, callers assert on the
  // result.
  template <typename T>
  static engine::Outcome<T> Wait(sorrel_test::GameSession& s, const engine::Promise<T>& p) {
    s.RunUntil([&] { return !p.IsPending(); }, 10);
    EXPECT_FALSE(p.IsPending());
    return p.GetOutcome();
  }
  // Returns copies, so a result can be kept and compared after further steps. A bubble still being
  // typed appears as "typing" whatever its text.
  static std::vector<std::string> Bubbles(ZEV::ScreenChat* screen) {
    std::vector<std::string> out;
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.IsBubble())
        out.push_back(item.isTyping ? "typing" : item.text);
    return out;
  }
  static bool Typing(ZEV::ScreenChat* screen) {
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.isTyping) return true;
    return false;
  }
  // The shown option buttons' texts, and the path of the first NS one.
  static std::vector<std::string> ShownOptions(ZEV::StoryMode* story, std::string* nsPath = nullptr) {
    std::vector<std::string> texts;
    for (const auto& weak : story->listStoryOption()) {
      ZEV::StoryOption* option = weak.Get();
      if (!option || !option->GetNode()->ActiveInHierarchy()) continue;
      texts.push_back(option->data.content);
      if (nsPath && nsPath->empty() && option->data.type == "NS")
        *nsPath = std::string(OPTIONS) + "/" + option->GetNode()->Name();
    }
    return texts;
  }

  // Members are destroyed in reverse order, so the folder, declared first, outlives the server
  // that has its database in it.
  sorrel_test::TempDataDir dir{"story"};
  std::unique_ptr<sorrel::server::Server> server;
};

}  // namespace

TEST_F(ChatStoryE2E, AStoryPlaysItsIntroductionAndTurnsAndATurnCutOffByTheServerIsSentAgain) {
  sorrel_test::GameSession s(server->BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  // The token can be there while the loading view is still up, so both are awaited before the next
  // click.
  ASSERT_TRUE(s.RunUntil([] { return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty() && !Shown("Loading/LoadingView"); }, 15))
      << "logged in";
  s.Run(1);

  // Story mode on; the templates as the start-up loads them with it.
  ZEV::Pool::Get<ZEV::Game>()->storyModeVer = 1;
  auto* network = ZEV::Pool::Get<ZEV::NetworkGroup>();
  ASSERT_TRUE(Wait(s, network->LoadStoryGF()).Resolved());
  ASSERT_FALSE(network->listStoryGF.empty());

  auto picture = std::make_shared<ZEV::ImageInfo>();
  picture->imageId = 1;
  picture->imageUrl = server->Url("/static/persona/1.png");
  auto created = Wait(s, network->CreateNewGirlFriend("Mia", picture));
  ASSERT_TRUE(created.HasValue()) << created.reason;
  std::shared_ptr<ZEV::GirlFriend> mia = created.value->data;
  ASSERT_TRUE(mia && mia->id > 0);
  // The expected texts below are built with "Mia", so her first name is set to exactly that.
  mia->firstName = "Mia";
  ZEV::Pool::Get<ZEV::PlayerSecret>()->listGirlFriend.push_back(mia);

  ZEV::UIGroup* ui = ZEV::Pool::Get<ZEV::UIGroup>();
  auto* profile = ZEV::Pool::Get<ZEV::ScreenMainMenu>();
  profile->Init(mia);
  ui->ShowScreen(profile);
  ASSERT_TRUE(s.RunUntil([] { return Shown(STORY_BUTTON); }, 5)) << "the profile with its Story button";
  ASSERT_TRUE(mia->storyGF && mia->storyGF->id > 0) << "a story from the server's templates";
  // -1 stands for no option chosen yet; after the first choice the id is 0 or more.
  EXPECT_EQ(mia->storyGF->lastOptionId, -1);

  // The introduction.
  ASSERT_TRUE(engine::ui::Click(nullptr, STORY_BUTTON));
  ZEV::ScreenChat* screen = ui->ScreenChat();
  ZEV::StoryMode* story = screen->storyMode.Get();
  ASSERT_TRUE(s.RunUntil([] { return Shown(CHAT) && Line() == ZEV::StoryFlow::TEXT_PREPARING; }, 3)) << Line();
  EXPECT_EQ(screen->chatMode, ZEV::ScreenChat::ChatMode::Story);
  int frames = 0;
  ASSERT_TRUE(s.RunUntil([] { return Line() == ZEV::StoryFlow::TEXT_TAP; }, 3, &frames));
  // RunUntil reports the frames it stepped. The lower bound fails if the preparing line gives way
  // at once, and the limit of 3 seconds fails if it stays too long.
  EXPECT_GE(frames, 55) << "a second of game time";
  const std::string introduction = mia->storyGF->IntroduceWithName("Mia");
  EXPECT_EQ(Bubbles(screen), std::vector<std::string>{introduction});
  EXPECT_TRUE(TapOffered());
  EXPECT_EQ(StoryRequests(), 0u);

  // The first turn.
  ASSERT_TRUE(engine::ui::Click(nullptr, TAP));
  // Both conditions are needed: the turn is over when the options are up and no typing bubble is
  // left.
  ASSERT_TRUE(s.RunUntil([&] { return Shown(OPTIONS) && !Typing(screen); }, 8)) << "the narration and options";
  EXPECT_EQ(StoryRequests(), 1u);
  std::vector<std::string> bubbles = Bubbles(screen);
  ASSERT_EQ(bubbles.size(), 2u);
  // rfind with position 0 matches only at the very start, so a result of 0 means the text begins
  // with the tag.
  EXPECT_EQ(bubbles[1].rfind("<i>", 0), 0u) << "narration in italics: " << bubbles[1];
  std::string nsPath;
  ASSERT_FALSE(ShownOptions(story, &nsPath).empty());
  ASSERT_FALSE(nsPath.empty()) << "the server offers an NS option";

  // An NS option: its bubble, then the next turn.
  const std::string chosen = ZEV::ChatData::GetContentWithName(
      engine::ui::FindNode(nullptr, nsPath)->GetComponent<ZEV::StoryOption>()->data.content, "Mia");
  ASSERT_TRUE(engine::ui::Click(nullptr, nsPath));
  s.Step();
  // After a single frame the option must already be at index 2, behind the introduction and the
  // first narration, with the typing bubble after it.
  EXPECT_EQ(Bubbles(screen).at(2), chosen);
  EXPECT_TRUE(Typing(screen));
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_WAITING);
  ASSERT_TRUE(s.RunUntil([&] { return StoryRequests() == 2 && Shown(OPTIONS) && !Typing(screen); }, 8)) << "next turn";
  // Introduction, narration, chosen option, narration.
  EXPECT_EQ(Bubbles(screen).size(), 4u);
  EXPECT_GE(mia->storyGF->lastOptionId, 0);
  const std::vector<std::string> offered = ShownOptions(story);

  // Back and again: the same options, no request.
  ASSERT_TRUE(engine::ui::Click(nullptr, BACK));
  ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE) && !Shown(CHAT); }, 3)) << "back on the profile";
  ASSERT_TRUE(engine::ui::Click(nullptr, STORY_BUTTON));
  ASSERT_TRUE(s.RunUntil([] { return Shown(CHAT) && Shown(OPTIONS); }, 3));
  // Gives a request wrongly sent on reopening time to reach the server before the count is
  // checked.
  s.Run(2);
  EXPECT_EQ(StoryRequests(), 2u);
  EXPECT_EQ(ShownOptions(story), offered);
  EXPECT_EQ(Bubbles(screen).size(), 4u);

  {
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_TRUE(renderer);
    s.Step();
    const auto path = dir.Path() / "story.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    if (const char* shots = std::getenv("SORREL_E2E_SHOTS"))
      std::filesystem::copy_file(path, std::string(shots) + "/story.png", std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::media::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_GT(sorrel_test::DistinctColours(*shot, 16), 3u) << "not blank";
  }

  // A turn the server never answers: it stops within the delay.
  sorrel::server::RouteFault slow;
  // The 30 second delay is longer than the 25 seconds allowed below, so the failure has to come
  // from the server stopping and not from a late answer. It applies to one request only.
  slow.delayMs = 30000;
  slow.times = 1;
  server->Control().SetFault("POST /api/chat", slow);
  // ShownOptions leaves a filled path alone, and this one still names the option clicked earlier.
  nsPath.clear();
  ShownOptions(story, &nsPath);
  ASSERT_FALSE(nsPath.empty());
  ASSERT_TRUE(engine::ui::Click(nullptr, nsPath));
  // Stopping only after the request is recorded makes this a turn cut off on its way, not a
  // refused connection.
  ASSERT_TRUE(s.RunUntil([&] { return StoryRequests() == 3; }, 5)) << "the request reached the server";
  const int port = server->Port();
  server->Stop();
  ASSERT_TRUE(s.RunUntil([&] { return TapOffered() && !Typing(screen); }, 25)) << "the failed turn offers a tap";
  EXPECT_EQ(Line(), ZEV::StoryFlow::TEXT_TAP);
  // Counted after the failure, so the chosen option's bubble is already included and sending the
  // turn again may add only the narration.
  const size_t shownBefore = Bubbles(screen).size();

  // StartServer builds the new server before its assignment would destroy the old one, so the old
  // one is released first to free the file and the port.
  server.reset();
  StartServer(port);
  s.Run(0.5f);
  ASSERT_TRUE(engine::ui::Click(nullptr, TAP)) << "nothing covers the tap target";
  // The new server has its own count, so 1 means that the tap sent the turn exactly once.
  ASSERT_TRUE(s.RunUntil([&] { return Shown(OPTIONS) && !Typing(screen) && StoryRequests() == 1; }, 10))
      << "the turn completes on the restarted server";
  bubbles = Bubbles(screen);
  EXPECT_EQ(bubbles.size(), shownBefore + 1) << "the narration only: the option was not stored twice";
  EXPECT_EQ(bubbles.back().rfind("<i>", 0), 0u);
}
