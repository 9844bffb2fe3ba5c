#pragma once
// A push SDK for tests: the desktop form's handlers, and Fire* to deliver an event through the
// dispatcher, a frame later, as the SDK does.
#include "engine/kernel/Dispatcher.h"
#include "engine/platform/DesktopPushMessaging.h"

namespace engine {

class FakePushMessaging : public DesktopPushMessaging {
public:
  void FireToken(std::string token) {
    Dispatcher::Main().Post([handler = m_Token, token = std::move(token)] {
      if (handler) handler(token);
    });
  }
  void FireMessage(std::string from) {
    Dispatcher::Main().Post([handler = m_Message, from = std::move(from)] {
      if (handler) handler(from);
    });
  }
  bool HasHandlers() const { return m_Token && m_Message; }
};

}  // namespace engine
