/*
 * Answers the tablet question from the engine's platform name, screen size and dpi, and keeps the
 * first answer in the class's static flags, which the test setters write as well.
 */
#include "core/DeviceHelper.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/kernel/Application.h"
#include "engine/ui/UiSystem.h"

namespace ZEV {

bool DeviceHelper::IsTabletScreen(int width, int height, float dpi, bool isPhonePlatform) {
  if (std::max(width, height) < 800 || !isPhonePlatform) return false;
  // Written as a negation so that a NaN density is refused too.
  if (!(dpi > 0)) return false;
  // Pixels over dots per inch give inches: 1536 by 2048 at 264 dpi is about 5.82 by 7.76, a
  // diagonal of 9.7, so a tablet.
  const double w = width / static_cast<double>(dpi);
  const double h = height / static_cast<double>(dpi);
  return std::sqrt(w * w + h * h) >= 6.5;
}

bool DeviceHelper::IsTablet() {
  if (m_IsCheckedTablet) return m_IsTablet;
  m_IsCheckedTablet = true;
  const std::string& platform = engine::Application::platform();
  const bool isPhone = platform == "Android" || platform == "IPhonePlayer";
  const engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  const engine::Vec2 size = ui ? ui->ScreenSize() : engine::Vec2{0, 0};
  m_IsTablet = IsTabletScreen(static_cast<int>(size.x), static_cast<int>(size.y), ui ? ui->ScreenDpi() : 0, isPhone);
  return m_IsTablet;
}

}  // namespace ZEV
