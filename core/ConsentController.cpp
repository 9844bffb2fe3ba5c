#include "core/ConsentController.h"

#include <utility>

namespace ZEV {

void ConsentController::StartGetConsent(ServicesConfig* config, std::function<void()> onGetDone) {
  m_Config = config;
  m_OnGetDone = std::move(onGetDone);
}

void ConsentController::Accept() {
  // Moved out first: the callback may destroy or restart anything, this controller included.
  auto done = std::move(m_OnGetDone);
  m_OnGetDone = nullptr;
  if (done) done();
}

}  // namespace ZEV
