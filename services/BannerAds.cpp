/*
 * Builds a white strip on its own canvas and resizes it on request. A new strip has zero height,
 * so nothing shows until SetBannerHeight gives it one.
 */
#include "services/BannerAds.h"

#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {
// Under the advert SDK's own canvas, above the game's.
constexpr int BANNER_SORTING_ORDER = 75;
}  // namespace

void BannerAds::SetBannerHeight(float height) {
  if (!m_RectTrans) m_RectTrans = GetNode()->GetComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* rect = m_RectTrans.Get();
  // Without a rectangle the call is dropped, and the height is not kept for later.
  if (!rect) return;
  rect->SetSizeDelta({rect->SizeDelta().x, height});
}

BannerAds* BannerAds::FindOrCreateWhiteBanner(engine::Scene& scene) {
  if (auto* existing = scene.FindObjectOfType<BannerAds>(true)) return existing;
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, CANVAS_NAME, BANNER_SORTING_ORDER);
  engine::ui::Image* strip = engine::ui::CreateImage(canvas->GetNode(), "BannerAds", engine::Color::White());
  strip->raycastTarget = false;
  engine::ui::RectTransform* rect = strip->GetRectTransform();
  // Anchored across the parent's whole width, so a width delta of 0 means full width; with the
  // bottom pivot, height grows upwards.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 0});
  return strip->GetNode()->AddComponent<BannerAds>();
}
