#pragma once
// The gallery of the current companion: her pictures in her slots as a grid, with the next slot
// for sale at the end. A tap on a picture makes it her avatar and goes back to her profile. The
// screen also buys the next slot for the list and the gallery-full popup (UnlockNewSlot), in the
// currency of the slot's own price: gold or energy through the backend (once per slot, however
// often the request is repeated), a rewarded advert granted on the device, nothing for any other.
// Main thread only.
#include <functional>
#include <string>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class EconomyCurrency;
class GalleryScroller;
class GirlFriend;

class ScreenGallery : public ScreenUI {
public:
  static constexpr int GRID_PHOTO_PER_LINE = 3;
  static constexpr float TITLE_INSET = 260;  // the back button's width and margins

  static ScreenGallery* Create(engine::Node* parent);
  // Registers the screen and makes its show hide the other screens.
  void LocateScreen() override;
  // Shows the screen, her pictures in the list and the title "<firstName>'s Gallery".
  void Show() override;
  // Her avatar becomes photo (added to her pictures when new) and the profile shows.
  virtual void OnClickPhotoEvent(const std::string& photo, bool scrollToLastPicture, std::function<void()> OnLoadDataDone);
  // Buys her next gallery slot; OnDone runs once the slot is hers. A second call while one is
  // on its way does nothing.
  virtual void UnlockNewSlot(std::function<void()> OnDone);
  // Rebuilds the list, so a slot just bought shows.
  virtual void ReloadDatas();

  bool IsUnlocking() const { return m_IsUnlocking; }

  engine::Weak<engine::ui::Button> btnBack;
  engine::Weak<engine::ui::Text> titleTxt;
  engine::Weak<GalleryScroller> gfScroller;

protected:
  // The widgets of this screen under its node (the newer screen builds its own).
  void Build();
  // The back button and the title beside it.
  void BuildTitle();
  void Start() override;
  // The list for curGF and the title.
  void FillList();
  // The slot is hers: stored slots one more, saved, OnDone, and the analytics event.
  void OnSlotUnlocked(GirlFriend& girlFriend, const EconomyCurrency& price, const std::function<void()>& OnDone);
  void ShowProfile();

  bool m_IsUnlocking = false;
};

}  // namespace ZEV
