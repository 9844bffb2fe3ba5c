#pragma once
// The popup variant whose body slides up from below the window on show (InQuad) and back down on
// hide (linear), under the same "Anim<node id>" id as BasePopup.
#include "core/BasePopup.h"

namespace ZEV {

class _BasePopup : public BasePopup {
public:
  void Show() override;
  void Hide() override;

protected:
  void Awake() override { BasePopup::Awake(); }
  void OnHideClick() override { Hide(); }

private:
  // How far below its place the body starts: the window's height in canvas units, so the body
  // is wholly out of sight whatever the window.
  float OffscreenDistance() const;
};

}  // namespace ZEV
