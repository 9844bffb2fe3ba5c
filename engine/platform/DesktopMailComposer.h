#pragma once
// The desktop composer: a mailto link (the address, then the subject and body percent-encoded)
// opened through Application::OpenURL in the desktop's mail program. A mailto link carries no
// file, so the composer logs where the attachment lies for the player to attach by hand. An
// address that could smuggle a second recipient or a header is refused.
#include "engine/platform/IMailComposer.h"

namespace engine {

class DesktopMailComposer : public IMailComposer {
public:
  bool Compose(const std::string& to, const std::string& subject, const std::string& body,
               const std::string& attachment, const std::string& title) override;
};

}  // namespace engine
