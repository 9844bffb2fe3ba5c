/*
 * Types, pastes and clicks into a single-line input field and checks its text, caret and events.
 * The fixture's listeners write each event into one shared log, so tests can compare the order
 * across different events and clear it to look at a single action. A field has to be focused, by
 * Click or Type, before the event system's text and keys reach it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MemoryClipboard.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "ui_fixture.h"

using namespace engine::ui;

class UiInputFieldTest : public UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    field = CreateInputField(root, "Input", "Type a message");
    field->GetRectTransform()->SetSizeDelta({800, 120});
    field->onValueChanged.AddListener([this](const std::string& t) { log.push_back("value:" + t); });
    field->onSelect.AddListener([this](const std::string&) { log.push_back("select"); });
    field->onDeselect.AddListener([this](const std::string&) { log.push_back("deselect"); });
    field->onEndEdit.AddListener([this](const std::string& t) { log.push_back("end:" + t); });
    field->onSubmit.AddListener([this](const std::string& t) { log.push_back("submit:" + t); });
    // An in-memory clipboard takes the place of the current one, so paste tests depend on nothing
    // outside the process.
    Clipboard::SetCurrent(std::make_unique<MemoryClipboard>());
  }
  void TearDown() override {
    // The current clipboard is global state, so it is reset here rather than left for the next
    // test.
    Clipboard::SetCurrent(nullptr);
    UiFixture::TearDown();
  }
  EventSystem& Events() { return ui->Events(); }

  InputField* field = nullptr;
  std::vector<std::string> log;
};

TEST_F(UiInputFieldTest, ClickFocusesAndTypingShowsTheText) {
  Start();
  EXPECT_EQ(ShownText(root, "Input"), "Type a message");
  ASSERT_TRUE(Click(root, "Input").ok);
  EXPECT_TRUE(field->IsFocused());
  EXPECT_TRUE(Events().WantsTextInput());
  Events().TextInput("Hi ");
  Events().TextInput("<b>there</b>");
  EXPECT_EQ(field->GetText(), "Hi <b>there</b>");
  EXPECT_EQ(ShownText(root, "Input/Text"), "Hi <b>there</b>") << "typed tags stay literal";
  EXPECT_FALSE(IsShown(root, "Input/Placeholder"));
  EXPECT_EQ(log.front(), "select");
}

TEST_F(UiInputFieldTest, CharacterLimitCountsCodePoints) {
  struct Case {
    int limit;
    std::vector<std::string> typed;
    std::string expected;
  };
  // The limit counts characters, not bytes: "hél" is three characters in four bytes, and each
  // emoji takes four bytes. A limit of 0 means no limit.
  const Case cases[] = {
      {5, {"abc", "defg"}, "abcde"},
      {3, {"héllo"}, "hél"},
      {2, {"😀😀😀"}, "😀😀"},
      {0, {"no limit at all"}, "no limit at all"},
  };
  Start();
  for (const Case& c : cases) {
    field->SetTextWithoutNotify("");
    field->characterLimit = c.limit;
    ASSERT_TRUE(Click(root, "Input").ok);
    for (const auto& t : c.typed) Events().TextInput(t);
    EXPECT_EQ(field->GetText(), c.expected) << "limit " << c.limit;
  }
}

TEST_F(UiInputFieldTest, BackspaceDeleteAndCaretMovement) {
  Start();
  ASSERT_TRUE(Type(root, "Input", "añb").ok);
  // The caret starts at 3, after b. Left moves it to 2, Backspace removes ñ and leaves it at 1,
  // and Delete then removes the b that follows it.
  Events().Key(Key::Left);
  Events().Key(Key::Backspace);  // removes the two-byte ñ whole
  EXPECT_EQ(field->GetText(), "ab");
  EXPECT_EQ(field->CaretPosition(), 1u);
  Events().Key(Key::Delete);
  EXPECT_EQ(field->GetText(), "a");
  Events().Key(Key::Home);
  Events().Key(Key::Backspace);  // nothing before the caret
  EXPECT_EQ(field->GetText(), "a");
  Events().TextInput("X");
  EXPECT_EQ(field->GetText(), "Xa");
}

TEST_F(UiInputFieldTest, PasteRespectsTheLimitAndDropsNewlinesOnOneLine) {
  Start();
  field->characterLimit = 8;
  Clipboard::Current().SetText("line one\nline two");
  ASSERT_TRUE(Type(root, "Input", "").ok);
  // Dropping the newline gives "line oneline two", and the limit of 8 keeps "line one". The second
  // paste has neither rule in force and keeps everything.
  Events().Key(Key::Paste);
  EXPECT_EQ(field->GetText(), "line one");
  field->SetText("");
  field->characterLimit = 0;
  field->lineType = InputField::LineType::MultiLineNewline;
  Events().Key(Key::Paste);
  EXPECT_EQ(field->GetText(), "line one\nline two");
}

TEST_F(UiInputFieldTest, EnterSubmitsThenEndsTheEditAndClickingElsewhereDeselects) {
  Start();
  ASSERT_TRUE(Type(root, "Input", "hello").ok);
  log.clear();
  Events().Key(Key::Enter);
  // Order matters to listeners: submit comes before the edit ends, and deselect comes last.
  // Clicking elsewhere gives the same ending without the submit.
  EXPECT_EQ(log, (std::vector<std::string>{"submit:hello", "end:hello", "deselect"}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Events().WantsTextInput());

  ASSERT_TRUE(Click(root, "Input").ok);
  log.clear();
  Events().PointerDown(5, 5);  // empty canvas corner
  Events().PointerUp(5, 5);
  EXPECT_EQ(log, (std::vector<std::string>{"end:hello", "deselect"}));
  Events().TextInput("ignored");
  EXPECT_EQ(field->GetText(), "hello");
}

TEST_F(UiInputFieldTest, CaretBlinksInRealTimeWhileFocused) {
  Start();
  ASSERT_TRUE(Type(root, "Input", "abc").ok);
  Text* text = field->TextComponent();
  Frames(1);
  EXPECT_EQ(text->Caret(), 3);
  bool sawHidden = false;
  // Sixty frames make one second, long enough for at least one hidden phase; a negative caret
  // means it is not drawn.
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    sawHidden = sawHidden || text->Caret() < 0;
  }
  EXPECT_TRUE(sawHidden);
  field->DeactivateInputField();
  EXPECT_EQ(text->Caret(), -1);
}
