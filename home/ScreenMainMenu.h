#pragma once
// The companion profile. For now it shows its title and her name; Init makes her the player's
// current companion the way every caller relies on (the picture carousel, chat badge and story
// entry come with the home screens).
#include <cstdint>
#include <memory>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Text;
}

namespace ZEV {

class GirlFriend;

class ScreenMainMenu : public ScreenUI {
public:
  static ScreenMainMenu* Create(engine::Node* parent);

  // Makes gf the player's current companion (curGF, the last companion name, the run state's
  // trackingGF and tempPersona), shows her name and raises "SAVE_DATA". Does not show the screen.
  void Init(std::shared_ptr<GirlFriend> gf);
  // The shown companion's id; -1 when none.
  int64_t CurrentBotID() const;

  std::shared_ptr<GirlFriend> girlFriend;
  engine::Weak<engine::ui::Text> nameTxt;
};

}  // namespace ZEV
