// The whole game, headless on the stepped clock, chatting with a companion against an in-process
// sorrel-server on a database file, in energy: two quick messages are answered in order (the
// second waits its turn, and the chat's interstitial after it is closed), a scripted reply offers
// an SA option that is sent once its advert completes, her newest bubble takes a reaction and a
// report, and a message sent while the server stops shows Error at once and, resent after the
// restart, is delivered and charged once. What is drawn is not blank.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "backend/ZarvoGirlFriendController.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/PopupMessageReport.h"
#include "chat/ReactMessagePanel.h"
#include "chat/ScreenChat.h"
#include "chat/StoryOption.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/ReactMessageConfig.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "home/ScreenMainMenu.h"
#include "server/Server.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/TempDataDir.h"

namespace {

// Plays one long conversation through the real screens: input goes in by clicks and typing on node
// paths, and results are read from the chat list's bubbles, the server's request log and the
// stored history. The steps build on each other, so the counts of requests and bubbles run on from
// one part to the next. Waiting is done with RunUntil on stepped game time, while the server's own
// clock stands still. The server is replaced midway by a new object on the same port and database
// file, which keeps history and balances but starts its request log afresh.
constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* CHAT = "UI/ScreenChat";
constexpr const char* INPUT = "UI/ScreenChat/ChatSuggestion/InputSuggest";
constexpr const char* SEND = "UI/ScreenChat/ChatSuggestion/BtnSendSuggestion";
constexpr const char* ADVERT = "Ads/Advert";
constexpr const char* ADVERT_CLOSE = "Ads/Advert/BtnClose";
constexpr const char* RETRY = "Gates/PopupNoInternet/MainPanel/BtnRetry";
// The first line is her bubble; the line marked -SA: becomes an option button, which shows the
// text without the marker.
constexpr const char* SCRIPTED = "Shall we go out tonight?\n-SA: a well-known place";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }

// Turns a node into the path that Click takes, from the root down, by putting each parent's name
// in front: "/BtnBack" grows to "/HeaderNormal/BtnBack" and so on, and the leading slash is cut at
// the end. The node must not be null, as substr(1) throws on the empty path.
std::string PathOf(const engine::Node* node) {
  std::string path;
  for (const engine::Node* n = node; n; n = n->Parent()) path = "/" + n->Name() + path;
  return path.substr(1);
}

