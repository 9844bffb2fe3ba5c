#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/kernel/App.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/Texture.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlInput.h"
#include "engine/render/SdlRenderer.h"

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace media = engine::media;
namespace ui = engine::ui;

namespace {

class RenderTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    renderer = engine::SdlRenderer::CreateOffscreen(app, 100, 100);
    ASSERT_TRUE(renderer);
    renderer->BeginFrame(Color::White());
  }
  // Channel bytes of a pixel of the drawn frame.
  struct Px {
    int r, g, b;
  };
  Px At(int x, int y) {
    if (!frame) frame = renderer->ReadPixels();
    const Color c = frame->GetPixel(x, y);
    return {c.R8(), c.G8(), c.B8()};
  }
  static void ExpectNear(Px got, Px want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 2) << where;
    EXPECT_NEAR(got.g, want.g, 2) << where;
    EXPECT_NEAR(got.b, want.b, 2) << where;
  }
  static ui::DrawItem Item(ui::DrawKind kind, Rect r, Color color) {
    ui::DrawItem item;
    item.kind = kind;
    item.rect = r;
    item.corners[0] = {r.x, r.y};
    item.corners[1] = {r.xMax(), r.y};
    item.corners[2] = {r.xMax(), r.yMax()};
    item.corners[3] = {r.x, r.yMax()};
    item.color = color;
    return item;
  }

  engine::App app;
  std::unique_ptr<engine::SdlRenderer> renderer;
  std::shared_ptr<media::Texture> frame;
};

TEST_F(RenderTest, FillsBlendAndClip) {
  renderer->FillRect({10, 10, 30, 20}, Color(1, 0, 0));
  renderer->FillRect({60, 10, 30, 20}, Color(0, 0, 1, 0.5f));
  const Rect clip{0, 50, 50, 50};
  renderer->SetClip(&clip);
  renderer->FillRect({0, 50, 100, 50}, Color(0, 0, 0));
  renderer->SetClip(nullptr);
  renderer->EndFrame();
  ExpectNear(At(20, 20), {255, 0, 0}, "opaque red");
  ExpectNear(At(5, 5), {255, 255, 255}, "clear colour");
  ExpectNear(At(75, 20), {128, 128, 255}, "half blue over white");
  ExpectNear(At(25, 75), {0, 0, 0}, "inside the clip");
  ExpectNear(At(75, 75), {255, 255, 255}, "outside the clip");
}

TEST_F(RenderTest, TexturesAreTintedAndReuploadedWhenChanged) {
  auto tex = media::Texture::Solid(4, 4, Color(0, 1, 0));
  renderer->DrawTexture(tex.get(), {0, 0, 4, 4}, {0, 0, 40, 40}, Color::White());
  renderer->DrawTexture(tex.get(), {0, 0, 4, 4}, {50, 0, 40, 40}, Color(1, 1, 1, 0.5f));
  renderer->EndFrame();
  ExpectNear(At(20, 20), {0, 255, 0}, "green");
  ExpectNear(At(70, 20), {128, 255, 128}, "half green over white");
  tex->Fill(Color(0, 0, 1));  // same texture object, new pixels
  renderer->BeginFrame(Color::White());
  renderer->DrawTexture(tex.get(), {0, 0, 4, 4}, {0, 0, 40, 40}, Color::White());
  renderer->EndFrame();
  frame.reset();
  ExpectNear(At(20, 20), {0, 0, 255}, "re-uploaded blue");
  EXPECT_EQ(renderer->UploadedTextures(), 1u);
}

TEST_F(RenderTest, DrawerDrawsRotatedFillsSlicesAndPies) {
  ui::DrawList list;
  // A square turned 45 degrees: its centre is covered, the corner of its bounds is not.
  ui::DrawItem diamond = Item(ui::DrawKind::Fill, {0, 0, 40, 40}, Color(1, 0, 0));
  diamond.rotated = true;
  diamond.corners[0] = {20, 0};
  diamond.corners[1] = {40, 20};
  diamond.corners[2] = {20, 40};
  diamond.corners[3] = {0, 20};
  list.items.push_back(diamond);
  // A 3x3 texture with a black border and a white-ish centre, sliced into 30x30 with 5 px borders.
  auto nine = std::make_shared<media::Texture>(3, 3);
  nine->Fill(Color(0, 0, 0));
  nine->SetPixel(1, 1, Color(0, 0, 1));
  ui::DrawItem sliced = Item(ui::DrawKind::Texture, {60, 0, 30, 30}, Color::White());
  sliced.texture = nine.get();
  sliced.uv = {0, 0, 3, 3};
  sliced.sliced = true;
  sliced.border = {1, 1, 1, 1};
  sliced.borderScale = 5;
  list.items.push_back(sliced);
  // A quarter pie from the bottom, clockwise: the lower-left quarter.
  auto solid = media::Texture::Solid(8, 8, Color(0, 1, 0));
  ui::DrawItem pie = Item(ui::DrawKind::Texture, {0, 50, 40, 40}, Color::White());
  pie.texture = solid.get();
  pie.uv = {0, 0, 8, 8};
  pie.radialFill = 0.25f;
  pie.radialOrigin = 0;
  pie.radialClockwise = true;
  list.items.push_back(pie);
  engine::CanvasDrawer drawer;
  drawer.Draw(list, *renderer);
  renderer->EndFrame();
  ExpectNear(At(20, 20), {255, 0, 0}, "diamond centre");
  ExpectNear(At(2, 2), {255, 255, 255}, "outside the diamond");
  ExpectNear(At(62, 2), {0, 0, 0}, "slice corner");
  ExpectNear(At(75, 15), {0, 0, 255}, "slice centre");
  ExpectNear(At(10, 80), {0, 255, 0}, "pie lower-left");
  ExpectNear(At(30, 60), {255, 255, 255}, "pie upper-right is empty");
  ExpectNear(At(10, 60), {255, 255, 255}, "pie upper-left is empty");
}

