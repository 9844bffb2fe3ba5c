/*
 * Builds the bottom bar from a set of part flags and keeps it running. Create records each tab it
 * makes in a list, and ShowTab recolours that list whenever the current tab changes. Start then
 * connects the buttons that exist to their actions, and Update drives the energy countdown. Parts
 * left out stay as empty weak references, which the later steps check before use.
 */
#include "home/ScreenMainBar.h"

#include <cmath>
#include <cstdio>

#include "backend/ZarvoGirlFriendController.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GroupPopup.h"
#include "core/ScreenLayout.h"
#include "core/UIGroup.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/ScreenStart.h"
#include "services/BannerAdsUI.h"

namespace ZEV {

namespace {

constexpr float BAR_HEIGHT = 170;
constexpr engine::Vec2 ITEM_SIZE{240, 130};
constexpr const char* SETTING_POPUP = "PopupSetting";

// Slots 0 to 3 land at -390, -130, 130 and 390, centred on the bar; the step of 260 leaves 20
// between items 240 wide.
float ItemX(int slot) { return -390.0f + 260.0f * static_cast<float>(slot); }

}  // namespace

void ScreenMainBar::TabConfig::SetStatus(bool isOn) const {
  if (engine::ui::Image* image = imgTarget.Get()) image->SetColor(isOn ? colorOn : colorOff);
}

ScreenMainBar* ScreenMainBar::Create(engine::Node* parent, unsigned parts) {
  engine::ui::Image* bar = engine::ui::CreateImage(parent, "ScreenMainBar", ScreenLayout::PANEL);
  engine::ui::RectTransform* rect = bar->GetRectTransform();
  // Stretched across the parent's width and pinned by its bottom edge, so a change of height moves
  // only the top.
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, BAR_HEIGHT});
  engine::Node* node = bar->GetNode();
  auto* mainBar = node->AddComponent<ScreenMainBar>();
  // The banner advert covers the screen's bottom edge: the bar grows by its height and keeps its
  // items along its top, so the banner never hides a tab.
  node->AddComponent<BannerAdsUI>()->offset = BAR_HEIGHT;
  // Hangs an item's position from the bar's top edge, 85 below it, instead of from the bar's
  // middle. This replaces the position the item was created with and holds when the bar gets
  // taller.
  auto atTop = [](engine::ui::RectTransform* item, int slot) {
    item->SetAnchors({0.5f, 1}, {0.5f, 1});
    item->SetAnchoredPosition({ItemX(slot), -BAR_HEIGHT / 2});
  };
  // Besides making the button, this registers its image with the lit and unlit colours. The
  // settings button is made without it, so ShowTab leaves its colour alone.
  auto addTab = [&](const char* name, const char* label, int slot, TabType type) {
    engine::ui::Button* button = ScreenLayout::AddButton(node, name, label, {ItemX(slot), 0}, ITEM_SIZE);
    atTop(button->GetRectTransform(), slot);
    mainBar->m_tabConfigs.push_back(
        {type, button->gameObject()->GetComponent<engine::ui::Image>(), ScreenLayout::ACCENT, ScreenLayout::MUTED});
    return button;
  };
  if (parts & CHAT) mainBar->m_btnChat = addTab("BtnChat", "Chats", 0, TabType::Chat);
  if (parts & ADD_GF) mainBar->m_btnAddGF = addTab("BtnAddGF", "+ New", 1, TabType::NewGF);
  if (parts & ENERGY_TIME) {
    engine::ui::Image* panel = engine::ui::CreateImage(node, "PanelEnergyTime", ScreenLayout::BACKGROUND);
    panel->GetRectTransform()->SetSizeDelta(ITEM_SIZE);
    atTop(panel->GetRectTransform(), 2);
    // The panel only displays time, so it does not take touches.
    panel->raycastTarget = false;
    engine::ui::Text* text = ScreenLayout::AddLabel(panel->GetNode(), "Text", "", {0, 0}, ITEM_SIZE);
    mainBar->m_panelEnergyTime = panel->GetNode();
    mainBar->m_txt_energyTime = text;
    // Hidden until Update finds a countdown to show.
    panel->GetNode()->SetActive(false);
  }
  if (parts & SETTING) {
    engine::ui::Button* setting = ScreenLayout::AddButton(node, "BtnSetting", "Settings", {ItemX(3), 0}, ITEM_SIZE);
    atTop(setting->GetRectTransform(), 3);
    mainBar->m_btnSetting = setting;
  }
  // Has to come after the tabs are added, because ShowTab recolours only those already in the
  // list.
  mainBar->ShowTab(TabType::Chat);
  return mainBar;
}

