/*
 * Builds a mail link from the recipient, subject and body and hands it to the system to open.
 */
#include "engine/platform/DesktopMailComposer.h"

#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"
#include "engine/net/Url.h"

namespace engine {

bool DesktopMailComposer::Compose(const std::string& to, const std::string& subject, const std::string& body,
                                  const std::string& attachment, const std::string&) {
  auto link = Url::MailTo(to, subject, body);
  if (!link) {
    Log::Warning("Mail composer: the recipient is not one plain e-mail address; no mail is offered");
    return false;
  }
  // True means only that the link was opened, not that a mail was sent. The attachment reminder
  // follows, so it appears only once there is a mail to attach to.
  if (!Application::OpenURL(*link)) return false;
  if (!attachment.empty()) Log::Warning("Mail composer: a mail link carries no file; attach " + attachment + " by hand");
  return true;
}

}  // namespace engine
