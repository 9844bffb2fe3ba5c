// Fitting popup bodies to their parent: the aspect-ratio scaler's FitInParent and grid rules,
// and the safe-area fitter the screens sit in.
#include <gtest/gtest.h>

#include "core/AspectRatioScaler.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "screen_fixture.h"

namespace core_test {
namespace {

using ZEV::AspectRatioScaler;

// Holds one parent and child pair per call to Fitted(). The fit cases change mode or sizes, call
// Start(), cause a fit through UpdateRect() or a frame step, and then read the child's local
// scale. The safe-area case uses just the root, ui and app members from the base fixture.
class PopupFitTest : public ScreenFixture {
protected:
  // A parent of the given size with a fitted child laid out for 1080x1920.
  AspectRatioScaler* Fitted(engine::Vec2 parentSize) {
    engine::ui::RectTransform* parent = engine::ui::CreateNode(root, "Parent");
    parent->SetSizeDelta(parentSize);
    engine::ui::RectTransform* child = engine::ui::CreateNode(parent->GetNode(), "Child");
    auto* scaler = child->GetNode()->AddComponent<AspectRatioScaler>();
    // Mode and layout size are set before the callers run Start(), so the first fit already has
    // both values.
    scaler->m_AspectMode = AspectRatioScaler::AspectMode::FitInParent;
    scaler->ResetParentOriginSize({1080, 1920});
    return scaler;
  }
  engine::Vec2 Scale(AspectRatioScaler* s) { return s->gameObject()->GetComponent<engine::ui::RectTransform>()->LocalScale(); }
};

TEST_F(PopupFitTest, ScaleIsTheSmallerRatio) {
  struct Case {
    engine::Vec2 parent;
    float scale;
  };
  // The scale is the smaller of width/1080 and height/1920. For 540x1920 that is min(0.5, 1) =
  // 0.5; for 1080x2400 it is min(1, 1.25) = 1, so spare room on one axis does not enlarge the
  // child.
  const Case cases[] = {{{1080, 2400}, 1.0f}, {{1440, 1920}, 1.0f}, {{720, 1280}, 2.0f / 3.0f}, {{540, 1920}, 0.5f}};
  for (const Case& c : cases) {
    AspectRatioScaler* scaler = Fitted(c.parent);
    Start();
    scaler->UpdateRect();
    EXPECT_NEAR(Scale(scaler).x, c.scale, 1e-5f) << c.parent.x << "x" << c.parent.y;
    EXPECT_NEAR(Scale(scaler).y, c.scale, 1e-5f);
    // The pair is removed and a frame stepped before the next case builds its own "Parent" under
    // the same root.
    scaler->gameObject()->Parent()->Destroy();
    app->Step(FRAME);
  }
  // The static form takes the parent size first and the layout size second: 720/1080 and 1280/1920
  // are both 2/3.
  EXPECT_FLOAT_EQ(AspectRatioScaler::GetScale({720, 1280}, {1080, 1920}), 2.0f / 3.0f);
}

TEST_F(PopupFitTest, RefitsWhenTheParentChangesAndScalesGridCellsInGridMode) {
  AspectRatioScaler* scaler = Fitted({1080, 1920});
  auto* grid = scaler->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
  scaler->m_IsScaleScrollGrid = true;
  scaler->m_CellSizeOrigin = {300, 400};
  scaler->m_CellSpaceOrigin = {20, 30};
  Start();
  app->Step(FRAME);
  EXPECT_EQ(grid->cellSize, (engine::Vec2{300, 400}));

  // Half of 1080x1920 gives a ratio of 0.5, which turns 300x400 cells into 150x200 and 20x30
  // spacing into 10x15. UpdateRect() is not called here, so the frame step alone has to notice the
  // new size.
  scaler->gameObject()->Parent()->GetComponent<engine::ui::RectTransform>()->SetSizeDelta({540, 960});
  app->Step(FRAME);
  EXPECT_EQ(grid->cellSize, (engine::Vec2{150, 200}));
  EXPECT_EQ(grid->spacing, (engine::Vec2{10, 15}));
  EXPECT_EQ(Scale(scaler), (engine::Vec2{1, 1})) << "the node itself stays unscaled";
}

TEST_F(PopupFitTest, ModeNoneLeavesTheScaleAlone) {
  AspectRatioScaler* scaler = Fitted({540, 960});
  scaler->m_AspectMode = AspectRatioScaler::AspectMode::None;
  // A scale of 2 differs from both the default 1 and the 0.5 a fit would give, so a reset and a
  // fit would each fail the check.
  scaler->gameObject()->GetComponent<engine::ui::RectTransform>()->SetLocalScale({2, 2});
  Start();
  scaler->UpdateRect();
  EXPECT_EQ(Scale(scaler), (engine::Vec2{2, 2}));
}

TEST_F(PopupFitTest, SafeAreaIsTheWholeWindowUntilInsetsAreSet) {
  engine::ui::RectTransform* safe = engine::ui::CreateNode(root, "SafeArea");
  auto* fitter = safe->GetNode()->AddComponent<engine::ui::SafeArea>();
  Start();
  EXPECT_EQ(safe->AnchorMin(), (engine::Vec2{0, 0}));
  EXPECT_EQ(safe->AnchorMax(), (engine::Vec2{1, 1}));
  EXPECT_EQ(safe->Size(), (engine::Vec2{1080, 1920}));

  // Insets count window pixels while Size() is in layout units. The expected anchors follow from a
  // window 960 pixels high: 48/960 = 0.05 at the bottom and 1 - 96/960 = 0.9 at the top, which
  // leaves 0.85 of 1920.
  ui->SetSafeAreaInsets(0, 96, 0, 48);  // a notch on top, a bar below (window pixels)
  app->Step(FRAME);
  EXPECT_FLOAT_EQ(safe->AnchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(safe->AnchorMax().y, 0.9f);
  EXPECT_FLOAT_EQ(safe->Size().y, 1920 * 0.85f);
  ui->SetSafeAreaInsets(0, 0, 0, 0);
  // Refresh() applies the new insets at once, without a frame step.
  fitter->Refresh();
  EXPECT_EQ(safe->AnchorMax(), (engine::Vec2{1, 1}));
}

}  // namespace
}  // namespace core_test
