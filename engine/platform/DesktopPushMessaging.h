#pragma once
// A desktop receives no push messages: the handlers are kept and never called.
#include "engine/platform/IPushMessaging.h"

namespace engine {

class DesktopPushMessaging : public IPushMessaging {
public:
  void SetTokenReceived(TokenHandler handler) override { m_Token = std::move(handler); }
  void SetMessageReceived(MessageHandler handler) override { m_Message = std::move(handler); }

protected:
  TokenHandler m_Token;
  MessageHandler m_Message;
};

}  // namespace engine
