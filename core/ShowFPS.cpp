/*
 * Keeps a smoothed frame time and draws it as outlined text in the top layer of ImGui. Update does
 * both each time it runs: it refreshes the average, then formats it with Caption and draws it if
 * an ImGui pass is open.
 */
#include "core/ShowFPS.h"

#include <imgui.h>

#include <cstdio>

#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/Time.h"

namespace ZEV {

void ShowFPS::DrawTextWithOutline(ImDrawList* list, float x, float y, float fontSize, const std::string& text,
                                  unsigned borderColor, unsigned innerColor, int borderWidth) {
  ImFont* font = ImGui::GetFont();
  // Only offsets on the edge of the square are drawn: a width of 1 gives 8 copies around the text,
  // a width of 2 gives 16. The inner text comes last, to lie on top.
  for (int dx = -borderWidth; dx <= borderWidth; ++dx)
    for (int dy = -borderWidth; dy <= borderWidth; ++dy)
      if (dx == -borderWidth || dx == borderWidth || dy == -borderWidth || dy == borderWidth)
        list->AddText(font, fontSize, ImVec2(x + static_cast<float>(dx), y + static_cast<float>(dy)), borderColor,
                      text.c_str());
  list->AddText(font, fontSize, ImVec2(x, y), innerColor, text.c_str());
}

std::string ShowFPS::Caption(float dt) {
  char buf[64];
  // Takes seconds: 0.0167 reads "16.7 ms (60 fps)". A zero or negative time shows 0 fps instead of
  // dividing by it.
  std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", static_cast<double>(dt) * 1000.0,
                dt > 0 ? 1.0 / static_cast<double>(dt) : 0.0);
  return buf;
}

void ShowFPS::Update() {
  // Moves a tenth of the way to the newest frame time: from 0.020 a frame of 0.030 gives 0.021.
  // This stands before the early return, so the average stays current in frames that draw nothing.
  deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
  auto* layer = engine::ImGuiLayer::Current();
  if (!layer || !layer->InPass()) return;
  const int h = static_cast<int>(layer->Height());
  // Two per cent of the height, rounded down by the integer division: 1920 gives 38.
  const float size = static_cast<float>(h * 2 / 100);
  DrawTextWithOutline(ImGui::GetForegroundDrawList(), 0, topOffset * static_cast<float>(h), size, Caption(deltaTime),
                      IM_COL32(0, 0, 0, 255), IM_COL32(255, 255, 255, 255), 1);
}

}  // namespace ZEV
