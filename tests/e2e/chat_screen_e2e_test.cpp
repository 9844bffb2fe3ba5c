// The whole game, headless on the stepped clock, against an in-process sorrel-server: a companion
// created through the backend with 25 stored messages (the last two the player's, never answered)
// opens on her newest 20 with the two failed and ready to resend, scrolling to the top brings the
// rest, a keyboard lifts the bottom bar, and back leaves for the start screen. What is drawn is
// not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/NetworkGroup.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ScreenChat.h"
#include "core/KeyboardHelper.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "data/ChatMessage.h"
#include "data/Game.h"
#include "data/GamePlayGroup.h"
#include "data/ImageInfo.h"
#include "data/PlayerSecret.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

// One test drives the whole conversation: it steps a GameSession until a condition holds, clicks
// nodes by path and reads the list items straight from the screen's ChatUI. Its steps depend on
// each other: log in, create the companion, store her rows, and only then show the screen, so that
// opening it has something to load. The fixture's helpers turn a promise into an outcome and tell
// when the list has stopped loading. The rows are read back at the end to compare what is stored
// with what was drawn.
constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* CHAT = "UI/ScreenChat";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }

class ChatScreenE2E : public sorrel_test::E2ETest {
protected:
  // The keyboard is simulated through a static call, not through the session, so its height is put
  // back to 0 here however the test ends, before the base fixture cleans up.
  void TearDown() override {
    ZEV::KeyboardHelper::SimulateKeyboard(0);
    sorrel_test::E2ETest::TearDown();
  }
  // The promise gets at most 10 seconds of stepping. A timeout is recorded by EXPECT, since ASSERT
  // cannot be used in a function that returns a value, and the outcome is returned anyway: callers
  // check it before they use its value.
  template <typename T>
  static engine::Outcome<T> Wait(sorrel_test::GameSession& s, const engine::Promise<T>& p) {
    s.RunUntil([&] { return !p.IsPending(); }, 10);
    EXPECT_FALSE(p.IsPending());
    return p.GetOutcome();
  }
  // Items that are not bubbles are left out, so the size counts messages. The pointers lead into
  // chatItems itself; fetch them again after anything that changes the list.
  static std::vector<const ChatItem*> Bubbles(ZEV::ScreenChat* screen) {
    std::vector<const ChatItem*> out;
    for (const ChatItem& item : screen->chatUI->chatItems)
      if (item.IsBubble())
        out.push_back(&item);
    return out;
  }
  // Waits pair this with a visible screen or a bubble count, because either can be right while a
  // page is still loading or scrolling is still blocked.
  static bool Settled(ZEV::ScreenChat* screen) {
    return !screen->IsBlockScrollRectLoadChat() && !screen->IsLoadingMoreChat();
  }
};

}  // namespace