void ScreenMainBar::Start() {
  engine::Weak<ScreenMainBar> self(this);
  auto bind = [self](engine::ui::Button* button, void (ScreenMainBar::*action)()) {
    // A bar made without this part has no button to bind.
    if (!button) return;
    // The listener holds a weak reference, so a click after the bar is gone does nothing.
    button->onClick.SetListener([self, action] {
      if (ScreenMainBar* bar = self.Get()) (bar->*action)();
    });
  };
  bind(m_btnChat.Get(), &ScreenMainBar::OnChatClick);
  bind(m_btnAddGF.Get(), &ScreenMainBar::OnAddGFClick);
  bind(m_btnSetting.Get(), &ScreenMainBar::OnSettingClick);
}

void ScreenMainBar::ShowTab(TabType type) {
  m_CurrentTab = type;
  for (const TabConfig& tab : m_tabConfigs) tab.SetStatus(tab.tabType == type);
}

void ScreenMainBar::OnChatClick() { EventController::RaiseEvent(EventList::GamePlay::START_SCREEN); }

void ScreenMainBar::OnAddGFClick() {
  UIGroup* ui = UI();
  ScreenStart* start = ui ? ui->ScreenStart() : nullptr;
  if (!start) {
    engine::Log::Warning("ScreenMainBar: no start screen to add a companion from");
    return;
  }
  // The count of companions doubles as the zero-based index of the next slot: with three
  // companions, slots 0 to 2 are taken and 3 is passed.
  start->CheckUnlockNewSlot(static_cast<int>(PlayerData()->listGirlFriend.size()), true);
}

void ScreenMainBar::OnSettingClick() {
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  BasePopup* setting = popups ? popups->FindPopup(SETTING_POPUP) : nullptr;
  if (!setting) {
    engine::Log::Warning("ScreenMainBar: no settings popup to show");
    return;
  }
  popups->ShowPopup(setting);
}

std::string ScreenMainBar::EnergyTimeText(float seconds) {
  // Negative times count as zero. The minutes wrap at the hour, so 3725 seconds is 62 minutes and
  // 5 seconds and reads "02:05"; that keeps the text at five characters, within the buffer.
  long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
  char text[8];
  std::snprintf(text, sizeof text, "%02ld:%02ld", (whole / 60) % 60, whole % 60);
  return text;
}

void ScreenMainBar::Update() {
  engine::Node* panel = m_panelEnergyTime.Get();
  if (!panel) return;
  auto* wallet = Network();
  float t = wallet ? wallet->EnergyNextTimeFill() : -1;
  // A negative time, also used when there is no wallet, means no countdown. Resetting the shown
  // second to -2, which no running countdown can equal, forces the text to be written when one
  // starts again.
  if (t < 0) {
    if (panel->ActiveSelf()) panel->SetActive(false);
    m_ShownSecond = -2;
    return;
  }
  if (!panel->ActiveSelf()) panel->SetActive(true);
  int second = static_cast<int>(t);
  // Update runs each frame, but the text is rebuilt only when the whole second changes: 12.9 and
  // 12.1 share one text.
  if (second == m_ShownSecond) return;
  m_ShownSecond = second;
  if (engine::ui::Text* text = m_txt_energyTime.Get()) text->SetText(EnergyTimeText(t));
}

}  // namespace ZEV
