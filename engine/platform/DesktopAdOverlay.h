#pragma once
// What the desktop advert SDK draws on its root canvas, and the frames its clock runs on:
//   Banner                  a white strip along the top or bottom edge while a banner shows
//   Advert                  a shown advert, over everything, swallowing taps:
//     Kind, Countdown       which format it is and the seconds of play left
//     BtnSkip               ends it at once (no reward)
//     BtnClose              offered once the play time is over; ends it
// The banner lets taps through to the game below it. Main thread only.
#include <memory>

#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

namespace engine {

class DesktopAdMediationSdk;
class Node;
namespace ui {
class Button;
class Text;
}  // namespace ui

class DesktopAdOverlay : public Behaviour {
public:
  static constexpr float PANEL_WIDTH = 900;
  static constexpr float PANEL_HEIGHT = 1100;

  // Builds the children and starts following sdk.
  void Build(std::weak_ptr<DesktopAdMediationSdk> sdk);
  // The SDK is gone: hide everything and stop.
  void Detach();
  void Update() override;

private:
  void Refresh(const DesktopAdMediationSdk& sdk);

  std::weak_ptr<DesktopAdMediationSdk> m_Sdk;
  Weak<Node> m_Banner;
  Weak<Node> m_BannerEdge;
  Weak<Node> m_Advert;
  Weak<ui::Text> m_Kind;
  Weak<ui::Text> m_Countdown;
  Weak<ui::Button> m_BtnSkip;
  Weak<ui::Button> m_BtnClose;
  int m_ShownSeconds = -1;
};

}  // namespace engine
