/*
 * Extends the inherited creation form with a button that opens the persona list, keeping the
 * form's own fields and handlers.
 */
#include "companion/ScreenNewGFCharacteristic.h"

#include "companion/ScreenCharacteristicList.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "engine/ui/Button.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickPersonaField.h"

namespace ZEV {

ScreenNewGFCharacteristic* ScreenNewGFCharacteristic::Create(engine::Node* parent) {
  auto* screen =
      ScreenLayout::CreateScreen<ScreenNewGFCharacteristic>(parent, "ScreenNewGFCharacteristic", "New companion");
  screen->Build();
  // The button must exist before SetUp runs, because the override wires it right after the
  // inherited buttons; that is why Create repeats the base steps with this one between them.
  screen->m_BtnCharacteristic =
      ScreenLayout::AddSecondaryButton(screen->gameObject(), "BtnCharacteristic", "Her persona", {0, -300}, {600, 130});
  screen->SetUp();
  return screen;
}

void ScreenNewGFCharacteristic::SetUp() {
  ScreenNewGirlFriend::SetUp();
  SetEvent(m_BtnCharacteristic.Get(), [] {
    if (ServicesController* hub = Services()) {
      TrackingEvent::ClickPersonaField evt(0);
      hub->PushEvent(evt);
    }
    if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreen(ui->ScreenCharacteristicList());
  });
}

}  // namespace ZEV
