#pragma once
// The tab bar at the bottom of the home screens: the companion list, add a companion, settings,
// and a small panel counting down to the next energy point. Several screens carry their own copy;
// the screen group lights the same tab on each (UIGroup::ShowTab). Colours stand in for the lit
// and unlit pictures of a tab.
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ScreenMainBar : public _BaseBehaviour {
public:
  enum class TabType { Shop = 0, NewGF = 1, Chat = 2 };

  struct TabConfig {
    TabType tabType = TabType::Chat;
    engine::Weak<engine::ui::Image> imgTarget;
    engine::Color colorOn;
    engine::Color colorOff;
    void SetStatus(bool isOn) const;
  };

  // Which of the optional parts a copy of the bar has.
  enum Part : unsigned { CHAT = 1, ADD_GF = 2, SETTING = 4, ENERGY_TIME = 8, ALL = 15 };

  // A bar "ScreenMainBar" along the bottom of parent with the parts asked for: "BtnChat" (the Chat
  // tab), "BtnAddGF" (the NewGF tab), "PanelEnergyTime/Text" and "BtnSetting".
  static ScreenMainBar* Create(engine::Node* parent, unsigned parts = ALL);

  // Lights the tabs of that type and turns the others off (a type no tab has turns all off).
  void ShowTab(TabType type);
  TabType CurrentTab() const { return m_CurrentTab; }
  // The countdown text for t seconds: the minutes within the hour and the whole seconds, "mm:ss".
  static std::string EnergyTimeText(float seconds);

  std::vector<TabConfig> m_tabConfigs;
  engine::Weak<engine::ui::Button> m_btnChat;
  engine::Weak<engine::ui::Button> m_btnAddGF;
  engine::Weak<engine::ui::Button> m_btnSetting;
  engine::Weak<engine::Node> m_panelEnergyTime;
  engine::Weak<engine::ui::Text> m_txt_energyTime;

protected:
  void Start() override;
  // The energy countdown, each frame while the bar is active.
  void Update() override;

private:
  void OnChatClick();
  void OnAddGFClick();
  void OnSettingClick();

  TabType m_CurrentTab = TabType::Chat;
  int m_ShownSecond = -2;  // the whole seconds on the panel; the text changes only with it
};

}  // namespace ZEV
