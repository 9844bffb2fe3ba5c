#pragma once
// The consent gate in front of the whole start-up. The bus finds it in the scene, pauses start-up
// and calls StartGetConsent once; the controller covers the screen with its canvas and a spinner
// and asks a consent service. Consent already stored, or the SDK reporting that consent rules do
// not apply, continues at once; otherwise the panel asks the player to accept (there is no way to
// decline), with a button that opens the privacy page. onGetDone runs exactly once, when consent
// is given. A service that has not answered within ANSWER_TIMEOUT seconds of unscaled time is
// given up on: the panel shows and a late answer is ignored. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace ZEV {

class IConsentService;
class ServicesConfig;

class ConsentController : public engine::Behaviour {
public:
  static constexpr float SPIN_DEGREES_PER_SECOND = 150;
  static constexpr float ANSWER_TIMEOUT = 10;
  // Above the loading screen (50) and below its gates.
  static constexpr int SORTING_ORDER = 55;

  // The root canvas "Consent": "Loading" (the spinner) and the hidden "PanelConsent" with
  // "BtnConsentURL" and "BtnAccept".
  static ConsentController* Create(engine::Scene& scene);

  ConsentController();
  ~ConsentController() override;

  // Called once by the bus with the services hub's configuration (may be null).
  void StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone);
  // The accept button: stores consent and continues; nothing once consent was given.
  void Accept();
  // The privacy button: opens the configured privacy page (a blank address only warns).
  void OpenPrivacyPolicy();
  bool IsWaiting() const { return static_cast<bool>(m_OnGetDone); }
  bool IsChecking() const { return m_IsChecking; }
  IConsentService* Service() const { return m_ConsentService.get(); }

  void Update() override;

  engine::Weak<engine::Node> canvasConsent;
  engine::Weak<engine::Node> loadingObj;
  engine::Weak<engine::Node> panelConsent;
  engine::Weak<engine::ui::Button> btnConsentURL;
  engine::Weak<engine::ui::Button> btnAccept;

private:
  void OnConsentState(bool isGiven);
  void ShowPanel();
  void Finish();

  std::unique_ptr<IConsentService> m_ConsentService;
  std::function<void()> m_OnGetDone;
  std::string m_PrivacyPolicy;
  bool m_IsChecking = false;
  float m_WaitTime = 0;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace ZEV
