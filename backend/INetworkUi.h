#pragma once
// What the backend client shows the player, behind an interface: the scene wires it to the
// lost-connection popup, the text toast and the developer's text dialog; tests fake it.
#include <string>

namespace ZEV {

class INetworkUi {
public:
  virtual ~INetworkUi() = default;
  virtual void ShowLoginFailure() = 0;
  virtual void ShowLostConnection() = 0;
  virtual bool IsLostConnectionShowing() const = 0;
  virtual void Toast(const std::string& text) = 0;
  virtual void ShowTextWithCopy(const std::string& text) = 0;
};

}  // namespace ZEV
