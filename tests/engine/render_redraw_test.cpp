// A window renderer draws only when something on screen changed: setters that change a value,
// activation, texture pixels, tweens and a blinking caret each cause a drawing; writing the same
// value again, or an idle scene, does not. Screenshots always draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/kernel/SceneChanges.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui_fixture.h"

namespace ui = engine::ui;

namespace {

class Redraw : public UiFixture {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    UiFixture::SetUp();
    renderer = engine::SdlRenderer::CreateOffscreen(app, 108, 192);
    ASSERT_TRUE(renderer);
    renderer->SetSkipsUnchangedFrames(true);
    image = ui::CreateImage(root, "Image", engine::Color::White());
    text = ui::CreateText(root, "Text", "hello");
    auto* raw = ui::CreateNode(root, "Raw")->GetNode()->AddComponent<ui::RawImage>();
    texture = std::make_shared<engine::media::Texture>(4, 4);
    raw->SetTexture(texture);
    group = root->AddComponent<ui::CanvasGroup>();
    Start();
    Frames(3);
  }
  void TearDown() override {
    renderer.reset();
    UiFixture::TearDown();
  }
  // Frames drawn over n idle frames after the change.
  uint64_t DrawnAfter(const std::function<void()>& change, int n = 10) {
    const uint64_t before = renderer->FramesDrawn();
    change();
    Frames(n);
    return renderer->FramesDrawn() - before;
  }

public:
  engine::TweenSystem tweens{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
  ui::Image* image = nullptr;
  ui::Text* text = nullptr;
  ui::CanvasGroup* group = nullptr;
  std::shared_ptr<engine::media::Texture> texture;
};

struct ChangeCase {
  const char* label;
  std::function<void(Redraw&)> change;
  bool redraws;
};

class RedrawCases : public Redraw, public ::testing::WithParamInterface<ChangeCase> {};

// A change is drawn, then the window rests again (a destroyed node may cost a second frame when
// it is removed at the end of its frame); the same value written again draws nothing.
TEST_P(RedrawCases, DrawAChangeAndNeverTheSameValue) {
  const uint64_t drawn = DrawnAfter([this] { GetParam().change(*this); });
  if (GetParam().redraws) {
    EXPECT_GE(drawn, 1u);
    EXPECT_LE(drawn, 2u);
  } else {
    EXPECT_EQ(drawn, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Setters, RedrawCases,
    ::testing::Values(ChangeCase{"Nothing", [](Redraw&) {}, false},
                      ChangeCase{"SameColour", [](Redraw& t) { t.image->SetColor(engine::Color::White()); }, false},
                      ChangeCase{"NewColour", [](Redraw& t) { t.image->SetColor(engine::Color::Black()); }, true},
                      ChangeCase{"SamePosition", [](Redraw& t) { t.image->GetRectTransform()->SetAnchoredPosition({0, 0}); }, false},
                      ChangeCase{"NewPosition", [](Redraw& t) { t.image->GetRectTransform()->SetAnchoredPosition({5, 0}); }, true},
                      ChangeCase{"NewSize", [](Redraw& t) { t.image->GetRectTransform()->SetSizeDelta({50, 50}); }, true},
                      ChangeCase{"SameText", [](Redraw& t) { t.text->SetText("hello"); }, false},
                      ChangeCase{"NewText", [](Redraw& t) { t.text->SetText("there"); }, true},
                      ChangeCase{"Fill", [](Redraw& t) { t.image->SetFillAmount(0.5f); }, true},
                      ChangeCase{"GroupAlpha", [](Redraw& t) { t.group->SetAlpha(0.5f); }, true},
                      ChangeCase{"Hidden", [](Redraw& t) { t.image->GetNode()->SetActive(false); }, true},
                      ChangeCase{"Destroyed", [](Redraw& t) { t.text->GetNode()->Destroy(); }, true},
                      ChangeCase{"Pixels", [](Redraw& t) { t.texture->SetPixel(1, 1, engine::Color::Black()); }, true},
                      ChangeCase{"Bump", [](Redraw&) { engine::SceneChanges::Bump(); }, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.label); });

TEST_F(Redraw, AnIdleSceneDrawsNothingAndAScreenshotStillDraws) {
  EXPECT_EQ(DrawnAfter([] {}, 120), 0u);
  const auto picture = renderer->Capture();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 108);
}

TEST_F(Redraw, ATweenDrawsEveryFrameWhileItRunsAndStopsWithIt) {
  engine::UiTweens::Fade(static_cast<ui::Graphic*>(image), 0, 0.5f);
  EXPECT_GE(DrawnAfter([] {}, 30), 29u);
  Frames(10);
  EXPECT_EQ(DrawnAfter([] {}, 60), 0u);
}

TEST_F(Redraw, AFocusedFieldDrawsItsCaretBlinkOnly) {
  ui::InputField* field = ui::CreateInputField(root, "Field", "type here");
  Frames(3);
  field->ActivateInputField();
  Frames(3);
  // The caret blinks a few times a second: a handful of drawings a second, not sixty.
  const uint64_t drawn = DrawnAfter([] {}, 120);
  EXPECT_GE(drawn, 2u);
  EXPECT_LE(drawn, 12u);
  field->DeactivateInputField();
  Frames(3);
  EXPECT_EQ(DrawnAfter([] {}, 120), 0u);
}

TEST_F(Redraw, AWindowlessRendererDrawsEveryFrame) {
  renderer->SetSkipsUnchangedFrames(false);
  EXPECT_EQ(DrawnAfter([] {}, 10), 10u);
}

}  // namespace
