#pragma once
// The level frame's heads-up screen: the level number and a restart button that asks for the
// end-of-level advert. It does not pause the game.
#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ScreenInGame : public ScreenUI {
public:
  static ScreenInGame* Create(engine::Node* parent);

  bool IS_PAUSE_GAME() const override { return false; }
  // "LEVEL " and the number.
  void SetLevel(int level);

  engine::Weak<engine::ui::Text> txtLevel;
  engine::Weak<engine::ui::Button> btnRestart;
  engine::Weak<engine::ui::Button> btnLevelWin;
  engine::Weak<engine::ui::Button> btnLevelLose;

protected:
  void Start() override;
};

}  // namespace ZEV
