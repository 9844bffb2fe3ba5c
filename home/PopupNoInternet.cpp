/*
 * Shows one popup for two kinds of failure, with a retry button whose action depends on which
 * method opened it. ShowLostConnection and ShowLoginFail each bind the click when they show, and
 * m_IsShowLoginFail keeps the first from replacing the second's action. Both retries end in
 * RestartStartUp.
 */
#include "home/PopupNoInternet.h"

#include "backend/NetworkGroup.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Button.h"
#include "home/LoadingGroup.h"

namespace ZEV {

PopupNoInternet* PopupNoInternet::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupNoInternet>(parent, "PopupNoInternet", "No connection", {900, 700});
  engine::Node* body = popup->mainPanel.Get();
  // Retry is the only way on: closing would leave the loading screen waiting for a login that
  // nothing starts.
  if (auto* close = popup->btnClose.Get()) close->gameObject()->SetActive(false);
  ScreenLayout::AddLabel(body, "TxtMessage", "Please check your internet connection and try again.", {0, 60},
                         {760, 200});
  popup->btnRetry = ScreenLayout::AddButton(body, "BtnRetry", "Retry", {0, -190});
  return popup;
}

void PopupNoInternet::ShowLostConnection() {
  if (m_IsShowLoginFail) return;
  Show();
  engine::Weak<PopupNoInternet> self(this);
  SetEvent(btnRetry.Get(), [self] {
    if (auto* p = self.Get()) p->Retry();
  });
}

void PopupNoInternet::ShowLoginFail() {
  // Several requests of one failed start-up can each report it: the player sees it once.
  if (m_IsShowLoginFail && IsShow()) return;
  Show();
  m_IsShowLoginFail = true;
  engine::Weak<PopupNoInternet> self(this);
  SetEvent(btnRetry.Get(), [self] {
    PopupNoInternet* p = self.Get();
    if (!p) return;
    // Cleared before the restart, so that a failure of the new attempt starts from a clean state.
    p->m_IsShowLoginFail = false;
    p->Hide();
    p->RestartStartUp();
  });
}

void PopupNoInternet::Retry() {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) {
    engine::Log::Warning("Retry: no backend client");
    return;
  }
  engine::Weak<PopupNoInternet> self(this);
  network->CheckInternetAsync().Then([self](const std::optional<bool>& connected) {
    PopupNoInternet* p = self.Get();
    // A probe without an answer counts as no connection; the popup stays and the player can press
    // again.
    if (!p || !connected.value_or(false)) return;
    p->Hide();
    p->RestartStartUp();
  });
}

void PopupNoInternet::RestartStartUp() {
  if (NetworkGroup* network = Pool::Get<NetworkGroup>()) {
    network->InitDataAndLogin();
  } else {
    engine::Log::Warning("Retry: no backend client");
  }
  if (LoadingGroup* loading = Pool::Get<LoadingGroup>()) loading->Show();
}

}  // namespace ZEV
