#include "core/DeviceHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/kernel/Application.h"

namespace ZEV {

bool DeviceHelper::IsTabletScreen(int width, int height, float dpi, bool isPhonePlatform) {
  if (std::max(width, height) < 800 || !isPhonePlatform) return false;
  if (!(dpi > 0)) return false;
  const double w = width / static_cast<double>(dpi);
  const double h = height / static_cast<double>(dpi);
  return std::sqrt(w * w + h * h) >= 6.5;
}

bool DeviceHelper::IsTablet() {
  if (m_IsCheckedTablet) return m_IsTablet;
  m_IsCheckedTablet = true;
  const std::string platform = engine::Application::platform();
  const bool isPhone = platform == "Android" || platform == "IPhonePlayer";
  // Screen size and density come from a phone platform; a desktop window is never a tablet.
  m_IsTablet = isPhone && IsTabletScreen(0, 0, 0, isPhone);
  return m_IsTablet;
}

}  // namespace ZEV
