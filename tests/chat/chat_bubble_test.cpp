// One bubble: its delivery badge, its reaction emoji (pop, burst, a reaction held back while the
// message is being sent), the long press that expands the reaction bar, and the reply-option
// buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ChatIcons.h"
#include "chat/ChatListArt.h"
#include "chat/ChatUI.h"
#include "chat/MessageStatus.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessagePanel.h"
#include "chat/StoryOption.h"
#include "chat_fixture.h"
#include "core/ReactMessageConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"

namespace chat_test {
namespace {

using Type = ChatUI::enumChatMessageType;

// Sets up a real chat list on the test canvas. Taps and holds are aimed at node paths, so the
// layout has to be built before the list is initialised and rebuilt whenever a test adds a bubble
// it wants to touch.
class ChatBubbleTest : public ChatFixture {
public:
  void SetUp() override {
    ChatFixture::SetUp();
    list = ZEV::ChatListArt::CreateList(root);
    list->rootTransform()->Stretch();
    Start();
    ui->RebuildLayoutNow();
    list->Init();
  }
  // The emoji argument is the stored text form of a reaction list, such as "[3,1]"; leaving it out
  // gives a row without reactions.
  std::shared_ptr<ZEV::ChatMessageInfo> Row(int64_t id, bool isUser, std::string text, std::string emoji = "") {
    auto row = std::make_shared<ZEV::ChatMessageInfo>();
    row->id = id;
    row->isUser = isUser;
    row->message = std::move(text);
    row->listEmojiId = std::move(emoji);
    return row;
  }
  // The path of the bubble in the i-th holder, from the canvas.
  std::string BubblePath(ZEV::MessageUI* bubble) const {
    // Each bubble sits in a holder node of its own under Content, so the path needs the parent's
    // name as well as the bubble's.
    return "ChatUI/Content/" + bubble->GetNode()->Parent()->Name() + "/" + bubble->GetNode()->Name();
  }
  std::shared_ptr<engine::media::Sprite> Emoji(int32_t id) const { return config->reactMessageConfig->GetEmojiIcon(id); }

  ChatUI* list = nullptr;
};

TEST_F(ChatBubbleTest, TheBadgeShowsTheStatusAndOnlyAFailedMessageCanBeResent) {
  ZEV::MessageUI* bubble = list->AddChatMessage("mine", Type::MessageRight);
  ASSERT_TRUE(bubble && bubble->messageStatus);
  ZEV::MessageStatus* badge = bubble->messageStatus.Get();
  struct Case {
    ZEV::MsgStatus status;
    bool shown;
    ZEV::ChatIcons::Kind icon;
    bool resend;
  };
  // Resending is open for Error alone. The icon in the None row is a filler that is not compared,
  // because the badge is hidden there.
  const Case cases[] = {
      {ZEV::MsgStatus::Error, true, ZEV::ChatIcons::Kind::Error, true},
      {ZEV::MsgStatus::Sending, true, ZEV::ChatIcons::Kind::Sending, false},
      {ZEV::MsgStatus::Sent, true, ZEV::ChatIcons::Kind::Sent, false},
      {ZEV::MsgStatus::None, false, ZEV::ChatIcons::Kind::Sent, false},
  };
  for (const Case& c : cases) {
    bubble->SetStatus(c.status);
    const std::string label = std::to_string(static_cast<int>(c.status));
    EXPECT_EQ(badge->status, c.status) << label;
    EXPECT_EQ(badge->GetNode()->ActiveSelf(), c.shown) << label;
    EXPECT_EQ(badge->IsResendEnabled(), c.resend) << label;
    if (c.shown) {
      EXPECT_EQ(badge->m_Img->GetSprite(), ZEV::ChatIcons::Sprite(c.icon)) << label;
    }
  }
  // The tween id contains the instance id, so the badges of different bubbles do not stop each
  // other's animation.
  EXPECT_EQ(badge->m_TweenId(), "MessageStatus_" + std::to_string(badge->InstanceId()));

  std::vector<std::pair<int64_t, std::string>> resent;
  badge->onResend = [&](int64_t id, const std::string& text) { resent.emplace_back(id, text); };
  // The badge is told the id and text in advance and hands both back when tapped, so the callback
  // needs no lookup of the message.
  badge->SetResend(42, "mine");
  bubble->SetStatus(ZEV::MsgStatus::Error);
  // The status change makes the badge visible again after the None case; a frame and a layout pass
  // follow so that the click finds it in place.
  Step();
  ui->RebuildLayoutNow();
  ASSERT_TRUE(engine::ui::Click(root, BubblePath(bubble) + "/Status"));
  Step();
  EXPECT_EQ(resent, (std::vector<std::pair<int64_t, std::string>>{{42, "mine"}}));
}

TEST_F(ChatBubbleTest, AReactionPopsInThenBurstsAndItsTweenDiesWithTheBubble) {
  ZEV::MessageUI* bubble = list->AddChatMessage(Row(1, false, "a reply", "[3,1]"));
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->emojiIcon->GetSprite(), Emoji(3)) << "the first stored reaction";
  bubble->SetReact(2);
  EXPECT_EQ(bubble->emojiIcon->GetSprite(), Emoji(2));
  bubble->DoAnimReact();
  EXPECT_TRUE(engine::Tweens::IsTweening(bubble->TWEEN_ANIM()));
  EXPECT_EQ(bubble->TWEEN_ANIM(), "anim" + std::to_string(bubble->GetNode()->InstanceId()));
  // The pop starts from scale 0 as soon as the animation is requested, before any frame has run.
  EXPECT_FLOAT_EQ(bubble->emojiGroup->LocalScale().x, 0);
  Run(0.15f);
  EXPECT_GT(bubble->emojiGroup->LocalScale().x, 0);
  EXPECT_FALSE(bubble->emojiBurst->GetNode()->ActiveSelf()) << "the burst follows the pop";
  // That makes 0.35 s in total: the group has reached full size and the burst, hidden at 0.15 s,
  // is now showing the same icon.
  Run(0.2f);
  EXPECT_FLOAT_EQ(bubble->emojiGroup->LocalScale().x, 1);
  EXPECT_TRUE(bubble->emojiBurst->GetNode()->ActiveSelf());
  EXPECT_EQ(bubble->emojiBurst->GetSprite(), Emoji(2));

