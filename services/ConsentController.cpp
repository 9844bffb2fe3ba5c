/*
 * Holds start-up behind a full-screen canvas until consent is given. StartGetConsent shows the
 * spinner and asks the service; the answer goes through OnConsentState, either straight to Finish
 * or to ShowPanel, where Accept leads to Finish. Update turns the spinner and ends a check that
 * takes too long. m_IsChecking marks a check in progress, so that the answer and the timeout can't
 * both act, and m_OnGetDone stays set until consent is given.
 */
#include "services/ConsentController.h"

#include <cmath>
#include <utility>

#include "core/ScreenLayout.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Scene.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ApplovinConsentModule.h"
#include "services/ConsentMock.h"
#include "services/ServicesConfig.h"

namespace ZEV {

namespace {

constexpr int SPINNER_DOTS = 8;
constexpr float SPINNER_RADIUS = 70;

void SetActive(const engine::Weak<engine::Node>& node, bool active) {
  if (engine::Node* n = node.Get()) n->SetActive(active);
}

// Dots on a ring, fading round it, so a turn is visible.
engine::Node* MakeSpinner(engine::Node* parent) {
  engine::ui::RectTransform* spinner = engine::ui::CreateNode(parent, "Loading");
  // Dots reach 70 + 14 = 84 units from the centre, inside the 90 of this 180-unit square.
  spinner->SetSizeDelta({2 * SPINNER_RADIUS + 40, 2 * SPINNER_RADIUS + 40});
  for (int i = 0; i < SPINNER_DOTS; ++i) {
    const float angle = 6.2831853f * i / SPINNER_DOTS;
    // Alpha runs from 0.25 at dot 0 to 1 at dot 7; dividing by the count less one makes the last
    // dot fully opaque.
    engine::Color color = ScreenLayout::ACCENT.WithAlpha(0.25f + 0.75f * i / (SPINNER_DOTS - 1));
    engine::ui::Image* dot = engine::ui::CreateImage(spinner->GetNode(), "Dot" + std::to_string(i), color);
    dot->GetRectTransform()->SetSizeDelta({28, 28});
    dot->GetRectTransform()->SetAnchoredPosition({SPINNER_RADIUS * std::cos(angle), SPINNER_RADIUS * std::sin(angle)});
    dot->raycastTarget = false;
  }
  return spinner->GetNode();
}

}  // namespace

ConsentController* ConsentController::Create(engine::Scene& scene) {
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(scene, "Consent", SORTING_ORDER);
  engine::Node* root = canvas->GetNode();
  ScreenLayout::AddBackground(root);  // covers the screen and swallows taps

  engine::Node* spinner = MakeSpinner(root);
  engine::ui::Image* panel = engine::ui::CreateImage(root, "PanelConsent", ScreenLayout::PANEL);
  panel->GetRectTransform()->SetSizeDelta({900, 1000});
  engine::Node* body = panel->GetNode();
  ScreenLayout::AddLabel(body, "Title", "Your data, your choice", {0, 380}, {800, 120}, ScreenLayout::TITLE_FONT);
  ScreenLayout::AddLabel(body, "Message",
                         "We and our advertising partners use data from this device to show adverts and to "
                         "improve the game. Please read our privacy policy and accept to continue.",
                         {0, 90}, {780, 420});
  engine::ui::Button* privacy = ScreenLayout::AddButton(body, "BtnConsentURL", "Privacy policy", {0, -210}, {600, 130});
  engine::ui::Button* accept = ScreenLayout::AddButton(body, "BtnAccept", "Accept", {0, -380}, {600, 150});
  // Kept hidden until ShowPanel, so a player whose consent is already known does not see it.
  body->SetActive(false);

  auto* controller = root->AddComponent<ConsentController>();
  controller->canvasConsent = root;
  controller->loadingObj = spinner;
  controller->panelConsent = body;
  controller->btnConsentURL = privacy;
  controller->btnAccept = accept;
  return controller;
}

ConsentController::ConsentController() = default;
ConsentController::~ConsentController() = default;

void ConsentController::StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone) {
  m_OnGetDone = std::move(onGetDone);
  m_PrivacyPolicy = config ? config->privacyPolicy : std::string();
  SetActive(canvasConsent, true);
  SetActive(panelConsent, false);
  SetActive(loadingObj, true);
  if (config && config->isEditor) {
    m_ConsentService = std::make_unique<ConsentMock>();
  } else {
    auto module = std::make_unique<ApplovinConsentModule>(config ? config->IsAndroid() : true);
    module->Init(config ? config->ApplovinConfig : nullptr);
    m_ConsentService = std::move(module);
  }
  // Set before CheckConsent, since ConsentMock answers inside the call and OnConsentState ignores
  // an answer arriving while this is false. Finish may thus run before StartGetConsent returns.
  m_IsChecking = true;
  m_WaitTime = 0;
  m_ConsentService->CheckConsent([this, alive = std::weak_ptr<bool>(m_Alive)](bool isGiven) {
    if (!alive.expired()) OnConsentState(isGiven);
  });
}