TEST_F(RenderTest, RoundedCornersAreCutAndTheirEdgeIsSmoothed) {
  ui::DrawList list;
  // Black on the white clear colour: a 40x40 fill and a 40x40 picture, both of radius 12.
  ui::DrawItem fill = Item(ui::DrawKind::Fill, {0, 0, 40, 40}, Color(0, 0, 0));
  fill.cornerRadius = 12;
  list.items.push_back(fill);
  auto solid = media::Texture::Solid(8, 8, Color(0, 0, 0));
  ui::DrawItem picture = Item(ui::DrawKind::Texture, {50, 0, 40, 40}, Color::White());
  picture.texture = solid.get();
  picture.uv = {0, 0, 8, 8};
  picture.cornerRadius = 12;
  list.items.push_back(picture);
  // Turned, the rounded square is a mesh whose rim fades out: its centre is covered, the tips of
  // the diamond it would be with square corners are not.
  ui::DrawItem turned = Item(ui::DrawKind::Fill, {0, 50, 40, 40}, Color(0, 0, 0));
  turned.rotated = true;
  turned.corners[0] = {20, 50};
  turned.corners[1] = {40, 70};
  turned.corners[2] = {20, 90};
  turned.corners[3] = {0, 70};
  turned.cornerRadius = 8;
  list.items.push_back(turned);
  engine::CanvasDrawer drawer;
  drawer.Draw(list, *renderer);
  renderer->EndFrame();
  for (int x0 : {0, 50}) {
    SCOPED_TRACE(x0);
    ExpectNear(At(x0 + 20, 20), {0, 0, 0}, "centre");
    ExpectNear(At(x0 + 20, 1), {0, 0, 0}, "middle of the top edge");
    ExpectNear(At(x0 + 1, 1), {255, 255, 255}, "the corner is cut away");
    ExpectNear(At(x0 + 38, 38), {255, 255, 255}, "and the opposite one");
    // A pixel the arc (centre 12,12, radius 12) crosses is neither inside nor outside.
    const int edge = At(x0 + 3, 3).r;
    EXPECT_GT(edge, 20) << "blended edge";
    EXPECT_LT(edge, 235) << "blended edge";
  }
  ExpectNear(At(20, 70), {0, 0, 0}, "turned centre");
  ExpectNear(At(20, 51), {255, 255, 255}, "turned tip is rounded off");
}

TEST_F(RenderTest, TextRunsAreRasterizedOnceAndTinted) {
  if (!media::FontLibrary::Default()->IsReal()) GTEST_SKIP() << "no font file";
  ui::DrawList list;
  ui::DrawItem text = Item(ui::DrawKind::Text, {5, 30, 90, 40}, Color::White());
  text.firstRun = 0;
  text.runCount = 1;
  list.items.push_back(text);
  list.runs.push_back({"MMMM", nullptr, 5, 30, 30, 90, media::FontStyle::Bold, Color(1, 0, 0)});
  engine::CanvasDrawer drawer;
  drawer.Draw(list, *renderer);
  drawer.Draw(list, *renderer);
  renderer->EndFrame();
  EXPECT_EQ(drawer.Runs().Rasterized(), 1u);
  int reddish = 0;
  for (int y = 30; y < 70; ++y)
    for (int x = 5; x < 95; ++x) {
      Px p = At(x, y);
      if (p.r > 200 && p.g < 60 && p.b < 60) ++reddish;
    }
  EXPECT_GT(reddish, 100);
  ExpectNear(At(50, 90), {255, 255, 255}, "below the text");
}

TEST_F(RenderTest, ScreenshotWritesAPngOfTheFrameSize) {
  const auto path = std::filesystem::temp_directory_path() / "render_shot_test.png";
  renderer->SetClearColor(Color(0, 0, 1));
  ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
  auto shot = media::Texture::Load(path.string());
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 100);
  EXPECT_EQ(shot->Height(), 100);
  EXPECT_EQ(shot->GetPixel(50, 50).B8(), 255);
  std::filesystem::remove(path);
}

TEST(RenderDefaults, OffscreenIsPortraitByDefault) {
  engine::App app;
  auto renderer = engine::SdlRenderer::CreateOffscreen(app);
  ASSERT_TRUE(renderer);
  EXPECT_EQ(renderer->Width(), 540);
  EXPECT_EQ(renderer->Height(), 960);
  EXPECT_FALSE(renderer->IsWindow());
}

}  // namespace

namespace {

TEST(RenderWindow, OpensOnTheDummyDriverDrawsAndPumpsInput) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  engine::App app;
  auto window = engine::SdlRenderer::OpenWindow(app, "test", 120, 200);
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->IsWindow());
  EXPECT_EQ(window->Width(), 120);
  EXPECT_EQ(window->Height(), 200);
  engine::SdlInput input(app, window.get());
  window->SetClearColor(Color(1, 0, 0));
  app.Step(1.0f / 60.0f);  // polls (no events) and draws a frame
  EXPECT_FALSE(app.QuitRequested());
  auto shot = window->Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->GetPixel(60, 100).R8(), 255);
  EXPECT_EQ(shot->GetPixel(60, 100).G8(), 0);
}

}  // namespace
