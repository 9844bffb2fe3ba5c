#pragma once
// Every listed persona as a card in a grid; a tap on a card opens her details. The cards are
// built once a run, the first time the screen opens with personas loaded.
#include <vector>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
}

namespace ZEV {

class GFCharacteristic;

class ScreenCharacteristicList : public ScreenUI {
public:
  static ScreenCharacteristicList* Create(engine::Node* parent);

  void Show() override;
  // Showing this screen hides the other screens.
  void LocateScreen() override;
  // Builds the cards of the shown personas, once; it counts as built only when it made a card,
  // so an open before the personas arrived builds them at the next open.
  void Init();

  const std::vector<GFCharacteristic*>& Cards() const { return m_Cards; }
  bool IsInit() const { return m_IsInit; }

  engine::Weak<engine::Node> m_Content;
  engine::Weak<engine::ui::Button> m_BtnBack;

private:
  std::vector<GFCharacteristic*> m_Cards;  // children of m_Content, which owns them
  bool m_IsInit = false;
};

}  // namespace ZEV
