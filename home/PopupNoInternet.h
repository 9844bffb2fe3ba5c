#pragma once
// The no-connection popup of the start-up gates, held by the no-connection group. It stands for a
// lost connection (its retry probes the connection first) or for a failed login (its retry logs
// in again at once); while it stands for a failed login a lost connection changes nothing. A
// retry restarts the backend's start-up chain and the loading screen. It has no close button:
// the retry is the only way on.
#include "core/BasePopup.h"

namespace ZEV {

class PopupNoInternet : public BasePopup {
public:
  static PopupNoInternet* Create(engine::Node* parent);

  void ShowLostConnection();
  // Does nothing while it already stands for a failed login.
  void ShowLoginFail();
  // The lost-connection retry: on a connection, hide, start the chain and show the loading
  // screen; without one the popup stays.
  void Retry();
  bool IsShowLoginFail() const { return m_IsShowLoginFail; }

  engine::Weak<engine::ui::Button> btnRetry;

private:
  void RestartStartUp();

  bool m_IsShowLoginFail = false;
};

}  // namespace ZEV
