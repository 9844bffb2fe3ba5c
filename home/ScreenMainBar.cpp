#include "home/ScreenMainBar.h"

#include "core/ScreenLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

ScreenMainBar* ScreenMainBar::Create(engine::Node* parent) {
  engine::ui::Image* bar = engine::ui::CreateImage(parent, "ScreenMainBar", ScreenLayout::PANEL);
  engine::ui::RectTransform* rect = bar->GetRectTransform();
  rect->SetAnchors({0, 0}, {1, 0});
  rect->SetPivot({0.5f, 0});
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta({0, 170});
  auto* mainBar = bar->GetNode()->AddComponent<ScreenMainBar>();
  const char* names[TAB_COUNT] = {"TabShop", "TabNewGF", "TabChat"};
  const char* labels[TAB_COUNT] = {"Shop", "New", "Chat"};
  for (int i = 0; i < TAB_COUNT; ++i) {
    engine::ui::Button* tab = ScreenLayout::AddButton(bar->GetNode(), names[i], labels[i], {0, 0}, {300, 130});
    tab->GetRectTransform()->SetAnchors({(i + 0.5f) / TAB_COUNT, 0.5f}, {(i + 0.5f) / TAB_COUNT, 0.5f});
    mainBar->tabs[static_cast<size_t>(i)] = tab->gameObject()->GetComponent<engine::ui::Image>();
  }
  mainBar->ShowTab(TabType::NewGF);
  return mainBar;
}

void ScreenMainBar::ShowTab(TabType type) {
  m_CurrentTab = type;
  for (int i = 0; i < TAB_COUNT; ++i)
    if (engine::ui::Image* tab = tabs[static_cast<size_t>(i)].Get())
      tab->SetColor(i == static_cast<int>(type) ? ScreenLayout::ACCENT : ScreenLayout::MUTED);
}

}  // namespace ZEV
