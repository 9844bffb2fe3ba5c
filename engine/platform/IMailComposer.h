#pragma once
// The phone's mail composer: a prepared message the player reviews and sends. Opening it is all
// the app can do; whether the mail leaves is the player's choice and is never reported back.
#include <string>

namespace engine {

class IMailComposer {
public:
  virtual ~IMailComposer() = default;
  // Offers the message with one attached file (empty for none) under the composer's title.
  // False when nothing could be offered (a refused address, no mail program).
  virtual bool Compose(const std::string& to, const std::string& subject, const std::string& body,
                       const std::string& attachment, const std::string& title) = 0;
};

}  // namespace engine
