#pragma once
// The break-up confirmation: one rewarded advert, then the current companion leaves the player
// record (her stored messages and pictures stay in the local store; the backend is not asked),
// a broken heart plays for 1.3 s and the start screen shows its break-up banner. Every Show puts
// the confirmation back. The confirm button works only while the current companion is still one
// of the player's, so no advert is spent on a companion already gone.
#include <functional>

#include "core/BasePopup.h"
#include "engine/kernel/Object.h"
#include "engine/tween/Sequence.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ZEV {

class PopupConfirmBreakUp : public BasePopup {
public:
  static constexpr float ANIM_TIME = 1.3f;

  // A hidden popup "PopupConfirmBreakUp" under parent: "MainPanel/Panel" (text and "BtnOK") and
  // "MainPanel/HeartParent" with the halves "HeartL", "HeartR" and their hidden backups.
  static PopupConfirmBreakUp* Create(engine::Node* parent);

  // Hearts hidden, the confirmation shown, then the popup's own show.
  void Show() override;
  // The advert, then the break-up with the current companion.
  void OnOkClick();
  // The broken heart (one timeline of ANIM_TIME seconds); onDone at its end, when given.
  void AnimBreakUp(std::function<void()> onDone);
  void TestAnimBreakUp() { AnimBreakUp(nullptr); }
  static void ResetHeart(engine::ui::Image* heart, engine::ui::Image* heartBackup);
  // The current companion is one of the player's.
  static bool CanBreakUp();

  engine::Weak<engine::ui::Button> btnOK;
  engine::Weak<engine::Node> panel;
  engine::Weak<engine::Node> heartParent;
  engine::Weak<engine::ui::Image> heartL, heartR, heartLBackup, heartRBackup;

protected:
  void Awake() override;

private:
  void BreakUp();
  void OnBrokenUp();

  engine::Sequence m_Anim;
};

}  // namespace ZEV
