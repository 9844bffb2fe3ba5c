/*
 * Runs a three-page Pager on a scroll view and checks where its content rests after direct calls,
 * drags, wheel turns and a resize. Page p rests at x = -600 p until the width changes. The
 * listener added in SetUp() records page changes in order, so a test can also tell that a request
 * for the current page stayed silent. Glides need frames to finish, so resting positions are read
 * after a run of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTest.h"
#include "ui_fixture.h"

using engine::Vec2;
using namespace engine::ui;

class UiPagerTest : public UiFixture {
protected:
  // A pager 600 wide over three pages.
  void SetUp() override {
    UiFixture::SetUp();
    scroll = CreateScrollView(root, "Pages");
    scroll->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({600, 400});
    content = scroll->Content();
    for (int i = 0; i < 3; ++i) CreateImage(content->GetNode(), "Page" + std::to_string(i));
    pager = scroll->GetNode()->AddComponent<Pager>();
    pager->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
  }
  // Drags across the pager's centre by dx window pixels (540x960 window: half the canvas units).
  void Drag(float dx) {
    EventSystem& events = ui->Events();
    Vec2 c = scroll->GetNode()->GetComponent<RectTransform>()->LocalToScreen({0, 0});
    events.PointerDown(c.x, c.y);
    // Ten moves with a frame after each make a steady drag instead of a single leap.
    for (int i = 1; i <= 10; ++i) {
      events.PointerMove(c.x + dx * static_cast<float>(i) / 10, c.y);
      Frames(1);
    }
    events.PointerUp(c.x + dx, c.y);
    Frames(1);
  }
  float X() const { return content->AnchoredPosition().x; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Pager* pager = nullptr;
  std::vector<int> changes;
};

TEST_F(UiPagerTest, LaysPagesSideBySideAndGlidesToAChosenPage) {
  Start();
  EXPECT_EQ(pager->PageCount(), 3);
  EXPECT_FLOAT_EQ(pager->Width(), 600);
  EXPECT_FLOAT_EQ(content->Size().x, 1800);
  EXPECT_FLOAT_EQ(content->GetNode()->Child(2)->GetComponent<RectTransform>()->AnchoredPosition().x, 1200);

  pager->GoToPage(2);
  EXPECT_EQ(pager->CurrentPage(), 2);
  EXPECT_EQ(changes, std::vector<int>{2});  // reported when chosen, before the glide
  // Two frames in, the content must lie strictly between both pages, which tells a glide from a
  // jump.
  Frames(2);
  EXPECT_LT(X(), 0);
  EXPECT_GT(X(), -1200);
  Frames(30);
  EXPECT_FLOAT_EQ(X(), -1200);
  EXPECT_FALSE(pager->IsGliding());

  pager->GoToPage(2);  // the same page: no report
  pager->GoToPage(9, false);  // clamped, at once
  EXPECT_EQ(changes, std::vector<int>{2});
  pager->GoToPage(-4, false);
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(UiPagerTest, ADragTurnsOnePageOnlyPastAFifthOfAPage) {
  Start();
  struct Case {
    float dragPixels;  // window pixels; a page is 300 of them
    int page;
  };
  // A fifth of a page is 60 window pixels, so -40 and 50 fall back while -90 and 120 turn. Even
  // -290 turns a single page, and the second one finds nothing after page 2. Each case starts from
  // the page the last one left, so three changes are reported in all.
  const Case cases[] = {{-40, 0}, {-90, 1}, {-290, 2}, {-290, 2}, {50, 2}, {120, 1}};
  for (const Case& c : cases) {
    Drag(c.dragPixels);
    Frames(30);
    EXPECT_EQ(pager->CurrentPage(), c.page) << c.dragPixels;
    EXPECT_NEAR(X(), -600.0f * static_cast<float>(c.page), 0.01) << c.dragPixels;
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(UiPagerTest, WheelTurnsPagesAndSetWidthResizesEveryPage) {
  Start();
  ASSERT_TRUE(Scroll(root, "Pages", -1).ok);
  EXPECT_EQ(pager->CurrentPage(), 1);
  Frames(30);
  pager->SetWidth(1080);
  EXPECT_FLOAT_EQ(pager->Width(), 1080);
  EXPECT_FLOAT_EQ(scroll->GetNode()->GetComponent<RectTransform>()->Size().y, 400);  // height kept
  EXPECT_FLOAT_EQ(content->GetNode()->Child(1)->GetComponent<RectTransform>()->Size().x, 1080);
  // The current page is kept through the resize, so its resting point moves from -600 to -1080
  // without a glide.
  EXPECT_FLOAT_EQ(X(), -1080);
  // A hidden page is left out.
  content->GetNode()->Child(2)->SetActive(false);
  pager->Relayout();
  EXPECT_EQ(pager->PageCount(), 2);
  pager->GoToPage(5, false);
  EXPECT_EQ(pager->CurrentPage(), 1);
}