  bubble->DoAnimReact();
  // The id is copied while the bubble is alive, since it is built from the bubble's node and
  // cannot be asked for once the list is cleared.
  const std::string id = bubble->TWEEN_ANIM();
  list->ClearChatItems();
  Step();
  EXPECT_FALSE(engine::Tweens::IsTweening(id)) << "no tween outlives its bubble";
}

TEST_F(ChatBubbleTest, AReactionAskedForWhileSendingPlaysOnceWithItsIconWhenSent) {
  ZEV::MessageUI* bubble = list->AddChatMessage("a reply", Type::MessageLeft);
  ASSERT_TRUE(bubble);
  // The test attaches a badge to this left-hand bubble itself, because the reaction logic depends
  // on the delivery status.
  auto* badge = bubble->GetNode()->AddChild("Status")->AddComponent<ZEV::MessageStatus>();
  bubble->messageStatus = badge;

  bubble->SetStatus(ZEV::MsgStatus::Error);
  // After a failure the reaction is dropped at once instead of being held back.
  bubble->DoReact(4);
  EXPECT_FALSE(bubble->emojiGroup->GetNode()->ActiveSelf()) << "a failed message takes no reaction";

  bubble->SetStatus(ZEV::MsgStatus::Sending);
  // While sending, the request is only remembered: nothing is shown and no tween starts until the
  // status becomes Sent.
  bubble->DoReact(4);
  EXPECT_TRUE(bubble->IsWaitingToShowReact());
  EXPECT_FALSE(bubble->emojiGroup->GetNode()->ActiveSelf());
  EXPECT_FALSE(engine::Tweens::IsTweening(bubble->TWEEN_ANIM()));

  bubble->SetStatus(ZEV::MsgStatus::Sent);
  EXPECT_FALSE(bubble->IsWaitingToShowReact());
  EXPECT_TRUE(bubble->emojiGroup->GetNode()->ActiveSelf());
  EXPECT_EQ(bubble->emojiIcon->GetSprite(), Emoji(4)) << "the icon of the reaction asked for";
  EXPECT_TRUE(engine::Tweens::IsTweening(bubble->TWEEN_ANIM()));
  // The first animation has to finish before the status is repeated, otherwise its own tween would
  // still be running and hide a replay.
  Run(0.4f);
  bubble->SetStatus(ZEV::MsgStatus::Sent);
  EXPECT_FALSE(engine::Tweens::IsTweening(bubble->TWEEN_ANIM())) << "it plays once";
}

TEST_F(ChatBubbleTest, HoldingTheNewestReplyHalfASecondExpandsTheBarOnce) {
  ZEV::MessageUI* older = list->AddChatMessage(Row(1, false, "older"));
  ZEV::MessageUI* newest = list->AddChatMessage(Row(2, false, "newest"));
  ASSERT_TRUE(older && newest);
  ZEV::ReactMessagePanel* bar = list->reactMsg.Get();
  // The reaction bar belongs to one bubble at a time and moves to each newly added reply, which is
  // why only the newest can expand it.
  ASSERT_EQ(bar->curMessageUI.Get(), newest);
  EXPECT_FALSE(older->GetNode()->Parent()->HasFrameHooksBelow()) << "a bubble has no per-frame work of its own";
  ui->RebuildLayoutNow();
  // The count covers all events so far, so each check compares it with the value taken just before
  // the hold.
  auto expansions = [&] { return CountEvents("expand_reaction_bar"); };

  struct Case {
    const char* label;
    ZEV::MessageUI* bubble;
    float seconds;
    bool expands;
  };
  // The first two cases each miss one condition: 0.4 s is short of the half second, and the older
  // reply is held long enough but does not own the bar.
  const Case cases[] = {
      {"the newest reply, 0.4 s", newest, 0.4f, false},
      {"an older reply, 0.6 s", older, 0.6f, false},
      {"the newest reply, 0.6 s", newest, 0.6f, true},
  };
  for (const Case& c : cases) {
    // Collapses the bar first, so that an expansion left by the previous case cannot pass for a
    // new one.
    bar->HideEffect();
    const size_t before = expansions();
    ASSERT_TRUE(engine::ui::Hold(root, BubblePath(c.bubble), c.seconds)) << c.label;
    Run(0.1f);
    EXPECT_EQ(bar->isShowFull, c.expands) << c.label;
    EXPECT_EQ(expansions() - before, c.expands ? 1u : 0u) << c.label;
  }

  bar->HideEffect();
  ZEV::MessageUI* mine = list->AddChatMessage(Row(3, true, "mine"));
  ui->RebuildLayoutNow();
  // A message from the player takes the bar away from the last reply, leaving it attached to no
  // bubble.
  EXPECT_FALSE(bar->curMessageUI);
  const size_t before = expansions();
  ASSERT_TRUE(engine::ui::Hold(root, BubblePath(mine), 0.6f));
  EXPECT_FALSE(bar->isShowFull) << "a player bubble is not held";
  EXPECT_EQ(expansions(), before);
}

TEST_F(ChatBubbleTest, ReplyOptionsShowTheirTypeAndTheCompanionsName) {
  ZEV::StoryOption* option = ZEV::StoryOption::Create(root, "SA_Option");
  struct Case {
    const char* type;
    bool advert;
    engine::Color color;
  };
  // ER shares the advert mark and colour of HS. An unknown type such as XY falls back to the look
  // of NS, without an advert.
  const Case cases[] = {
      {"ER", true, option->m_HSColor}, {"HS", true, option->m_HSColor}, {"SA", false, option->m_SAColor},
      {"NS", false, option->m_NSColor}, {"XY", false, option->m_NSColor},
  };
  for (const Case& c : cases) {
    ZEV::ChatStoryOption data;
    data.type = c.type;
    data.content = "Hi {girl_name}, I am {user_name}";
    option->Init(data, "Mia");
    EXPECT_EQ(option->m_Content->GetText(), "Hi Mia, I am Mia") << c.type;
    // Exactly one of the two marks is visible, either the advert or the send icon. The same option
    // object is refilled in every case, so Init must also undo what the previous type switched on.
    EXPECT_EQ(option->m_AdObj->ActiveSelf(), c.advert) << c.type;
    EXPECT_EQ(option->m_SendObj->ActiveSelf(), !c.advert) << c.type;
    EXPECT_EQ(option->m_Content->GetColor(), c.color) << c.type;
    EXPECT_EQ(option->m_Bg->GetColor(), c.color) << c.type;
    EXPECT_EQ(option->data.type, c.type);
  }
  // Create leaves the button hidden, and showing it is up to the caller: five calls of Init have
  // not changed that, and the call below does not hide an active one.
  EXPECT_FALSE(option->GetNode()->ActiveSelf()) << "Init neither shows nor hides the button";
  option->GetNode()->SetActive(true);
  option->Init(ZEV::ChatStoryOption{}, "Mia");
  EXPECT_TRUE(option->GetNode()->ActiveSelf());

  ZEV::ChatStoryOption blank;
  // Content made only of spaces, tabs or line breaks counts as missing, while blanks around real
  // text are accepted.
  for (const char* text : {"", "   ", " \t\n"}) {
    blank.content = text;
    EXPECT_TRUE(blank.IsOptionError()) << '"' << text << '"';
  }
  blank.content = " ok ";
  EXPECT_FALSE(blank.IsOptionError());
}

}  // namespace
}  // namespace chat_test
