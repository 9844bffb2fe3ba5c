#pragma once
// What the backend client shows the player, wired to the scene's popups and toasts: the
// no-connection popup of the no-connection group (lost connection, failed login), the text toast
// and the debug text overlay. Each call finds its target through Pool when it is made; a missing
// one is logged and skipped.
#include <string>

#include "backend/INetworkUi.h"

namespace ZEV {

class StartupNetworkUi : public INetworkUi {
public:
  void ShowLoginFailure() override;
  void ShowLostConnection() override;
  bool IsLostConnectionShowing() const override;
  void Toast(const std::string& text) override;
  void ShowTextWithCopy(const std::string& text) override;
};

}  // namespace ZEV
