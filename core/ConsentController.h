#pragma once
// Stand-in for the consent controller until the consent screen exists: the bus finds it in the
// scene, pauses start-up and hands it a completion callback. Accept() plays the player's accept
// button. The consent screen replaces this file and keeps StartGetConsent's contract: onGetDone
// runs exactly once, when consent is given.
#include <functional>

#include "engine/kernel/Behaviour.h"

namespace ZEV {

class ServicesConfig;

class ConsentController : public engine::Behaviour {
public:
  // Called once by the bus with the services hub's configuration (may be null).
  void StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone);
  // Consent given: runs the completion once; later calls do nothing.
  void Accept();
  bool IsWaiting() const { return static_cast<bool>(m_OnGetDone); }
  ServicesConfig* Config() const { return m_Config; }

private:
  ServicesConfig* m_Config = nullptr;
  std::function<void()> m_OnGetDone;
};

}  // namespace ZEV