TEST_F(ChatScreenE2E, AStoredConversationOpensPagesBackLiftsAboveTheKeyboardAndGoesBack) {
  sorrel_test::GameSession s(server.BaseUrl());
  ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
  s.Run(1);
  ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
  ASSERT_TRUE(s.RunUntil([] { return !ZEV::Pool::Get<ZEV::Game>()->accessToken.empty(); }, 15)) << "login";
  s.Run(1);

  auto picture = std::make_shared<ZEV::ImageInfo>();
  picture->imageId = 1;
  picture->imageUrl = server.Url("/static/persona/1.png");
  auto created = Wait(s, ZEV::Pool::Get<ZEV::NetworkGroup>()->CreateNewGirlFriend("Mia", picture));
  ASSERT_TRUE(created.HasValue()) << created.reason;
  std::shared_ptr<ZEV::GirlFriend> mia = created.value->data;
  ASSERT_TRUE(mia && mia->id > 0);
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  // The test enters her in the player's list and makes her curGF itself, before the chat screen is
  // shown.
  player->listGirlFriend.push_back(mia);
  player->curGF = mia;

  std::vector<ZEV::ChatMessage> rows;
  for (int i = 1; i <= 25; ++i) {
    // Rows 1 to 23 are hers (sender 0); 24 and 25 are the player's (sender 1). All go in with
    // status None.
    const bool mine = i > 23;
    rows.emplace_back(mine ? 1 : 0, (mine ? "Are you there? " : "Hello from Mia, message ") + std::to_string(i), true,
                      false, "", ZEV::MsgStatus::None);
  }
  ASSERT_TRUE(Wait(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->AddChatContent(mia->id, rows)).Resolved());

  ZEV::Pool::Get<ZEV::Game>()->isFocusChat = true;
  ZEV::UIGroup* ui = ZEV::Pool::Get<ZEV::UIGroup>();
  ZEV::ScreenChat* screen = ui->ScreenChat();
  ASSERT_TRUE(screen);
  ui->ShowScreen(screen);
  ASSERT_TRUE(s.RunUntil([&] { return Shown(CHAT) && Settled(screen); }, 10)) << "chat screen";
  s.Run(0.5f);

  std::vector<const ChatItem*> bubbles = Bubbles(screen);
  // The newest 20 of 25 are rows 6 to 25, so indexes 18 and 19 below are rows 24 and 25. ASSERT
  // stops the test before those indexes are used on a shorter list.
  ASSERT_EQ(bubbles.size(), 20u);
  EXPECT_EQ(bubbles.back()->text, "Are you there? 25");
  for (const ChatItem* item : {bubbles[18], bubbles[19]}) {
    auto* badge = item->gameObject->GetComponent<ZEV::MessageUI>()->messageStatus.Get();
    // Both rows were stored with None, so an Error here was set while the conversation opened.
    EXPECT_EQ(badge->status, ZEV::MsgStatus::Error);
    EXPECT_TRUE(badge->IsResendEnabled());
  }
  EXPECT_EQ(*engine::ui::ShownText(nullptr, "UI/ScreenChat/HeaderProfile/Title"), "Mia");

  const std::string shots = std::getenv("SORREL_E2E_SHOTS") ? std::getenv("SORREL_E2E_SHOTS") : "";
  {
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_TRUE(renderer);
    s.Step();
    const auto path = dir.Path() / "chat.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    // Without SORREL_E2E_SHOTS the copy is skipped; the picture in the test's own folder is still
    // made and checked.
    if (!shots.empty())
      std::filesystem::copy_file(path, shots + "/chat.png", std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::media::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_GT(sorrel_test::DistinctColours(*shot, 16), 3u) << "not blank";
  }

  ASSERT_TRUE(engine::ui::Scroll(nullptr, "UI/ScreenChat/Layout/ChatUI", 100000));
  // The 5 older rows take the count from 20 to 25. Bubbles is called afresh on each check because
  // the list changes as they arrive.
  ASSERT_TRUE(s.RunUntil([&] { return Bubbles(screen).size() == 25 && Settled(screen); }, 5)) << "older messages";
  EXPECT_EQ(Bubbles(screen).front()->text, "Hello from Mia, message 1");

  // The bar stands on the banner advert's area, and the keyboard lifts it from there.
  const float banner = screen->bannerArea->Size().y;
  // The 0.01 allows for float rounding between the two world rectangles.
  EXPECT_GE(screen->bottomInput->WorldRect().yMin() + 0.01f, screen->bannerArea->WorldRect().yMax());
  ZEV::KeyboardHelper::SimulateKeyboard(300);
  s.Step();
  EXPECT_GT(screen->bottomInput->AnchoredPosition().y, banner) << "the bar rides above the keyboard";
  ZEV::KeyboardHelper::SimulateKeyboard(0);
  s.Step();
  // With the keyboard gone the bar returns to the banner's height, not to 0.
  EXPECT_FLOAT_EQ(screen->bottomInput->AnchoredPosition().y, banner);

  ASSERT_TRUE(engine::ui::Click(nullptr, "UI/ScreenChat/HeaderProfile/BtnBack"));
  ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenStart") && !Shown(CHAT); }, 5)) << "back to the start screen";

  std::vector<ZEV::MsgStatus> stored;
  auto page = Wait(s, ZEV::Pool::Get<ZEV::GamePlayGroup>()->GetListChatMessage(mia->id, false));
  ASSERT_TRUE(page.HasValue());
  for (const auto& row : (*page.value)->data) stored.push_back(row->Status());
  // The indexes below are unsigned, so on an empty page size() - 1 would wrap round to a huge
  // number.
  ASSERT_GE(stored.size(), 2u);
  EXPECT_EQ(stored[stored.size() - 1], ZEV::MsgStatus::Error) << "the failed marks are stored";
  EXPECT_EQ(stored[stored.size() - 2], ZEV::MsgStatus::Error);
}
