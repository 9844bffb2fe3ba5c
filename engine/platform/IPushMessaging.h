#pragma once
// The push-messaging SDK as the app uses it: it hears of a new registration token and of
// arrived messages. Handlers run on the main thread; setting one replaces the previous one.
#include <functional>
#include <string>

namespace engine {

class IPushMessaging {
public:
  using TokenHandler = std::function<void(const std::string& token)>;
  using MessageHandler = std::function<void(const std::string& from)>;

  virtual ~IPushMessaging() = default;
  virtual void SetTokenReceived(TokenHandler handler) = 0;
  virtual void SetMessageReceived(MessageHandler handler) = 0;
};

}  // namespace engine