class ChatFlowE2E : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(std::getenv("SORREL_E2E_LOG") != nullptr);
    // The database lies in a file, not in memory, so a second server can carry on with the same
    // user, messages and balances.
    server = std::make_unique<sorrel::server::Server>((dir.Path() / "server.db").string());
    // Port 0 leaves the choice to the system. The port is kept because the restarted server has to
    // answer at the address the game already holds.
    ASSERT_GT(port = server->Start(0), 0);
    Rules();
  }
  void TearDown() override {
    if (server) server->Stop();
    engine::Log::SetEcho(true);
  }
  // The wallet does not refill by itself while the test runs, and quick messages are not flooding.
  void Rules() {
    // These settings belong to one server object, so Rules runs again after the restart. clockMs
    // is fixed when the fixture is built, which gives both servers the same instant.
    server->Control().UseManualClock(clockMs);
    server->Control().SetChatFloodLimit(0);
  }
  // Counts the sends the current server has seen; other methods on the same path are left out. A
  // new server starts from 0.
  size_t ChatPosts() const {
    size_t n = 0;
    for (const auto& r : server->Control().RequestsTo("/api/chat"))
      if (r.method == "POST") ++n;
    return n;
  }
  // Skips tags and the typing mark. The pointers aim at the list's own items, so the test fetches
  // them anew after stepping instead of holding on to them.
  static std::vector<const ChatItem*> Bubbles(ZEV::ScreenChat* screen) {
    std::vector<const ChatItem*> out;
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.IsBubble() && !item.isTyping)
        out.push_back(&item);
    return out;
  }
  static std::vector<std::string> Texts(ZEV::ScreenChat* screen) {
    std::vector<std::string> out;
    for (const ChatItem* item : Bubbles(screen)) out.push_back(item->text);
    return out;
  }
  static ZEV::MessageStatus* BadgeOf(const ChatItem* item) {
    return item->gameObject->GetComponent<ZEV::MessageUI>()->messageStatus.Get();
  }
  static bool HasText(ZEV::ScreenChat* screen, const std::string& text) {
    for (const ChatItem* item : Bubbles(screen))
      if (item->text == text) return true;
    return false;
  }
  void Say(sorrel_test::GameSession& s, const std::string& text) {
    ASSERT_TRUE(engine::ui::Type(nullptr, INPUT, text));
    ASSERT_TRUE(engine::ui::Click(nullptr, SEND));
    s.Step();
  }
  // The desktop advert plays, then its close button ends it.
  void CloseAdvert(sorrel_test::GameSession& s) {
    ASSERT_TRUE(s.RunUntil([] { return Shown(ADVERT); }, 5)) << "an interstitial";
    ASSERT_TRUE(s.RunUntil([] { return Shown(ADVERT_CLOSE); }, 10)) << "the advert's close button";
    ASSERT_TRUE(engine::ui::Click(nullptr, ADVERT_CLOSE));
    ASSERT_TRUE(s.RunUntil([] { return !Shown(ADVERT); }, 3));
  }
  // Steps the game until the promise settles, for at most 15 seconds. It returns a value, so
  // ASSERT cannot be used here; a promise still pending is reported and its outcome returned all
  // the same, which is why callers check HasValue.
  template <typename T>
  static engine::Outcome<T> Wait(sorrel_test::GameSession& s, const engine::Promise<T>& p) {
    s.RunUntil([&] { return !p.IsPending(); }, 15);
    EXPECT_FALSE(p.IsPending());
    return p.GetOutcome();
  }

  // Declared before the server so that it outlives it, as the server's database lies in this
  // folder.
  sorrel_test::TempDataDir dir{"e2e-chat-flow"};
  std::unique_ptr<sorrel::server::Server> server;
  int port = 0;
  const int64_t clockMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
};

}  // namespace

