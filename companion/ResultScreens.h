#pragma once
// What the two result screens share: their button row, their Back, and what they do with a
// picture the player keeps: a new companion made from it joins the player record and becomes the
// current one; a new look is added to the current companion, or replaces the picture the gallery
// is editing. Then her chat or profile.
#include <memory>
#include <string>

#include "engine/kernel/Object.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace ZEV {

class GirlFriend;
class PanelCostView;
class PopupLoading;

class ResultScreens {
public:
  // Regenerate with its price on the left, OK on the right, along the screen's foot.
  static void AddButtonRow(engine::Node* node, const char* okLabel, engine::Weak<engine::ui::Button>& regenerate,
                           engine::Weak<PanelCostView>& price, engine::Weak<engine::ui::Button>& ok);
  // Back to the creation screen in use for a new companion, else to her profile.
  static void Back(bool isNewGF);

  // She takes the remembered style and the drawn persona, joins the player record (saved) and
  // becomes the current companion with imageUrl as her avatar.
  static void AddNewGirlFriend(const std::shared_ptr<GirlFriend>& her, const std::string& imageUrl);
  // The current companion gets imageUrl: replacing the picture being edited (the start screen's
  // cards rebuilt, the edit cleared), else added; saved; then shown on her profile.
  static void AddNewLook(const std::string& imageUrl, bool isNewGF);
  // Her chat when goToChat and the run focuses chat, else her profile.
  static void OpenHer(bool goToChat);

  // The busy popup, shown; and one release of it.
  static PopupLoading* ShowBusy();
  static void ReleaseBusy();
};

}  // namespace ZEV
