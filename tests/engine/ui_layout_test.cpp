/*
 * Builds small trees of layout groups, fitters, texts and images and checks the rectangles the UI
 * system computes for them. Changes to a tree mark parts of it for layout; the work happens in the
 * next frame, or at once through RebuildLayoutNow, so sizes read in between are still the old
 * ones. Expected numbers are in canvas units, with y growing upwards on a canvas 1920 high. Text
 * heights rest on the DejaVu Sans metrics, and counters on the UI system, font and cache show how
 * much work was done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/FontLibrary.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui_fixture.h"

using engine::Vec2;
using namespace engine::ui;

class UiLayoutTest : public UiFixture {
protected:
  // A 400-wide column at the top-left: padding 10, spacing 5, children sized by the group,
  // its height fitted to the content.
  VerticalLayoutGroup* MakeColumn() {
    RectTransform* column = CreateNode(root, "Column");
    // Anchors and pivot both sit at the top-left corner, so the column's top stays in place and it
    // grows downwards when the fitter changes its height.
    column->SetAnchors({0, 1}, {0, 1});
    column->SetPivot({0, 1});
    column->SetSizeDelta({400, 0});
    auto* group = column->GetNode()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 10, 10};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = true;
    group->childForceExpandHeight = false;
    auto* fitter = column->GetNode()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return group;
  }
};

TEST_F(UiLayoutTest, DejaVuSansMetricsAreTheOnesTheLayoutUses) {
  auto font = engine::media::FontLibrary::Default();
  ASSERT_TRUE(font->IsReal()) << "DejaVu Sans must be installed (fonts-dejavu-core)";
  // At size 40 a line is 47 high and "Hello" is 101 wide. Later tests build their expected sizes
  // on these two numbers, so with another font they fail as well.
  EXPECT_EQ(font->LineHeight(40), 47);
  EXPECT_EQ(font->MeasureWidth("Hello", 40, engine::media::FontStyle::Normal), 101);
}

TEST_F(UiLayoutTest, VerticalGroupWithWrappedTextFitsItsContent) {
  VerticalLayoutGroup* group = MakeColumn();
  Text* text = CreateText(group->GetNode(), "Message",
                          "The quick brown fox jumps over the lazy dog while the cat sleeps", 40);
  Image* image = CreateImage(group->GetNode(), "Picture");
  image->GetNode()->AddComponent<LayoutElement>()->SetPreferredHeight(50);
  Start();

  auto* column = group->GetNode()->GetComponent<RectTransform>();
  const auto& layout = text->CurrentLayout();
  // 380 units of room: the sentence wraps onto four lines of 47 units.
  EXPECT_EQ(layout.lines.size(), 4u);
  EXPECT_FLOAT_EQ(text->PreferredHeight(), 4 * 47);
  EXPECT_FLOAT_EQ(text->GetRectTransform()->Size().x, 380);
  EXPECT_FLOAT_EQ(text->GetRectTransform()->Size().y, 188);
  EXPECT_FLOAT_EQ(image->GetRectTransform()->Size().y, 50);
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 188 + 5 + 50 + 10);
  // The picture hangs below the text: top at 10 + 188 + 5 from the column's top.
  EXPECT_FLOAT_EQ(image->GetRectTransform()->WorldRect().yMax(), 1920 - 203);
  // Unwrapped, the sentence is one line as wide as the font measures it (word by word).
  auto font = engine::media::FontLibrary::Default();
  // The tolerance of 3 leaves room for rounding, as widths added up word by word need not equal
  // the width of the whole sentence.
  EXPECT_NEAR(text->PreferredWidth(), font->MeasureWidth(text->GetText(), 40, engine::media::FontStyle::Normal), 3);
}

TEST_F(UiLayoutTest, TextChangeRelaysOutOnTheNextFrameOnly) {
  VerticalLayoutGroup* group = MakeColumn();
  Text* text = CreateText(group->GetNode(), "Message", "Short", 40);
  Start();
  auto* column = group->GetNode()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 47 + 10);
  // Taken after Start, so the rebuilds of the first frame do not count; the test then compares
  // differences rather than totals.
  uint64_t rebuilds = ui->SubtreeRebuilds();
  Frames(3);
  EXPECT_EQ(ui->SubtreeRebuilds(), rebuilds) << "a steady frame lays nothing out";

  text->SetText("Short\nand a second line");
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 47 + 10) << "layout waits for the frame";
  Frames(1);
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 2 * 47 + 10);
  EXPECT_EQ(ui->SubtreeRebuilds(), rebuilds + 1);
}

TEST_F(UiLayoutTest, EachMarkedRootIsRebuiltOnceAndARootInsideAnotherWithIt) {
  // 200 separate roots (no group above them), each marked three times in one frame.
  std::vector<RectTransform*> roots;
  for (int i = 0; i < 200; ++i) roots.push_back(CreateNode(root, "Root" + std::to_string(i)));
  VerticalLayoutGroup* group = MakeColumn();
  Text* inner = CreateText(group->GetNode(), "Inner", "one", 40);
  Start();
  auto* column = group->GetNode()->GetComponent<RectTransform>();
  const uint64_t before = ui->SubtreeRebuilds();
  // The 600 marks must collapse into 200 rebuilds. The changed text and its column are both marked
  // too, but the text lies inside the column, so together they add one: 201.
  for (int pass = 0; pass < 3; ++pass)
    for (RectTransform* r : roots) ui->MarkLayoutForRebuild(r);
  inner->SetText("one\ntwo");
  ui->MarkLayoutForRebuild(column);
  Frames(1);
  EXPECT_EQ(ui->SubtreeRebuilds(), before + 201) << "every root once; the text is rebuilt with its column";
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 2 * 47 + 10);
  Frames(1);
  EXPECT_EQ(ui->SubtreeRebuilds(), before + 201);
}

TEST_F(UiLayoutTest, InactiveChildrenTakeNoSpaceAndRebuildImmediatelyOnRequest) {
  VerticalLayoutGroup* group = MakeColumn();
  Image* a = CreateImage(group->GetNode(), "A");
  Image* b = CreateImage(group->GetNode(), "B");
  a->GetNode()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
  b->GetNode()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
  Start();
  auto* column = group->GetNode()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 100 + 5 + 30 + 10);
  a->GetNode()->SetActive(false);
  // Lays out without stepping a frame. Along with A's 100 units, the spacing of 5 disappears,
  // since one remaining child has no neighbour: 10 + 30 + 10 = 50.
  ui->RebuildLayoutNow();
  EXPECT_FLOAT_EQ(column->Size().y, 10 + 30 + 10);
  EXPECT_FLOAT_EQ(b->GetRectTransform()->WorldRect().yMax(), 1920 - 10);
}

TEST_F(UiLayoutTest, HorizontalGroupSharesSurplusByFlexibleWeight) {
  RectTransform* row = CreateNode(root, "Row");
  row->SetSizeDelta({600, 100});
  auto* group = row->GetNode()->AddComponent<HorizontalLayoutGroup>();
  group->childControlWidth = true;
  group->childControlHeight = true;
  // With forced expansion off, a cell with zero flexible weight takes no share of the surplus.
  group->childForceExpandWidth = false;
  group->spacing = 10;
  group->padding = {20, 20, 0, 0};
  struct Spec {
    float min, preferred, flexible;
    float expected;
  };
  // 600 - 40 padding - 20 spacing = 540; preferred 100 + 50 + 90 = 240; surplus 300 split 1:2.
  const Spec specs[] = {{0, 100, 1, 200}, {0, 50, 2, 250}, {90, 0, 0, 90}};
  std::vector<RectTransform*> cells;
  for (const Spec& s : specs) {
    RectTransform* cell = CreateNode(row->GetNode(), "Cell");
    auto* e = cell->GetNode()->AddComponent<LayoutElement>();
    e->SetMinWidth(s.min);
    e->SetPreferredWidth(s.preferred);
    e->SetFlexibleWidth(s.flexible);
    cells.push_back(cell);
  }
  Start();
  float x = cells[0]->WorldRect().x - row->WorldRect().x;
  EXPECT_FLOAT_EQ(x, 20);
  // The surplus of 300 splits into 100 and 200, so the cells become 100 + 100 = 200 and 50 + 200 =
  // 250. The third keeps its minimum of 90, which outweighs its preferred 0. Together they fill
  // the 540 exactly.
  for (size_t i = 0; i < cells.size(); ++i) {
    EXPECT_FLOAT_EQ(cells[i]->Size().x, specs[i].expected) << i;
    EXPECT_FLOAT_EQ(cells[i]->Size().y, 100);
  }
  EXPECT_FLOAT_EQ(cells[2]->WorldRect().xMax(), row->WorldRect().xMax() - 20);
}

TEST_F(UiLayoutTest, ChildAlignmentPlacesUncontrolledChildren) {
  struct Case {
    TextAnchor alignment;
    float x, top;  // offset of the child's left and top edge inside the 300x300 box
  };
  // A child of 100 in a box of 300 leaves 200 free on each axis: upper left uses none of it, the
  // middle half, and lower right all of it.
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 0}, {TextAnchor::MiddleCenter, 100, 100}, {TextAnchor::LowerRight, 200, 200}};
  for (const Case& c : cases) {
    RectTransform* box = CreateNode(root, "Box");
    box->SetSizeDelta({300, 300});
    auto* group = box->GetNode()->AddComponent<VerticalLayoutGroup>();
    group->childAlignment = c.alignment;
    group->childForceExpandHeight = false;
    group->childForceExpandWidth = false;
    RectTransform* child = CreateNode(box->GetNode(), "Child");
    child->SetSizeDelta({100, 100});
    // The scene is activated on the first pass only; later boxes join a live scene, and the
    // explicit rebuild lays them out without a frame.
    if (!app.GetScene().IsActivated()) app.GetScene().Activate();
    ui->RebuildLayoutNow();
    EXPECT_FLOAT_EQ(child->WorldRect().x - box->WorldRect().x, c.x);
    EXPECT_FLOAT_EQ(box->WorldRect().yMax() - child->WorldRect().yMax(), c.top);
    box->GetNode()->SetActive(false);
  }
}

TEST_F(UiLayoutTest, GridPlacesCellsRowByRow) {
  RectTransform* box = CreateNode(root, "Grid");
  box->SetSizeDelta({330, 500});
  auto* grid = box->GetNode()->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(CreateNode(box->GetNode(), "Cell"));
  // Three cells need 3 × 100 + 2 × 10 = 320, while a fourth would need 430. The third cell starts
  // at 2 × 110 = 220, the second row lies 80 + 20 = 100 down, and two rows need 2 × 80 + 20 = 180.
  Start();
  // Three columns fit in 330; the fourth cell starts the second row.
  auto offset = [&](RectTransform* c) {
    return Vec2(c->WorldRect().x - box->WorldRect().x, box->WorldRect().yMax() - c->WorldRect().yMax());
  };
  EXPECT_EQ(offset(cells[0]), Vec2(0, 0));
  EXPECT_EQ(offset(cells[2]), Vec2(220, 0));
  EXPECT_EQ(offset(cells[3]), Vec2(0, 100));
  EXPECT_EQ(cells[4]->Size(), Vec2(100, 80));
  EXPECT_FLOAT_EQ(grid->PreferredHeight(), 180);
}

TEST_F(UiLayoutTest, FittersSizeToTextAndAspect) {
  Text* label = CreateText(root, "Label", "Hello", 40);
  auto* fitter = label->GetNode()->AddComponent<ContentSizeFitter>();
  fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

  RectTransform* frame = CreateNode(root, "Frame");
  frame->SetSizeDelta({400, 300});
  RectTransform* photo = CreateNode(frame->GetNode(), "Photo");
  auto* aspect = photo->GetNode()->AddComponent<AspectRatioFitter>();
  // The photo becomes the largest 2:1 rectangle inside 400 × 300. Using the full height would need
  // a width of 600, so the width limits it and the height is 200.
  aspect->aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  aspect->aspectRatio = 2;
  RectTransform* tall = CreateNode(root, "Tall");
  tall->SetSizeDelta({120, 10});
  auto* tallAspect = tall->GetNode()->AddComponent<AspectRatioFitter>();
  tallAspect->aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  // The ratio is width over height, so a width of 120 gives 120 / 0.5 = 240, replacing the height
  // of 10 set above.
  tallAspect->aspectRatio = 0.5f;
  Start();
  EXPECT_EQ(label->GetRectTransform()->Size(), Vec2(101, 47));
  EXPECT_EQ(photo->Size(), Vec2(400, 200));
  EXPECT_EQ(tall->Size(), Vec2(120, 240));
}

TEST_F(UiLayoutTest, SteadyFramesDoNotMeasureText) {
  VerticalLayoutGroup* group = MakeColumn();
  for (int i = 0; i < 20; ++i) CreateText(group->GetNode(), "T", "Line number " + std::to_string(i), 36);
  Start();
  auto& cache = engine::media::TextLayoutCache::Shared();
  // The cache and the default font are shared across tests, so statistics are reset and the
  // measuring counter is noted only after the first layout has filled the cache. Laying the column
  // out again must then find all 20 texts there.
  cache.ResetStats();
  uint64_t measured = engine::media::FontLibrary::Default()->MeasureCalls();
  group->MarkLayoutDirty();  // force the whole column to lay out again
  Frames(2);
  EXPECT_EQ(engine::media::FontLibrary::Default()->MeasureCalls(), measured);
  EXPECT_EQ(cache.GetStats().misses, 0u);
}

TEST_F(UiLayoutTest, TextReportsWhenItDoesNotFitItsRectangle) {
  struct Case {
    const char* name;
    const char* text;
    Vec2 size;
    HorizontalWrapMode wrap;
    bool overflows;
  };
  // "Hello" at 40 is 101 wide and 47 tall.
  const Case cases[] = {
      {"fits", "Hello", {120, 50}, HorizontalWrapMode::Wrap, false},
      {"a word wider than the box breaks and fits", "Hello", {80, 100}, HorizontalWrapMode::Wrap, false},
      {"a word wider than the box breaks below the bottom", "Hello", {80, 50}, HorizontalWrapMode::Wrap, true},
      {"wraps below the bottom", "Hello Hello", {120, 50}, HorizontalWrapMode::Wrap, true},
      {"wraps and fits", "Hello Hello", {120, 100}, HorizontalWrapMode::Wrap, false},
      {"no wrapping, too wide", "Hello Hello", {120, 100}, HorizontalWrapMode::Overflow, true},
      {"empty", "", {10, 10}, HorizontalWrapMode::Wrap, false},
  };
  // In a box 80 wide "Hello" breaks onto two lines, 94 high, which fits 100 but not 50. "Hello
  // Hello" in 120 wraps to the same 94. Without wrapping it stays on one line, more than twice 101
  // wide, and so overflows sideways. An empty text never overflows.
  for (const Case& c : cases) {
    Text* text = CreateText(root, c.name, c.text, 40);
    text->GetRectTransform()->SetSizeDelta(c.size);
    text->SetHorizontalOverflow(c.wrap);
    Start();
    EXPECT_EQ(text->IsOverflowing(), c.overflows) << c.name;
    // Destruction takes effect with a frame, so one is run before the next case adds its text.
    text->GetNode()->Destroy();
    Frames(1);
  }
}
