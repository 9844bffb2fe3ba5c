// The loading bar stays legible: over every loading picture, with and without the terms popup's
// dimming, its fill stands out from its track and the bar from the picture behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/screen_fixture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "home/LoadingGroup.h"
#include "home/PopupTerms.h"
#include "support/TempDataDir.h"

namespace home_test {
namespace {

using ZEV::LoadingGroup;

// WCAG relative luminance and contrast ratio.
double Luminance(engine::Color c) {
  // Undoes the sRGB curve before weighting, since luminance adds up linear light: a channel of 0.5
  // becomes about 0.214. The three weights sum to 1, so white gives 1 and black 0.
  auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
// The lighter colour goes on top whichever argument it is, so the order does not matter. Equal
// colours give 1, and black against white gives 1.05 / 0.05 = 21.
double Contrast(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LoadingBar : public core_test::ScreenFixture {
protected:
  void SetUp() override {
    // The last argument 0 keeps a video driver already chosen in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ScreenFixture::SetUp();
    renderer = engine::SdlRenderer::CreateOffscreen(*app, 540, 960);
    ASSERT_TRUE(renderer);
    loading = LoadingGroup::Create(Scene());
    Start();
    // The camera is switched on by hand instead of calling Show(), so no loading run moves the bar
    // and the half fill set below stays put for every capture.
    loading->renderCamera->SetActive(true);
    loading->progressImage->SetFillAmount(0.5f);
  }
  void TearDown() override {
    // The renderer was created on *app, so it is released before the base class tears down.
    renderer.reset();
    ScreenFixture::TearDown();
  }
  engine::Color At(const std::shared_ptr<engine::media::Texture>& frame, float x, float y) {
    return frame->GetPixel(static_cast<int>(x), static_cast<int>(y));
  }

  sorrel_test::TempDataDir dir{"bar"};
  std::unique_ptr<engine::SdlRenderer> renderer;
  LoadingGroup* loading = nullptr;
};

TEST_F(LoadingBar, FillTrackAndPictureStayApartOverEveryBackgroundDimmedOrNot) {
  ASSERT_FALSE(loading->listBgTextures.empty());
  for (bool dimmed : {false, true}) {
    loading->popupTerms->gameObject()->SetActive(dimmed);
    for (size_t i = 0; i < loading->listBgTextures.size(); ++i) {
      loading->SetImageBG(loading->listBgTextures[i]);
      Run(0.1f);
      const auto frame = renderer->Capture();
      ASSERT_TRUE(frame);
      const engine::Rect bar = loading->progressImage->GetNode()->GetComponent<engine::ui::RectTransform>()->ScreenRect();
      const float midY = bar.y + bar.height / 2;
      // With the fill at one half, a quarter and three quarters of the width fall on either side
      // of its edge. A bar from x 100 with width 200 is sampled at 150 and 250, with the edge at
      // 200.
      const engine::Color fill = At(frame, bar.x + bar.width * 0.25f, midY);
      const engine::Color track = At(frame, bar.x + bar.width * 0.75f, midY);
      // Twelve pixels up is well clear of the four pixels of rim and track around the fill, so
      // this reads the picture.
      const engine::Color behind = At(frame, bar.x + bar.width * 0.5f, bar.y - 12);
      const engine::Color rim = At(frame, bar.x + bar.width * 0.5f, bar.y - 3);  // 2 px rim, 2 px track above the fill
      const std::string where = std::string(dimmed ? "dimmed" : "plain") + " background " + std::to_string(i);
      EXPECT_GE(Contrast(fill, track), 3.0) << where;
      // Either the rim or the track may set the bar apart: a picture close to one of them passes
      // if the other contrasts enough.
      EXPECT_GE(std::max(Contrast(rim, behind), Contrast(track, behind)), 1.5) << where;
    }
  }
}

}  // namespace
}  // namespace home_test
