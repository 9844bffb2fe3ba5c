#pragma once
// What the result screens do with a picture the player keeps, in one place: a new companion
// made from it joins the player record and becomes the current one; a new look is added to the
// current companion, or replaces the picture the gallery is editing. Then her chat or profile.
#include <memory>
#include <string>

namespace ZEV {

class GirlFriend;
class PopupLoading;

class KeptPictures {
public:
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
