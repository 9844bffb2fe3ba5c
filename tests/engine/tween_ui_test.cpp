/*
 * Runs the UI tween shortcuts against real components on one node and reads the results back
 * through the components' own getters. SetUp puts a rect, a canvas group and an image on that
 * node, and each shortcut takes the component it changes, which also serves as the tween's target
 * for kills and for noticing destruction.
 */
#include <gtest/gtest.h>

#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween_fixture.h"

using engine::Color;
using engine::Ease;
using engine::UiTweens;
using engine::Vec2;
using tweentest::TweenTest;

namespace {

class UiTweenTest : public TweenTest {
protected:
  void SetUp() override {
    node = app.GetScene().CreateRoot("Panel");
    rect = node->AddComponent<engine::ui::RectTransform>();
    group = node->AddComponent<engine::ui::CanvasGroup>();
    image = node->AddComponent<engine::ui::Image>();
  }
  engine::Node* node = nullptr;
  engine::ui::RectTransform* rect = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  engine::ui::Image* image = nullptr;
};

TEST_F(UiTweenTest, ShortcutsMoveTheirProperty) {
  // The position is the one property set by hand. The rest rely on the components' starting
  // values, rotation 0 and scale, alpha, fill and colour channels 1, so half way they read -45 and
  // 0.5.
  rect->SetAnchoredPosition({10, 20});
  UiTweens::AnchorPosX(rect, 110, 1).SetEase(Ease::Linear);
  UiTweens::RotateZ(rect, -90, 1).SetEase(Ease::Linear);
  UiTweens::Scale(rect, 0.0f, 1).SetEase(Ease::Linear);
  UiTweens::Fade(group, 0, 1).SetEase(Ease::Linear);
  UiTweens::Fill(image, 0, 1).SetEase(Ease::Linear);
  UiTweens::ColorTo(image, Color(0, 0, 0, 0), 1).SetEase(Ease::Linear);
  app.Step(0.5f);
  EXPECT_NEAR(rect->AnchoredPosition().x, 60, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 20, 1e-3f);
  EXPECT_NEAR(rect->RotationZ(), -45, 1e-3f);
  EXPECT_NEAR(rect->LocalScale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
  EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-4f);
  EXPECT_NEAR(image->GetColor().a, 0.5f, 1e-4f);
}

TEST_F(UiTweenTest, VerticalMovesInLocalAndWorldSpace) {
  rect->SetAnchoredPosition({0, 0});
  UiTweens::LocalMoveY(rect, -200, 1).SetEase(Ease::Linear);
  app.Step(0.5f);
  EXPECT_NEAR(rect->LocalPosition().y, -100, 1e-3f);
  // Finishes the local move first, so that two tweens never write the same y at once.
  app.Step(0.5f);
  UiTweens::MoveY(rect, 50, 1).SetEase(Ease::Linear);
  app.Step(1.0f);
  EXPECT_NEAR(rect->WorldPosition().y, 50, 1e-3f);
}

TEST_F(UiTweenTest, DestroyingTheNodeKillsItsTweens) {
  auto t = UiTweens::AnchorPosY(rect, 100, 1);
  auto f = UiTweens::Fade(group, 0, 1);
  app.Step(0.1f);
  node->Destroy();
  app.Step(0.1f);  // the node goes at the end of this frame
  // Only 0.5 s has passed in total by the end, so tweens of 1 s cannot be inactive merely because
  // they completed.
  Steps(3, 0.1f);  // the tweens find their targets gone and touch nothing
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(f.IsActive());
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(UiTweenTest, KillByTargetStopsOnlyThatComponentsTweens) {
  UiTweens::AnchorPosY(rect, 100, 1).SetEase(Ease::Linear);
  UiTweens::Fade(group, 0, 1).SetEase(Ease::Linear);
  app.Step(0.5f);
  // The count is 1 although the fade runs on the same node, because the target is the component.
  // Completing writes the end value 100 at once, without another step.
  EXPECT_EQ(engine::Tweens::KillTarget(rect, true), 1);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 100);
  app.Step(0.25f);
  EXPECT_NEAR(group->Alpha(), 0.25f, 1e-4f);
}

TEST_F(UiTweenTest, PunchScaleReturnsToItsScale) {
  rect->SetLocalScale({1, 1});
  UiTweens::PunchScale(rect, Vec2{0.2f, 0.2f}, 0.5f);
  // An early sample catches the punch while it still pushes outwards; the 20 steps after it run
  // past the 0.5 s duration.
  app.Step(0.025f);
  EXPECT_GT(rect->LocalScale().x, 1.05f);
  Steps(20, 0.025f);
  EXPECT_NEAR(rect->LocalScale().x, 1.0f, 1e-5f);
}

}  // namespace
