#pragma once
// The start screen, home of the app: the player's companions as cards, two per row, then one add
// slot. A card opens her profile (or her chat); an add slot opens the creation flow on an owned
// slot, or sells the next slot in gold or for a rewarded advert. It preloads every companion's
// avatar once per run (the loading screen waits for it) and plays the banner after a break-up.
//
// Slots only grow: a free slot, an advert or a gold unlock adds one, saved with the player record.
// A gold slot changes the record only after the backend answered with a result; while one gold
// request is out, further taps buy nothing. Main thread only.
#include <memory>
#include <vector>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class CanvasGroup;
}  // namespace engine::ui

namespace ZEV {

class ChooseGFScroller;
class EconomyCurrency;
class EconomyIAPConfig;
class GirlFriend;
class ScreenMainBar;

class ScreenStart : public ScreenUI {
public:
  static constexpr const char* UNLOCK_FIRST = "Unlock New Slot First";
  static constexpr const char* NO_MORE_SLOTS = "No more companion slots";
  static constexpr float BROKE_UP_DELAY = 1;
  static constexpr float BROKE_UP_FADE = 0.5f;

  // What an add tap on slot `index` leads to, with `slots` owned (first that holds): an owned
  // slot opens the creation flow; no price (past the price list, or no price in the entry) means
  // no slot; a first price of 0 outside rewarded adverts is free; asked from the tab bar, the hint;
  // otherwise the first price is paid.
  enum class NewSlotStep { OpenOwned, NoMoreSlots, TakeFree, AskToUnlock, Pay };
  static NewSlotStep DecideNewSlot(int index, int slots, const EconomyIAPConfig* entry, bool askForUnlock);

  static ScreenStart* Create(engine::Node* parent);

  // Registers the screen and makes its show hide the other screens.
  void LocateScreen() override;

  // Shows the screen and its cards from the player record (the visible rows refreshed when the
  // number of companions is the same, else rebuilt); lights the chat-list tab. Also when shown.
  void Show() override;
  // After any change of the companion list or an avatar: the cards again, once the screen has
  // been shown (before that, nothing).
  void ReloadData();
  // The add-slot decision (an element's add button: askForUnlock false; the tab bar: the number
  // of companions and true).
  void CheckUnlockNewSlot(int index, bool askForUnlock);
  // The creation flow, with no persona drawn yet.
  void AddNewGF();
  // Shows this screen, scrolls to the add slot and punches it with the toast "Unlock New Slot First".
  void AskToUnlockNewSlot();
  // The next slot was paid with price: owned, saved, the cards rebuilt, the creation flow opened.
  void OnAddNewGFSuccess(const EconomyCurrency& price);
  // The break-up banner: shown at once, faded out after a second.
  void ShowBrokeUp();
  // Fetches every companion's avatar once per run; isDoneLoadAvatar once all have settled (at
  // once without companions or backend client). A failed picture does not hold it up.
  void LoadAllAvatar();
  int PendingAvatars() const { return m_PendingAvatars; }
  bool IsInit() const { return m_isInit; }
  bool IsUnlockingWithGold() const { return m_IsUnlocking; }

  std::vector<std::shared_ptr<GirlFriend>> listGFs;
  engine::Weak<ChooseGFScroller> gfScroller;
  engine::Weak<engine::ui::Button> btnInfo;
  engine::Weak<engine::ui::CanvasGroup> brokeUp;
  engine::Weak<ScreenMainBar> mainBar;
  // All companions' avatar pictures are loaded.
  bool isDoneLoadAvatar = false;

protected:
  void Start() override;
  void Update() override;

private:
  void UnlockWithGold(int slots, const EconomyCurrency& price);
  void ShowToast(const char* text);
  void OnAvatarSettled();

  bool m_isInit = false;
  bool m_IsUnlocking = false;
  int m_PendingAvatars = 0;
  int m_LoadGeneration = 0;  // a later load replaces an earlier one still running
};

}  // namespace ZEV
