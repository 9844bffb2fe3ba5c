/*
 * Draws the simulated adverts and drives the SDK's clock. Build must run first: it creates the
 * banner strip and the full-screen advert, both hidden, and wires the two buttons to Skip and
 * Close. From then on each Update advances the SDK and lets Refresh copy its state to the nodes,
 * touching most of them only when something changed. The overlay holds the SDK weakly, and goes
 * idle once the SDK has gone.
 */
#include "engine/platform/DesktopAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/platform/DesktopAdMediationSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace engine {

namespace {
constexpr Color BACKDROP{0.08f, 0.08f, 0.1f, 0.96f};
constexpr Color PANEL{0.98f, 0.96f, 0.9f, 1};
constexpr Color INK{0.15f, 0.15f, 0.18f, 1};
constexpr Color BUTTON{0.3f, 0.3f, 0.34f, 1};
constexpr Color EDGE{0.8f, 0.8f, 0.8f, 1};
constexpr float EDGE_HEIGHT = 3;

ui::Text* Label(Node* parent, const char* name, int size, Vec2 pos, Vec2 box) {
  ui::Text* text = ui::CreateText(parent, name, "", size, INK);
  text->GetRectTransform()->SetSizeDelta(box);
  text->GetRectTransform()->SetAnchoredPosition(pos);
  text->SetAlignment(ui::TextAnchor::MiddleCenter);
  text->raycastTarget = false;
  return text;
}

ui::Button* CornerButton(Node* parent, const char* name, const char* label) {
  ui::Button* button = ui::CreateButton(parent, name, label, 44);
  ui::RectTransform* rect = button->GetRectTransform();
  // Anchors and pivot all sit in the parent's top right corner, so the negative offset moves the
  // button inwards: its right edge lies 40 units from the side and its left edge 300.
  rect->SetAnchors({1, 1}, {1, 1});
  rect->SetPivot({1, 1});
  rect->SetAnchoredPosition({-40, -60});
  rect->SetSizeDelta({260, 120});
  if (auto* image = button->gameObject()->GetComponent<ui::Image>()) image->SetColor(BUTTON);
  if (auto* text = button->gameObject()->GetComponentInChildren<ui::Text>(true)) text->SetColor(Color::White());
  return button;
}
}  // namespace

void DesktopAdOverlay::Build(std::weak_ptr<DesktopAdMediationSdk> sdk) {
  m_Sdk = std::move(sdk);
  Node* root = GetNode();

  ui::Image* banner = ui::CreateImage(root, "Banner", Color::White());
  // The strip takes no pointer hits, so touches on it reach what lies below.
  banner->raycastTarget = false;
  m_Banner = banner->GetNode();
  Label(banner->GetNode(), "Text", 36, {0, 0}, {1000, 80})->SetText("Advertisement");
  // A hairline on the side facing the game, so the white strip stands out from white screens.
  ui::Image* edge = ui::CreateImage(banner->GetNode(), "Edge", EDGE);
  edge->raycastTarget = false;
  m_BannerEdge = edge->GetNode();
  banner->GetNode()->SetActive(false);

  ui::Image* advert = ui::CreateImage(root, "Advert", BACKDROP);
  advert->GetRectTransform()->Stretch();
  Node* node = advert->GetNode();
  m_Advert = node;
  ui::Image* panel = ui::CreateImage(node, "Panel", PANEL);
  panel->GetRectTransform()->SetSizeDelta({PANEL_WIDTH, PANEL_HEIGHT});
  panel->raycastTarget = false;
  Label(panel->GetNode(), "Title", 64, {0, 380}, {800, 120})->SetText("Desktop advert");
  Label(panel->GetNode(), "Note", 38, {0, -380}, {800, 160})->SetText("A simulation: nothing is loaded or paid.");
  m_Kind = Label(node, "Kind", 56, {0, 160}, {860, 100});
  m_Countdown = Label(node, "Countdown", 160, {0, -60}, {860, 240});
  m_BtnSkip = CornerButton(node, "BtnSkip", "Skip");
  m_BtnClose = CornerButton(node, "BtnClose", "Close");
  // The buttons capture a weak pointer; a shared one would keep the SDK alive for as long as the
  // overlay. A click after the SDK has gone does nothing.
  std::weak_ptr<DesktopAdMediationSdk> weak = m_Sdk;
  m_BtnSkip->onClick.SetListener([weak] {
    if (auto s = weak.lock()) s->Skip();
  });
  m_BtnClose->onClick.SetListener([weak] {
    if (auto s = weak.lock()) s->Close();
  });
  // Skip and Close share the same corner, so just one of them may be active; Refresh swaps them
  // when the play time ends.
  m_BtnClose->gameObject()->SetActive(false);
  node->SetActive(false);
}