TEST_F(ChatFlowE2E, QuickMessagesAnOptionAReactionAReportAndAResendThroughAStoppedServer) {
  sorrel_test::GameSession s(server->BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  auto* game = ZEV::Pool::Get<ZEV::Game>();
  ASSERT_TRUE(s.RunUntil([&] { return !game->accessToken.empty() && !Shown("Loading/LoadingView"); }, 15))
      << "login and the loading screen's end";
  s.Run(1);
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  auto* net = ZEV::Pool::Get<ZEV::ZarvoGirlFriendController>();
  const auto userId = server->UserForToken(game->accessToken);
  ASSERT_TRUE(userId && net);

  auto picture = std::make_shared<ZEV::ImageInfo>();
  picture->imageId = 1;
  picture->imageUrl = server->Url("/static/persona/1.png");
  auto created = Wait(s, net->CreateNewGirlFriend("Mia", picture));
  ASSERT_TRUE(created.HasValue()) << created.reason;
  std::shared_ptr<ZEV::GirlFriend> mia = created.value->data;
  player->listGirlFriend.push_back(mia);

  // Chat in energy with the option boxes: no gold, and any interstitial revenue wakes energy chat.
  ASSERT_TRUE(server->SetBalance(*userId, "gold", 0));
  ASSERT_TRUE(server->SetBalance(*userId, "energy", 20));
  // The balances were changed on the server behind the game's back; this fetch brings them over
  // before the cost type is read.
  ASSERT_TRUE(Wait(s, net->UserCheckBalance(false)).HasValue());
  player->wakeupECPMMin = 0;
  game->chatSuggestionVer = 1;
  ASSERT_EQ(game->chatCostType(), ZEV::PlayerSecret::CurrencyType::energy);

  // Her chat, opened from her profile.
  ZEV::UIGroup* ui = ZEV::Pool::Get<ZEV::UIGroup>();
  ZEV::ScreenMainMenu* profile = ui->ScreenMainMenu();
  ZEV::ScreenChat* screen = ui->ScreenChat();
  ASSERT_TRUE(profile && screen);
  profile->Init(mia, mia->avatar, true);
  ui->ShowScreen(profile);
  s.Run(0.5f);
  const engine::ui::UiResult chat = engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnChat");
  ASSERT_TRUE(chat) << chat.message;
  ASSERT_TRUE(s.RunUntil([&] { return Shown(CHAT) && !screen->IsBlockScrollRectLoadChat(); }, 10)) << "chat screen";
  s.Run(0.5f);

  // Two messages at once: one request; the second waits, shown Sending.
  Say(s, "Hello Mia");
  Say(s, "Are you free tonight?");
  ASSERT_TRUE(s.RunUntil([&] { return ChatPosts() == 1; }, 5));
  // The count is checked again after half a second, so a second request that was merely a little
  // late would be caught.
  s.Run(0.5f);
  EXPECT_EQ(ChatPosts(), 1u);
  std::vector<const ChatItem*> bubbles = Bubbles(screen);
  ASSERT_EQ(bubbles.size(), 2u);
  EXPECT_EQ(BadgeOf(bubbles[1])->status, ZEV::MsgStatus::Sending);
  ASSERT_TRUE(s.RunUntil([&] { return BadgeOf(Bubbles(screen)[0])->status == ZEV::MsgStatus::Sent; }, 5))
      << "her first answer arrived";
  // Set only after the first answer is in; earlier, the scripted text could have gone to "Hello
  // Mia".
  server->Control().SetChatReply(SCRIPTED, 1);  // her answer to the second message
  // The chat's cadence: an interstitial after the second message.
  CloseAdvert(s);

  ASSERT_TRUE(s.RunUntil([&] { return ChatPosts() == 2; }, 15)) << "the second goes out after her first reply";
  ASSERT_TRUE(s.RunUntil([&] { return Bubbles(screen).size() >= 3; }, 2));
  ASSERT_TRUE(s.RunUntil([&] { return HasText(screen, "Shall we go out tonight?"); }, 15)) << "her second reply";
  std::vector<const ChatItem*> answered = Bubbles(screen);
  // Two from the player and two from her. The second message was shown before it was sent, so it
  // stands above her first answer although it reached the server after it.
  ASSERT_EQ(answered.size(), 4u);
  EXPECT_EQ(answered[0]->text, "Hello Mia");
  EXPECT_EQ(answered[1]->text, "Are you free tonight?");
  EXPECT_EQ(answered[2]->itemType, ChatItem::enumChatItemType::LeftChatMessage);
  EXPECT_EQ(answered[3]->text, "Shall we go out tonight?");
  for (const ChatItem* item : Bubbles(screen))
    if (item->itemType == ChatItem::enumChatItemType::RightChatMessage) {
      EXPECT_EQ(BadgeOf(item)->status, ZEV::MsgStatus::None);
    }

  // Her option: shown, and sent once its advert completes.
  s.Run(0.3f);
  ASSERT_TRUE(Shown("UI/ScreenChat/ChatSuggestion/SA_Option"));
  EXPECT_EQ(*engine::ui::ShownText(nullptr, "UI/ScreenChat/ChatSuggestion/SA_Option"), "a well-known place");
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenChat/ChatSuggestion/SA_Option"));
  s.Run(0.3f);
  EXPECT_EQ(ChatPosts(), 2u) << "nothing while the advert plays";
  CloseAdvert(s);
  ASSERT_TRUE(s.RunUntil([&] { return ChatPosts() == 3; }, 5));
  EXPECT_EQ(server->Control().RequestsTo("/api/chat").back().body.find("a well-known place") != std::string::npos, true);
  // The 4 bubbles so far, the option as a message and her answer make 6. The delay count must also
  // be 0, so that no part of a reply is still held back when the test goes on.
  ASSERT_TRUE(s.RunUntil([&] { return Bubbles(screen).size() == 6 && screen->CountDelayChatResponse(mia->id) == 0; }, 15))
      << "her answer to the option";
  EXPECT_EQ(Texts(screen)[4], "a well-known place");
  s.Run(0.5f);

  // A reaction under her newest bubble.
  ZEV::ReactMessagePanel* bar = screen->chatUI->reactMsg.Get();
  ASSERT_TRUE(bar && bar->GetNode()->ActiveInHierarchy()) << "the reaction bar under her newest bubble";
  ZEV::MessageUI* newest = bar->curMessageUI.Get();
  ASSERT_TRUE(newest && newest->chatMessageInfo);
  const int32_t emoji = ZEV::Pool::Get<ZEV::GameConfig>()->reactMessageConfig->listReactData.front().id;
  ASSERT_TRUE(engine::ui::Click(nullptr, PathOf(bar->GetNode()) + "/Box/EmojiGroup/Emoji" + std::to_string(emoji)));
  s.Run(0.5f);
  EXPECT_TRUE(newest->emojiGroup->GetNode()->ActiveSelf()) << "the reaction shows on her bubble";
  auto page = Wait(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetListChatMessage(mia->id, false));
  ASSERT_TRUE(page.HasValue());
  bool stored = false;
  // Matches the row by message id and wants exactly one emoji in the stored list; the mark on the
  // bubble alone would not show that anything was saved.
  for (const auto& row : (*page.value)->data)
    if (row->id == newest->chatMessageInfo->id)
      stored = ZEV::GamePlayGroup::GetReactEmoji(*row) == std::optional<std::vector<int32_t>>{std::vector<int32_t>{emoji}};
  EXPECT_TRUE(stored) << "the reaction is stored with her message";

  // Back to her profile and in again: the bar is there; report the message.
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenChat/HeaderNormal/BtnBack"));
  s.Run(0.5f);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnChat"));
  ASSERT_TRUE(s.RunUntil([&] { return Shown(CHAT) && !screen->IsBlockScrollRectLoadChat(); }, 10));
  s.Run(0.5f);
  // Taken from the list again, since the chat was closed and opened in between.
  bar = screen->chatUI->reactMsg.Get();
  ASSERT_TRUE(bar->GetNode()->ActiveInHierarchy());
  ASSERT_TRUE(engine::ui::Click(nullptr, PathOf(bar->GetNode()) + "/Box/BtnReport"));
  ASSERT_TRUE(s.RunUntil([] { return Shown("UI/Popups/PopupMessageReport"); }, 3)) << "report popup";
  s.Run(0.5f);
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupMessageReport/MainPanel/Content/Reasons/Reason2"));
  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/Popups/PopupMessageReport/MainPanel/Content/BtnReport"));
  s.Run(0.6f);
  // The expected text is looked up with the same number as the reason clicked, 2.
  const std::string answer = *ZEV::Pool::Get<ZEV::GameConfig>()->reactMessageConfig->GetReportRes(2);
  EXPECT_EQ(Texts(screen).back(), answer);
  page = Wait(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetListChatMessage(mia->id, false));
  ASSERT_TRUE(page.HasValue());
  EXPECT_EQ((*page.value)->data.back()->message, answer);
  EXPECT_TRUE((*page.value)->data.back()->isResponeReport);

  {
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_TRUE(renderer);
    s.Step();
    const auto path = dir.Path() / "chat-flow.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    // Keeps a copy when the variable names a folder. The folder must exist already, as copy_file
    // makes none and throws on failure.
    if (const char* shots = std::getenv("SORREL_E2E_SHOTS"))
      std::filesystem::copy_file(path, std::string(shots) + "/chat-flow.png",
                                 std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::media::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_GT(sorrel_test::DistinctColours(*shot, 16), 3u) << "not blank";
  }

  // A message into a server that stops before answering: Error with resend at once.
  const double energyBefore = *server->Balance(*userId, "energy");
  server->Control().SetFault("POST /api/chat", {std::nullopt, 8000, false, 1, false});
  Say(s, "Still there?");
  // Makes sure the request has arrived before Stop is called, so the failure is one of an
  // unanswered message and not of one never received. It is the fourth: two typed, the option and
  // this one.
  ASSERT_TRUE(s.RunUntil([&] { return ChatPosts() == 4; }, 5));
  s.Run(0.5f);
  server->Stop();
  ASSERT_TRUE(s.RunUntil([&] { return BadgeOf(Bubbles(screen).back())->status == ZEV::MsgStatus::Error; }, 5))
      << "Error at once";
  EXPECT_TRUE(BadgeOf(Bubbles(screen).back())->IsResendEnabled());
  // The failed send also has to release the per-companion block on sending.
  EXPECT_FALSE(game->dictBlockSendChatServer[mia->id]);

  // The server comes back on the same port and file; the lost-connection popup goes; resend.
  server = std::make_unique<sorrel::server::Server>((dir.Path() / "server.db").string());
  // The game was given its address at the start, so only the same port will do. The first server
  // was stopped above and is destroyed by the assignment, which leaves the port free.
  ASSERT_EQ(server->Start(port), port);
  Rules();
  ASSERT_TRUE(s.RunUntil([] { return Shown(RETRY); }, 3)) << "the lost-connection popup";
  ASSERT_TRUE(engine::ui::Click(nullptr, RETRY));
  ASSERT_TRUE(s.RunUntil([] { return !Shown(RETRY) && !Shown("Loading/LoadingView"); }, 15))
      << "the lost-connection popup closes and the start-up runs again";
  s.Run(1);
  if (!Shown(CHAT)) {
    // The start-up ends on the home screens: back to her chat through her profile.
    profile->Init(mia, mia->avatar, false);
    ui->ShowScreen(profile);
    s.Run(0.5f);
    ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenMainMenu/BtnChat"));
    ASSERT_TRUE(s.RunUntil([&] { return Shown(CHAT) && !screen->IsBlockScrollRectLoadChat(); }, 10));
    s.Run(0.5f);
  }
  // The failed message has to survive the start-up running again, still last in the list and with
  // its error.
  ASSERT_EQ(BadgeOf(Bubbles(screen).back())->status, ZEV::MsgStatus::Error) << "still failed, ready to resend";
  const ChatItem* failed = Bubbles(screen).back();
  ASSERT_EQ(failed->text, "Still there?");
  const engine::ui::UiResult resend = engine::ui::Click(nullptr, PathOf(BadgeOf(failed)->m_ResendBtn->GetNode()));
  ASSERT_TRUE(resend) << resend.message;
  // Back to 1, not 5: the four earlier sends were counted by the first server object.
  ASSERT_TRUE(s.RunUntil([&] { return ChatPosts() == 1; }, 5)) << "the resend reaches the new server";
  ASSERT_TRUE(s.RunUntil([&] { return Bubbles(screen).back()->itemType == ChatItem::enumChatItemType::LeftChatMessage; },
                         15))
      << "her answer to the resent message";
  int shownTimes = 0;
  // Resending has to reuse the failed bubble; a new one would make this 2.
  for (const std::string& text : Texts(screen)) shownTimes += text == "Still there?" ? 1 : 0;
  EXPECT_EQ(shownTimes, 1) << "shown once";
  EXPECT_NE(server->Control().RequestsTo("/api/chat").back().Header("Idempotency-Key"), "");
  // With 17 before, say, 16 must be left: a charge for the interrupted attempt as well would leave
  // 15.
  EXPECT_DOUBLE_EQ(*server->Balance(*userId, "energy"), energyBefore - 1) << "charged once";
  page = Wait(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetListChatMessage(mia->id, false));
  ASSERT_TRUE(page.HasValue());
  int storedTimes = 0;
  // Only the player's own rows count, so a reply that repeats the text could not raise the number.
  for (const auto& row : (*page.value)->data) storedTimes += row->isUser && row->message == "Still there?" ? 1 : 0;
  EXPECT_EQ(storedTimes, 1) << "stored once";
}
