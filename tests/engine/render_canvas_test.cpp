#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/kernel/App.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using engine::Color;
using engine::Vec2;
namespace ui = engine::ui;
namespace media = engine::media;

namespace {

// A portrait canvas at the reference resolution 1080x1920, drawn offscreen at 540x960 (half
// scale), with a few widgets placed in canvas units from the bottom-left.
class RenderCanvasTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    renderer = engine::SdlRenderer::CreateOffscreen(app);
    ASSERT_TRUE(renderer);
    root = app.GetScene().CreateRoot("Canvas");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    root->AddComponent<ui::CanvasScaler>();
  }
  // A child placed by its bottom-left corner and size, in canvas units.
  engine::Node* Add(engine::Node* parent, const char* name, float x, float y, float w, float h) {
    engine::Node* n = parent->AddChild(name);
    auto* r = n->AddComponent<ui::RectTransform>();
    r->SetAnchors({0, 0}, {0, 0});
    r->SetPivot({0, 0});
    r->SetAnchoredPosition({x, y});
    r->SetSizeDelta({w, h});
    return n;
  }
  ui::Image* Box(engine::Node* parent, const char* name, float x, float y, float w, float h, Color c) {
    auto* img = Add(parent, name, x, y, w, h)->AddComponent<ui::Image>();
    img->SetColor(c);
    return img;
  }
  // Pixel bytes of the captured frame at window pixel (x, y), y down.
  Color At(int x, int y) { return shot->GetPixel(x, y); }
  void ExpectColor(int x, int y, Color want, const char* what) {
    const Color got = At(x, y);
    EXPECT_NEAR(got.R8(), want.R8(), 3) << what;
    EXPECT_NEAR(got.G8(), want.G8(), 3) << what;
    EXPECT_NEAR(got.B8(), want.B8(), 3) << what;
  }
  void Frame() {
    app.Step(1.0f / 60.0f);
    shot = renderer->Capture();
    ASSERT_TRUE(shot);
  }

  engine::App app;
  ui::UiSystem uiSystem{app};
  std::unique_ptr<engine::SdlRenderer> renderer;
  engine::Node* root = nullptr;
  std::shared_ptr<media::Texture> shot;
};

TEST_F(RenderCanvasTest, DrawsBoxesImagesClipsAndGroupsAtTheCanvasScale) {
  const Color navy(0.1f, 0.1f, 0.3f), red(1, 0, 0), green(0, 1, 0), white = Color::White();
  auto* bg = Box(root, "Bg", 0, 0, 1080, 1920, navy);
  (void)bg;
  Box(root, "Red", 100, 100, 400, 200, red);  // pixels x 50..250, y 810..910
  // A textured image, half filled from the left.
  auto* pic = Box(root, "Pic", 600, 100, 400, 200, white);
  pic->SetSprite(media::Sprite::Create(media::Texture::Solid(8, 8, green)));
  pic->type = ui::Image::Type::Filled;
  pic->SetFillAmount(0.5f);  // pixels x 300..400 green, 400..500 navy
  // A mask 200 units wide holding a child twice as wide: only the mask's part shows.
  auto* mask = Add(root, "Mask", 100, 1000, 200, 200);
  mask->AddComponent<ui::RectMask2D>();
  Box(mask, "Wide", 0, 0, 800, 200, white);  // pixels x 50..150 only, y 760..860 in canvas terms
  // A group at half alpha over the navy background.
  auto* faded = Add(root, "Faded", 600, 1000, 200, 200);
  faded->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
  Box(faded, "Fill", 0, 0, 200, 200, white);
  Frame();
  ExpectColor(150, 860, red, "red box");
  ExpectColor(20, 20, navy, "background");
  ExpectColor(350, 860, green, "filled part of the image");
  ExpectColor(450, 860, navy, "unfilled part of the image");
  ExpectColor(100, 410, white, "inside the mask");
  ExpectColor(200, 410, navy, "clipped by the mask");
  ExpectColor(350, 410, Color::Lerp(navy, white, 0.5f), "half-alpha group");
}

TEST_F(RenderCanvasTest, CornerRadiusIsInCanvasUnits) {
  const Color navy(0.1f, 0.1f, 0.3f), white = Color::White();
  Box(root, "Bg", 0, 0, 1080, 1920, navy);
  // 400x400 units (pixels x 50..250, y 710..910) with a 100-unit (50-pixel) radius.
  Box(root, "Card", 100, 100, 400, 400, white)->SetCornerRadius(100);
  Frame();
  ExpectColor(150, 810, white, "centre");
  ExpectColor(52, 712, navy, "the corner is cut by the scaled radius");
  ExpectColor(150, 711, white, "the straight top edge");
  ExpectColor(66, 726, white, "inside the arc (16 px in along the diagonal)");
}

TEST_F(RenderCanvasTest, DrawsTextInItsColour) {
  if (!media::FontLibrary::Default()->IsReal()) GTEST_SKIP() << "no font file";
  Box(root, "Bg", 0, 0, 1080, 1920, Color::White());
  auto* label = Add(root, "Label", 100, 1600, 800, 200)->AddComponent<ui::Text>();
  label->SetText("<b>HELLO</b> world");
  label->SetFontSize(80);
  label->SetColor(Color(0, 0, 0.8f));
  Frame();
  int blue = 0;
  for (int y = 60; y < 160; ++y)  // the label's pixels: y 60..160, text at its top
    for (int x = 50; x < 500; ++x) {
      const Color c = At(x, y);
      if (c.B8() > 150 && c.R8() < 80) ++blue;
    }
  EXPECT_GT(blue, 500);
  ExpectColor(270, 500, Color::White(), "far from the text");
}

TEST_F(RenderCanvasTest, RendersOnlyWhatIsActiveAndFollowsTheTree) {
  Box(root, "Bg", 0, 0, 1080, 1920, Color::Black());
  auto* a = Box(root, "A", 0, 0, 540, 960, Color(1, 0, 0));
  Box(root, "B", 0, 0, 540, 960, Color(0, 1, 0));  // drawn after A: on top
  Frame();
  ExpectColor(100, 900, Color(0, 1, 0), "later sibling on top");
  a->GetNode()->SetAsLastSibling();
  Frame();
  ExpectColor(100, 900, Color(1, 0, 0), "moved to last sibling");
  a->GetNode()->SetActive(false);
  Frame();
  ExpectColor(100, 900, Color(0, 1, 0), "inactive nodes draw nothing");
}

}  // namespace
