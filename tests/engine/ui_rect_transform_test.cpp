/*
 * Checks how anchors, pivot, offsets, rotation and scale become rectangles, and how the scaler
 * fits a 1080x1920 canvas to the window. The window is 540x960 unless a test resizes it, so one
 * pixel is two canvas units. Nodes are added after Start() and read back at once, without running
 * a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "ui_fixture.h"

using engine::Rect;
using engine::Vec2;
using namespace engine::ui;

class UiRectTransformTest : public UiFixture {};

TEST_F(UiRectTransformTest, CanvasMapsReferenceResolutionOntoWindow) {
  Start();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  EXPECT_EQ(canvas->CanvasSize(), Vec2(1080, 1920));
  auto* rect = root->GetComponent<RectTransform>();
  EXPECT_EQ(rect->Size(), Vec2(1080, 1920));
  // Canvas space is y-up from the window's bottom-left; window pixels are y-down.
  EXPECT_EQ(canvas->WorldToScreen({0, 0}), Vec2(0, 960));
  EXPECT_EQ(canvas->WorldToScreen({1080, 1920}), Vec2(540, 0));
}

TEST_F(UiRectTransformTest, ScalerFollowsWidthOrHeightForOtherWindows) {
  struct Case {
    Vec2 window;
    float match;
    float scale;
  };
  // A match of 0 takes the scale from the width and 1 from the height: 540x1920 gives 540 / 1080 =
  // 0.5 or 1920 / 1920 = 1. At 720x960 by height the scale is 0.5 and the canvas grows to 1440
  // wide.
  const Case cases[] = {{{1080, 1920}, 0, 1}, {{540, 1920}, 0, 0.5f}, {{540, 1920}, 1, 1}, {{720, 960}, 1, 0.5f}};
  Start();
  auto* scaler = root->GetComponent<CanvasScaler>();
  for (const Case& c : cases) {
    scaler->matchWidthOrHeight = c.match;
    ui->SetScreenSize(c.window);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.window.x << "x" << c.window.y << " match " << c.match;
    EXPECT_FLOAT_EQ(canvas->CanvasSize().x, c.window.x / c.scale);
  }
}

TEST_F(UiRectTransformTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;  // expected bounds in canvas space (the canvas is 1080x1920)
  };
  // The size is the anchor span plus sizeDelta, and the pivot lands at the anchor plus
  // anchoredPosition. In the second case the top left corner goes from (0, 1920) to (20, 1890), so
  // a height of 100 puts the bottom at 1790. The third spans the canvas: 1080 - 40 = 1040 wide,
  // with 20 free on each side.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
      {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}, {20, 1790, 200, 100}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 120}, {0, 10, 1080, 120}},
      {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {300, 300}, {770, 810, 300, 300}},
  };
  Start();
  for (const Case& c : cases) {
    RectTransform* rect = CreateNode(root, "N");
    rect->SetAnchors(c.anchorMin, c.anchorMax);
    rect->SetPivot(c.pivot);
    rect->SetAnchoredPosition(c.anchoredPosition);
    rect->SetSizeDelta(c.sizeDelta);
    Rect w = rect->WorldRect();
    EXPECT_NEAR(w.x, c.world.x, 1e-3);
    EXPECT_NEAR(w.y, c.world.y, 1e-3);
    EXPECT_NEAR(w.width, c.world.width, 1e-3);
    EXPECT_NEAR(w.height, c.world.height, 1e-3);
  }
}

TEST_F(UiRectTransformTest, OffsetsAndLocalPositionAgreeWithAnchoredPosition) {
  Start();
  RectTransform* panel = CreateNode(root, "Panel");
  panel->SetAnchors({0, 0}, {1, 1});
  // With stretched anchors the offsets are distances from the parent's corners, and the maximum is
  // negative when it points inwards. 10 + 30 come off the width and 20 + 40 off the height.
  panel->SetOffsetMin({10, 20});
  panel->SetOffsetMax({-30, -40});
  EXPECT_EQ(panel->Size(), Vec2(1080 - 40, 1920 - 60));
  EXPECT_EQ(panel->OffsetMin(), Vec2(10, 20));
  EXPECT_EQ(panel->OffsetMax(), Vec2(-30, -40));

  RectTransform* child = CreateNode(panel->GetNode(), "Child");
  child->SetLocalPosition({15, 25});
  EXPECT_EQ(child->LocalPosition(), Vec2(15, 25));
  EXPECT_EQ(child->AnchoredPosition(), Vec2(15, 25));  // centred anchors: the same point
  child->SetAnchors({0, 0}, {0, 0});
  child->SetLocalPosition({15, 25});
  // The panel is 1040x1860 and its local origin is its centre, so its bottom left corner, now the
  // anchor, lies 520 to the left and 930 below.
  EXPECT_EQ(child->AnchoredPosition(), Vec2(15 + 520, 25 + 930));
}

TEST_F(UiRectTransformTest, ScreenAndLocalPointsRoundTripThroughScaleAndRotation) {
  Start();
  RectTransform* rect = CreateNode(root, "Spun");
  rect->SetSizeDelta({200, 100});
  rect->SetRotationZ(90);
  rect->SetLocalScale({2, 2});
  Vec2 screen = rect->LocalToScreen({50, 0});
  // 50 units along local x, scaled by 2 and turned 90 degrees: 100 canvas units up, 50 pixels.
  EXPECT_NEAR(screen.x, 270, 1e-3);
  EXPECT_NEAR(screen.y, 480 - 50, 1e-3);
  Vec2 local;
  ASSERT_TRUE(rect->ScreenPointToLocal(screen, local));
  EXPECT_NEAR(local.x, 50, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  // Turned upright and doubled, the rect is 100 pixels wide and 200 tall, so 90 up is inside and
  // 60 to the side is out. Without the rotation both answers would swap.
  EXPECT_TRUE(rect->ContainsScreenPoint({270, 480 - 90}));
  EXPECT_FALSE(rect->ContainsScreenPoint({270 + 60, 480}));
}

TEST_F(UiRectTransformTest, InsetFromParentEdgeAndLastSibling) {
  Start();
  RectTransform* bar = CreateNode(root, "Bar");
  bar->SetInsetAndSizeFromParentEdge(Edge::Top, 10, 150);
  EXPECT_NEAR(bar->WorldRect().yMax(), 1910, 1e-3);
  EXPECT_NEAR(bar->WorldRect().height, 150, 1e-3);
  RectTransform* other = CreateNode(root, "Other");
  bar->SetAsLastSibling();
  EXPECT_EQ(root->Child(root->ChildCount() - 1), bar->GetNode());
  // Other was created after Bar, so it reaches index 0 only if Bar really moved behind it.
  EXPECT_EQ(other->GetNode()->SiblingIndex(), 0);
}
