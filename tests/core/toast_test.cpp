// Toasts, the debug text overlay and the chat tool bar switcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DebugGroup.h"
#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/ToolBarCall.h"
#include "core/WorldSpace.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MemoryClipboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "screen_fixture.h"

namespace core_test {
namespace {

// Checks three small interface parts in a stepped scene: toasts shown through their group, the
// debug text overlay with its copy button, and the tool bar that shows one box at a time. The
// toast tests depend on running time, since a showing lasts about 1.2 s. The overlay and the tool
// bar change at the call, so their tests mostly read the state right after it.
class ToastTest : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    engine::Node* node = engine::ui::CreateStretchedNode(root, "ToastGroup")->GetNode();
    group = node->AddComponent<ZEV::ToastGroup>();
    toast = ZEV::ToastNotify::Create(node);
  }
  std::string Shown() { return toast->TxtContent()->GetText(); }

  ZEV::ToastGroup* group = nullptr;
  ZEV::ToastNotify* toast = nullptr;
};

TEST_F(ToastTest, ASecondMessageReplacesTheTextButNotTheTime) {
  Start();
  group->LocateGroup();
  ASSERT_EQ(group->Notify(), toast);
  group->Notify()->SetContent("first").Show();
  Run(0.3f);
  group->Notify()->SetContent("second").Show();
  EXPECT_EQ(Shown(), "second");
  // 1.1 s have passed since the first Show, so the toast is still there; the next run reaches 1.25
  // s and it is gone. Had the second Show restarted the time, it would have stayed until 1.5 s.
  Run(0.8f);
  EXPECT_TRUE(toast->IsShowing());
  Run(0.15f);
  EXPECT_FALSE(toast->IsShowing()) << "gone 1.2 s after the first Show";
  EXPECT_FALSE(toast->gameObject()->ActiveSelf());

  toast->SetContent("third").Show();
  Run(1.1f);
  EXPECT_TRUE(toast->IsShowing()) << "a new showing after it went away";
  Run(0.15f);
  EXPECT_FALSE(toast->IsShowing());
}

TEST_F(ToastTest, FadesInWhileRisingToWorldHeightOneAndGrowing) {
  Start();
  toast->ShowAdsNotReady();
  EXPECT_EQ(Shown(), "The ads is not ready");
  auto* rect = toast->RectTrans();
  auto* fade = toast->CanvasGr();
  // A single frame is enough to see that the toast fades in and does not start at full strength.
  app->Step(FRAME);
  EXPECT_LT(fade->Alpha(), 0.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
  EXPECT_NEAR(rect->WorldPosition().y, ZEV::WorldSpace::ToCanvas(*rect, {0, 1}).y, 0.01f);
  // The same height as a fixed number, 1152, so that a mistake in the conversion used above cannot
  // go unnoticed.
  EXPECT_NEAR(rect->WorldPosition().y, 960.0f + 192.0f, 0.01f);
  Run(0.75f);
  EXPECT_FALSE(toast->IsShowing());
  EXPECT_NEAR(rect->LocalScale().x, 1.1f, 1e-4f) << "left grown for the next showing";
}

TEST_F(ToastTest, GroupListsOnlyToastsActiveWhenFirstAsked) {
  auto* asleep = ZEV::ToastNotify::Create(group->gameObject());
  // Only this toast is switched on before the group looks for its toasts, so the list must hold
  // one entry although two toasts sit under the group.
  toast->gameObject()->SetActive(true);
  Start();
  group->LocateGroup();
  EXPECT_EQ(ZEV::Pool::Get<ZEV::ToastGroup>(), group);
  ASSERT_EQ(group->ListToast().size(), 1u);
  EXPECT_EQ(group->ListToast()[0].Get(), toast);
  EXPECT_FALSE(toast->gameObject()->ActiveSelf()) << "hidden at registration";
  EXPECT_FALSE(asleep->IsShowing());
}

class DebugGroupTest : public ScreenFixture {
protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // An in-memory clipboard takes the place of the current one, so the tests do not read or
    // change the clipboard of the machine. It is static, so tear-down removes it again.
    engine::ui::Clipboard::SetCurrent(std::make_unique<engine::ui::MemoryClipboard>());
    debug = ZEV::DebugGroup::Create(Scene());
    Start();
    debug->LocateGroup();
  }
  void TearDown() override {
    engine::ui::Clipboard::SetCurrent(nullptr);
    ScreenFixture::TearDown();
  }
  ZEV::DebugGroup* debug = nullptr;
};

TEST_F(DebugGroupTest, ShowsTheTextInCodeQuotesAndCopiesTheField) {
  EXPECT_EQ(ZEV::Pool::Get<ZEV::DebugGroup>(), debug);
  EXPECT_FALSE(debug->IsShown());
  const std::string json = R"({"id":7,"name":"Mia"})";
  debug->ShowTextWithCopy(json, true);
  app->Step(FRAME);
  EXPECT_TRUE(debug->IsShown());
  EXPECT_EQ(debug->fieldDebugText->GetText(), "```" + json + "```");

  ASSERT_TRUE(engine::ui::Click(debug->gameObject(), "RenderCamera/BtnCopy"));
  EXPECT_EQ(engine::ui::Clipboard::Current().GetText(), "```" + json + "```");
  debug->fieldDebugText->SetText("edited");
  // The button copies what the field holds when it is pressed, not the text first handed to the
  // overlay, so an edit made on screen is copied too.
  debug->btnCopy->Press();
  EXPECT_EQ(engine::ui::Clipboard::Current().GetText(), "edited");

  ASSERT_TRUE(engine::ui::Click(debug->gameObject(), "RenderCamera/BtnClose"));
  EXPECT_FALSE(debug->IsShown());
  // A new text replaces the edited one completely and gets its own quotes.
  debug->ShowTextWithCopy("again", true);
  EXPECT_EQ(debug->fieldDebugText->GetText(), "```again```");
}

TEST_F(ScreenFixture, ToolBarShowsOneBoxAtATime) {
  engine::Node* bar = root->AddChild("ToolBar");
  auto* call = bar->AddComponent<ZEV::ToolBarCall>();
  engine::Node* boxes[3] = {bar->AddChild("Text"), bar->AddChild("Emoji"), bar->AddChild("Photo")};
  call->TextInputBox = boxes[0];
  call->EmojiListBox = boxes[1];
  call->PhotoListBox = boxes[2];
  // All three boxes start switched on, so the single "T" after the start shows that the bar itself
  // turns the other two off.
  for (engine::Node* b : boxes) b->SetActive(true);
  Start();
  // Gives one letter for each active box in a fixed order, so two boxes left on together would
  // read as "TE" and fail the comparison.
  auto shown = [&] {
    return std::string(boxes[0]->ActiveSelf() ? "T" : "") + (boxes[1]->ActiveSelf() ? "E" : "") +
           (boxes[2]->ActiveSelf() ? "P" : "");
  };
  EXPECT_EQ(shown(), "T");
  call->ShowEmojiListBox();
  EXPECT_EQ(shown(), "E");
  call->ShowPhotoListBox();
  EXPECT_EQ(shown(), "P");
  call->ShowTextInputBox();
  EXPECT_EQ(shown(), "T");
}

}  // namespace
}  // namespace core_test
