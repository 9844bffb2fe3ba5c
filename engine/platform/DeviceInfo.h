#pragma once
// Facts about the device the phone SDKs would report: the screen's density and the model name.
// On a desktop the density is the display's as SDL reports it once video is up, else 96 dots per
// inch; the model is "desktop". Tests set the density. Main thread only.
#include <string>

namespace engine {

class DeviceInfo {
public:
  static constexpr float DEFAULT_DPI = 96;

  // Dots per inch of the screen.
  static float ScreenDpi();
  // A positive value replaces what the display reports; 0 goes back to it.
  static void SetScreenDpi(float dpi);
  static std::string DeviceModel() { return "desktop"; }

private:
  static inline float s_Dpi = 0;
};

}  // namespace engine
