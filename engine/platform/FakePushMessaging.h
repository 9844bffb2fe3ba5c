#pragma once
// A push SDK for tests: Fire* delivers an event through the dispatcher, a frame later, as the SDK
// does.
#include "engine/kernel/Dispatcher.h"
#include "engine/platform/IPushMessaging.h"

namespace engine {

class FakePushMessaging : public IPushMessaging {
public:
  void SetTokenReceived(TokenHandler handler) override { m_Token = std::move(handler); }
  void SetMessageReceived(MessageHandler handler) override { m_Message = std::move(handler); }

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

private:
  TokenHandler m_Token;
  MessageHandler m_Message;
};

}  // namespace engine
