/*
 * Moves a column of rows by normalized position, wheel and drag, and compares the content's
 * anchored y with the expected offset. The layout group and the fitter derive the content's height
 * from the rows. Going down the list raises y from 0 to 1000, while the normalized position falls
 * from 1 to 0. Pointer positions are window pixels with y downwards, each worth two canvas units.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

using engine::Vec2;
using namespace engine::ui;

class UiScrollRectTest : public UiFixture {
protected:
  // A 600x1000 view over a column of 20 rows of 100: 2000 tall, 1000 hidden.
  void SetUp() override {
    UiFixture::SetUp();
    scroll = CreateScrollView(root, "List");
    scroll->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({600, 1000});
    scroll->horizontal = false;
    content = scroll->Content();
    auto* group = content->GetNode()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    // Each row keeps its preferred 100 instead of being stretched, so the fitter arrives at 20 x
    // 100 = 2000.
    group->childForceExpandHeight = false;
    auto* fitter = content->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 20; ++i) {
      Image* row = CreateImage(content->GetNode(), "Row" + std::to_string(i));
      row->GetNode()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
    }
    scroll->onValueChanged.AddListener([this](Vec2 v) { reported.push_back(v); });
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vec2> reported;
};

TEST_F(UiScrollRectTest, StartsAtTheTopAndMapsNormalizedPositions) {
  Start();
  EXPECT_FLOAT_EQ(content->Size().y, 2000);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  struct Case {
    float normalized, anchoredY;
  };
  // y is (1 - normalized) x 1000, so 0.25 gives 750. That case comes last because the listener's
  // final report is compared with it below.
  const Case cases[] = {{0, 1000}, {0.5f, 500}, {1, 0}, {0.25f, 750}};
  for (const Case& c : cases) {
    scroll->SetVerticalNormalizedPosition(c.normalized);
    EXPECT_NEAR(content->AnchoredPosition().y, c.anchoredY, 0.01) << c.normalized;
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), c.normalized, 1e-4);
  }
  Frames(1);
  ASSERT_FALSE(reported.empty());
  EXPECT_NEAR(reported.back().y, 0.25f, 1e-4);
}

TEST_F(UiScrollRectTest, WheelScrollsAndClampsAtTheEnds) {
  Start();
  ASSERT_TRUE(Scroll(root, "List", -5).ok);  // wheel towards the user: further down the list
  EXPECT_NEAR(content->AnchoredPosition().y, 5 * scroll->scrollSensitivity, 0.01);
  // Far more notches than the hidden 1000 units need, so the clamp alone decides where the content
  // stops.
  Scroll(root, "List", -100);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  Scroll(root, "List", 100);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(UiScrollRectTest, ElasticDragOvershootsThenSpringsBack) {
  Start();
  EventSystem& events = ui->Events();
  Vec2 c = scroll->GetNode()->GetComponent<RectTransform>()->LocalToScreen({0, 0});
  events.PointerDown(c.x, c.y);
  for (int i = 1; i <= 10; ++i) {
    events.PointerMove(c.x, c.y + 10.0f * i);  // pull down past the top
    Frames(1);
  }
  // The pointer moved 100 pixels, or 200 canvas units, so y must land between the two bounds: past
  // the edge, but held back.
  EXPECT_LT(content->AnchoredPosition().y, -1) << "rubber-banded past the top";
  EXPECT_GT(content->AnchoredPosition().y, -200) << "less than the pointer moved";
  events.PointerUp(c.x, c.y + 100);
  Frames(60);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);
}

TEST_F(UiScrollRectTest, InertiaCarriesAFlingAndClampedNeverOvershoots) {
  scroll->movementType = ScrollRect::MovementType::Clamped;
  Start();
  EventSystem& events = ui->Events();
  Vec2 c = scroll->GetNode()->GetComponent<RectTransform>()->LocalToScreen({0, 0});
  events.PointerDown(c.x, c.y);
  for (int i = 1; i <= 6; ++i) {
    events.PointerMove(c.x, c.y - 20.0f * i);  // fling upwards: content follows up
    Frames(1);
  }
  events.PointerUp(c.x, c.y - 120);
  // Read before another frame runs, so it holds the dragged distance without any glide.
  float released = content->AnchoredPosition().y;
  EXPECT_NEAR(released, 240, 1) << "120 pixels are 240 canvas units";
  Frames(5);
  EXPECT_GT(content->AnchoredPosition().y, released + 10) << "keeps gliding";
  // Long enough for the glide to die out or meet the end. The velocity must then be exactly zero,
  // and the bound leaves only a rounding margin over the hidden 1000.
  Frames(600);
  EXPECT_EQ(scroll->Velocity(), Vec2(0, 0));
  EXPECT_LE(content->AnchoredPosition().y, 1000.01f);
}
