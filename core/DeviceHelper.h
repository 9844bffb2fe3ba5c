#pragma once
// Whether the device is a tablet, computed once per run from the window's size and the display's
// density. Only phones and tablets (Android or iPhone) can be tablets; a desktop never is.
#include <optional>

namespace ZEV {

class DeviceHelper {
public:
  static bool IsTablet();
  // The rule itself: a longer side of at least 800 pixels on a phone platform and a diagonal of at
  // least 6.5 inches. A density of 0 or less is not a tablet.
  static bool IsTabletScreen(int width, int height, float dpi, bool isPhonePlatform);
  // Tests play a tablet (true), a phone (false) or the real device again (nullopt).
  static void SetTabletForTests(std::optional<bool> isTablet) {
    m_IsCheckedTablet = isTablet.has_value();
    m_IsTablet = isTablet.value_or(false);
  }

  // Forgets the computed answer (tests).
  static void ResetForTests() { SetTabletForTests(std::nullopt); }

private:
  static inline bool m_IsTablet = false;
  static inline bool m_IsCheckedTablet = false;
};

}  // namespace ZEV
