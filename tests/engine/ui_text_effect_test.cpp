// The tag-driven glyph wave of a Text: "<bounce>" text shows without its tags, its glyphs hop one
// after another on unscaled time, and the Text draws each lifted glyph on its own.
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEffect.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "ui_fixture.h"

using namespace engine::ui;

namespace {

class TextEffectTest : public UiFixture {
protected:
  void SetUp() override {
    UiFixture::SetUp();
    text = CreateText(root, "Label", "", 40);
    text->GetRectTransform()->SetSizeDelta({600, 100});
    effect = text->GetNode()->AddComponent<TextEffect>();
  }
  Text* text = nullptr;
  TextEffect* effect = nullptr;
};

TEST_F(TextEffectTest, TheTextShowsWithoutItsEffectTagsAndOnlyTheTaggedGlyphsHop) {
  Start();
  effect->SetText("Hi <bounce>Typing...</bounce>!");
  EXPECT_EQ(text->GetText(), "Hi Typing...!");
  ASSERT_EQ(effect->Ranges().size(), 1u);
  EXPECT_EQ(effect->Ranges()[0].begin, 3u);
  EXPECT_EQ(effect->Ranges()[0].end, 12u);
  engine::Time::SetTimeScale(0);  // a paused game still shows her typing
  Frames(6);                      // 0.1 s: the first glyph is in the air, the ninth not yet
  EXPECT_GT(effect->LiftAt(3), 0);
  EXPECT_LE(effect->LiftAt(3), TextEffect::BOUNCE_HEIGHT);
  EXPECT_EQ(effect->LiftAt(11), 0);
  EXPECT_EQ(effect->LiftAt(0), 0) << "untagged glyphs stay on the line";
  engine::Time::SetTimeScale(1);
  effect->RestartEffectTime();
  effect->Refresh();
  EXPECT_EQ(effect->LiftAt(3), 0) << "the wave starts again";
}

TEST_F(TextEffectTest, TheTextDrawsEachLiftedGlyphOnItsOwn) {
  Start();
  effect->SetText("<bounce>abc</bounce>");
  Frames(12);
  DrawList list;
  ui->BuildDrawList(list);
  ASSERT_EQ(list.items.size(), 1u);
  ASSERT_EQ(list.items[0].runCount, 3u) << "one run per glyph";
  EXPECT_EQ(list.runs[list.items[0].firstRun].text, "a");
  EXPECT_LT(list.runs[list.items[0].firstRun].x, list.runs[list.items[0].firstRun + 1].x);
  EXPECT_NE(list.runs[list.items[0].firstRun].y, list.runs[list.items[0].firstRun + 2].y) << "a hops before c";
  effect->SetText("plain");
  Frames(1);
  list = DrawList();
  ui->BuildDrawList(list);
  EXPECT_EQ(list.items[0].runCount, 1u);
}

}  // namespace
