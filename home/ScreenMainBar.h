#pragma once
// The tab bar of the home screens: one lit tab among shop, new companion and chat. Its buttons'
// actions come with the home screens; the screen group lights the tab of the screen shown.
#include <array>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Image;
}

namespace ZEV {

class ScreenMainBar : public _BaseBehaviour {
public:
  enum class TabType { Shop = 0, NewGF = 1, Chat = 2 };
  static constexpr int TAB_COUNT = 3;

  static ScreenMainBar* Create(engine::Node* parent);

  // Lights the tab of that type and turns the others off.
  void ShowTab(TabType type);
  TabType CurrentTab() const { return m_CurrentTab; }

  std::array<engine::Weak<engine::ui::Image>, TAB_COUNT> tabs;

private:
  TabType m_CurrentTab = TabType::NewGF;
};

}  // namespace ZEV
