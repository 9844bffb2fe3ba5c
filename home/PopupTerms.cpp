/*
 * Builds a popup with a message, a link button and an accept button, and handles both clicks.
 * Create binds the clicks itself, right after making the buttons. Only OnAccept hides the popup;
 * OnOpenLink leaves it up, so the player can come back from the page and accept.
 */
#include "home/PopupTerms.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Log.h"

namespace ZEV {

PopupTerms* PopupTerms::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupTerms>(parent, "PopupTerms", "Terms of use", {900, 900});
  engine::Node* body = popup->mainPanel.Get();
  // Acceptance is the only way on: the popup has no close button.
  if (auto* close = popup->btnClose.Get()) close->gameObject()->SetActive(false);
  ScreenLayout::AddLabel(body, "TxtMessage",
                         "Please read and accept our terms of use before you meet your companion.", {0, 170},
                         {760, 240});
  popup->btnOpenLink = ScreenLayout::AddButton(body, "BtnOpenLink", "Read the terms", {0, -40}, {600, 120});
  popup->btnAccept = ScreenLayout::AddButton(body, "BtnAccept", "Accept", {0, -250});
  engine::Weak<PopupTerms> self(popup);
  popup->SetEvent(popup->btnAccept.Get(), [self] {
    if (auto* p = self.Get()) p->OnAccept();
  });
  popup->SetEvent(popup->btnOpenLink.Get(), [self] {
    if (auto* p = self.Get()) p->OnOpenLink();
  });
  return popup;
}

void PopupTerms::OnAccept() {
  // Set before SAVE_DATA is raised, so that a save made in answer to the event already holds the
  // acceptance.
  if (PlayerSecret* player = PlayerData()) player->isAcceptTerms = true;
  EventController::RaiseEvent(EventList::SAVE_DATA);
  Hide();
}

void PopupTerms::OnOpenLink() {
  // A page that can't be opened is only logged, and accepting remains possible.
  if (!engine::Application::OpenURL(GameConfig::TERM_URL)) engine::Log::Warning("Could not open the terms page");
}

}  // namespace ZEV
