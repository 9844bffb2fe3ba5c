/*
 * Turns backend messages into calls on popups, toasts and the debug overlay. The two show methods
 * share Popup(), which does the lookup and the warning, while the query and the other outputs look
 * up their own target. No pointer is kept from one call to the next.
 */
#include "home/StartupNetworkUi.h"

#include "core/DebugGroup.h"
#include "core/NoInternetGroup.h"
#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "engine/kernel/Log.h"
#include "home/PopupNoInternet.h"

namespace ZEV {

namespace {

PopupNoInternet* Popup() {
  NoInternetGroup* group = Pool::Get<NoInternetGroup>();
  PopupNoInternet* popup = group ? group->PopupNoInternet.Get() : nullptr;
  if (!popup) engine::Log::Warning("No no-connection popup in the scene");
  return popup;
}

}  // namespace

void StartupNetworkUi::ShowLoginFailure() {
  if (PopupNoInternet* popup = Popup()) popup->ShowLoginFail();
}

void StartupNetworkUi::ShowLostConnection() {
  if (PopupNoInternet* popup = Popup()) popup->ShowLostConnection();
}

// Repeats the lookup rather than calling Popup(), since a query about a missing popup answers
// false without logging a warning.
bool StartupNetworkUi::IsLostConnectionShowing() const {
  NoInternetGroup* group = Pool::Get<NoInternetGroup>();
  PopupNoInternet* popup = group ? group->PopupNoInternet.Get() : nullptr;
  return popup && popup->IsShow();
}

void StartupNetworkUi::Toast(const std::string& text) {
  ToastGroup* toasts = Pool::Get<ToastGroup>();
  ToastNotify* notify = toasts ? toasts->Notify() : nullptr;
  if (!notify) {
    engine::Log::Warning("No toast to show a backend message");
    return;
  }
  notify->SetContent(text).Show();
}

void StartupNetworkUi::ShowTextWithCopy(const std::string& text) {
  if (DebugGroup* debug = Pool::Get<DebugGroup>()) debug->ShowTextWithCopy(text, true);
}

}  // namespace ZEV