void ConsentController::OnConsentState(bool isGiven) {
  if (!m_IsChecking) return;  // given up on already
  m_IsChecking = false;
  if (isGiven) {
    m_ConsentService->SetAcceptConsent();
    Finish();
  } else {
    ShowPanel();
  }
}

void ConsentController::ShowPanel() {
  SetActive(panelConsent, true);
  SetActive(loadingObj, false);
  if (engine::ui::Button* button = btnConsentURL.Get()) button->onClick.SetListener([this] { OpenPrivacyPolicy(); });
  if (engine::ui::Button* button = btnAccept.Get()) button->onClick.SetListener([this] { Accept(); });
}

void ConsentController::Accept() {
  // An empty callback means consent was already given, so a second tap is ignored.
  if (!m_OnGetDone) return;
  // Accept is public and may come while the service is still checking; clearing the flag as well
  // as cancelling makes OnConsentState drop a later answer.
  if (m_IsChecking && m_ConsentService) m_ConsentService->CancelCheckConsent();
  m_IsChecking = false;
  if (m_ConsentService)
    m_ConsentService->SetAcceptConsent();
  else
    ConsentMock::StoreConsent();
  Finish();
}

void ConsentController::OpenPrivacyPolicy() {
  if (m_PrivacyPolicy.find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::Log::Warning("No privacy policy address is configured");
    return;
  }
  if (!engine::Application::OpenURL(m_PrivacyPolicy)) engine::Log::Warning("The privacy policy address was refused");
}

void ConsentController::Finish() {
  SetActive(canvasConsent, false);
  // Moved out first: the callback restarts the whole start-up, this controller's node included.
  auto done = std::move(m_OnGetDone);
  // A moved-from std::function has an unspecified state, so it is cleared explicitly; IsWaiting
  // and Accept both test it.
  m_OnGetDone = nullptr;
  // This stays the last statement: the callback may destroy this controller, so no member may be
  // touched after it.
  if (done) done();
}

void ConsentController::Update() {
  // Unscaled time keeps the spinner and the timeout running when game time is paused.
  const float dt = engine::Time::unscaledDeltaTime();
  // At 150 degrees a second a turn takes 2.4 seconds; fmod keeps the stored angle within 360
  // either way, so it doesn't grow with time.
  if (engine::Node* spinner = loadingObj.Get(); spinner && spinner->ActiveInHierarchy())
    if (auto* rect = spinner->GetComponent<engine::ui::RectTransform>())
      rect->SetRotationZ(std::fmod(rect->RotationZ() - SPIN_DEGREES_PER_SECOND * dt, 360.0f));
  if (!m_IsChecking) return;
  m_WaitTime += dt;
  if (m_WaitTime < ANSWER_TIMEOUT) return;
  engine::Log::Warning("Consent: no answer from the advert SDK; asking the player");
  // Cleared before the cancel, so an answer delivered during it is ignored and the panel still
  // shows.
  m_IsChecking = false;
  if (m_ConsentService) m_ConsentService->CancelCheckConsent();
  ShowPanel();
}

}  // namespace ZEV
