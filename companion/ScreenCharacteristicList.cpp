/*
 * Turns the persona list held by Game into a scrolling three-column grid of cards and links each
 * card to the details popup. Create lays out an empty grid, since the personas may not be loaded
 * when the screen is built. Show calls Init, which adds the cards and does nothing once some have
 * been made. The Back button leads to the new-companion screen.
 */
#include "companion/ScreenCharacteristicList.h"

#include <string>

#include "companion/GFCharacteristic.h"
#include "companion/PopupCharacteristicInfo.h"
#include "core/GroupPopup.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/PersonalityGF.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickPersonaInfo.h"
#include "home/ScreenSwitch.h"

namespace ZEV {

ScreenCharacteristicList* ScreenCharacteristicList::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenCharacteristicList>(parent, "ScreenCharacteristicList", "Personas");
  engine::Node* node = screen->gameObject();
  screen->m_BtnBack = ScreenLayout::AddBackButton(node);
  engine::ui::ScrollRect* scroll = engine::ui::CreateScrollView(node, "List");
  auto* rect = scroll->GetNode()->GetComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({1080, 1640});
  rect->SetAnchoredPosition({0, -120});
  scroll->horizontal = false;
  engine::ui::RectTransform* content = scroll->Content();
  // Anchored along the top edge with the pivot at the top, so the content grows downward as rows
  // are added and the first row stays at the top.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* grid = content->GetNode()->AddComponent<engine::ui::GridLayoutGroup>();
  grid->cellSize = {GFCharacteristic::WIDTH, GFCharacteristic::HEIGHT};
  grid->spacing = {40, 40};
  grid->padding = {30, 30, 30, 30};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  // The height follows what the grid asks for, so the scroll range matches the number of rows.
  content->GetNode()->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  screen->m_Content = content->GetNode();
  screen->SetEvent(screen->m_BtnBack.Get(), [] {
    if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreenNewGF();
  });
  return screen;
}

void ScreenCharacteristicList::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenCharacteristicList::Show() {
  ScreenUI::Show();
  Init();
}

void ScreenCharacteristicList::Init() {
  if (m_IsInit) return;
  const ZEV::Game* game = Game();
  engine::Node* content = m_Content.Get();
  // Leaves m_IsInit false, so the next Show tries again.
  if (!game || !content) return;
  for (const std::shared_ptr<PersonalityGF>& persona : game->listServerPersonality) {
    // Null entries and personas not marked isShow get no card.
    if (!persona || !persona->isShow) continue;
    GFCharacteristic* card = GFCharacteristic::Create(content, "Card_" + std::to_string(persona->key));
    card->gameObject()->GetComponent<engine::ui::RectTransform>()->SetLocalScale({1, 1});
    card->Init(*persona);
    // The tap handler holds the persona weakly, so a card does not keep one alive that has been
    // released elsewhere; a tap on such a card does nothing.
    std::weak_ptr<PersonalityGF> weak = persona;
    if (engine::ui::Button* b = card->btn.Get())
      b->onClick.AddListener([weak] {
        std::shared_ptr<PersonalityGF> shown = weak.lock();
        if (!shown) return;
        if (ServicesController* hub = Services()) {
          TrackingEvent::ClickPersonaInfo evt(shown->key, 0);
          // Pushed before the popup is looked up, so the tap is reported even when no popup can
          // open.
          hub->PushEvent(evt);
        }
        UIGroup* ui = Pool::Get<UIGroup>();
        GroupPopup* popups = ui ? ui->Popup() : nullptr;
        PopupCharacteristicInfo* popup = popups ? popups->PopupCharacteristicInfo() : nullptr;
        if (!popup) return;
        // Filled before it is shown, so the popup opens with this persona's details.
        popup->InitData(*shown);
        popups->ShowPopup(popup);
      });
    m_Cards.push_back(card);
  }
  m_IsInit = !m_Cards.empty();
}

}  // namespace ZEV