// Called from the SDK's destructor. The nodes are hidden here because Update stops calling Refresh
// once the pointer is empty.
void DesktopAdOverlay::Detach() {
  m_Sdk.reset();
  if (Node* banner = m_Banner.Get()) banner->SetActive(false);
  if (Node* advert = m_Advert.Get()) advert->SetActive(false);
}

void DesktopAdOverlay::Update() {
  // The shared pointer keeps the SDK alive through the whole update, even if a timer callback
  // drops the last other owner.
  auto sdk = m_Sdk.lock();
  if (!sdk) return;
  // Advance comes before Refresh so that the screen shows what this frame's timers have just
  // changed.
  sdk->Advance(Time::unscaledDeltaTime());
  Refresh(*sdk);
}

void DesktopAdOverlay::Refresh(const DesktopAdMediationSdk& sdk) {
  if (Node* banner = m_Banner.Get()) {
    const bool visible = sdk.BannerVisible();
    if (banner->ActiveSelf() != visible) banner->SetActive(visible);
    if (visible) {
      auto* canvas = GetNode()->GetComponent<ui::Canvas>();
      // Converts screen pixels to canvas units: 150 pixels at a scale factor of 1.5 become 100
      // units. Without a canvas or a positive factor the scale is 1.
      const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
      const float height = sdk.BannerPixelHeight() / scale;
      const bool top = sdk.BannerPlace() == BannerPosition::TopCenter;
      auto* rect = banner->GetComponent<ui::RectTransform>();
      const Vec2 anchor{0, top ? 1.0f : 0.0f};
      // The layout is redone only when the banner changes sides or its height changes, for
      // instance after the canvas scale does.
      if (rect->AnchorMin() != anchor || rect->SizeDelta().y != height) {
        rect->SetAnchors(anchor, {1, anchor.y});
        rect->SetPivot({0.5f, anchor.y});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, height});
        if (Node* edge = m_BannerEdge.Get()) {
          auto* line = edge->GetComponent<ui::RectTransform>();
          // The line is anchored to the strip's lower edge (0) for a banner at the top and to its
          // upper edge (1) for one at the bottom.
          const float inner = top ? 0.0f : 1.0f;
          line->SetAnchors({0, inner}, {1, inner});
          line->SetPivot({0.5f, inner});
          line->SetAnchoredPosition({0, 0});
          line->SetSizeDelta({0, EDGE_HEIGHT});
        }
      }
    }
  }
  Node* advert = m_Advert.Get();
  if (!advert) return;
  const auto& showing = sdk.Current();
  if (advert->ActiveSelf() != showing.has_value()) {
    advert->SetActive(showing.has_value());
    // Last among its siblings, the advert is drawn over the others, the banner included.
    if (showing) advert->GetComponent<ui::RectTransform>()->SetAsLastSibling();
    // Neither a countdown (0 or more) nor the ended mark (-2) equals -1, so the text is written
    // afresh for the next advert.
    m_ShownSeconds = -1;
  }
  if (!showing) return;
  const bool rewarded = showing->format == DesktopAdMediationSdk::Format::Rewarded;
  if (ui::Text* kind = m_Kind.Get())
    kind->SetText(rewarded ? "Rewarded advert" : "Interstitial advert");
  // Rounded up, so 2.1 seconds left reads 3, and 0 appears only when no time remains.
  const int seconds = static_cast<int>(std::ceil(showing->remaining));
  // The ended state has a value of its own, so the closing text replaces the number even if that
  // was already 0.
  const int shown = showing->ended ? -2 : seconds;
  if (shown != m_ShownSeconds) {
    m_ShownSeconds = shown;
    if (ui::Text* countdown = m_Countdown.Get())
      countdown->SetText(showing->ended ? (rewarded ? "Reward earned" : "Done") : std::to_string(seconds));
  }
  if (ui::Button* close = m_BtnClose.Get())
    if (close->gameObject()->ActiveSelf() != showing->ended) close->gameObject()->SetActive(showing->ended);
  if (ui::Button* skip = m_BtnSkip.Get())
    if (skip->gameObject()->ActiveSelf() == showing->ended) skip->gameObject()->SetActive(!showing->ended);
}

}  // namespace engine
