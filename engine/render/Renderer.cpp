/*
 * Runs the part of a frame that does not depend on the backend. Tick decides whether to draw;
 * DrawFrame then clears, has the UI fill m_List, replays that list through CanvasDrawer into the
 * backend's primitives and lays the ImGui overlay on top. Capture repeats those steps for a
 * picture, which SaveScreenshot encodes and writes.
 */
#include "engine/render/Renderer.h"

#include <string_view>

#include "engine/imgui/ImGuiLayer.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/SceneChanges.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Renderer::Renderer(App& app) : m_App(app), m_Drawer(std::make_unique<CanvasDrawer>()) {
  m_App.AddSystem(FramePhase::Draw, this);
}

Renderer::~Renderer() { m_App.RemoveSystem(this); }

void Renderer::SyncScreenSize() {
  auto* ui = ui::UiSystem::Current();
  const Vec2 size{static_cast<float>(Width()), static_cast<float>(Height())};
  if (ui && size.x > 0 && size.y > 0 && ui->ScreenSize() != size) ui->SetScreenSize(size);
}

void Renderer::Tick(float /*dt*/, float /*unscaledDt*/) {
  const auto* overlay = ImGuiLayer::Current();
  // A skipped frame leaves the last presented picture standing. An overlay that shows forces a
  // draw, whatever the change count says.
  if (m_SkipsUnchanged && SceneChanges::Count() == m_DrawnChanges && !(overlay && overlay->Shows())) return;
  ++m_FramesDrawn;
  DrawFrame();
}

void Renderer::DrawFrame() {
  BeginFrame(m_Clear);
  // Must come before BuildDrawList, so that a resized picture is laid out at its new size in this
  // same frame.
  SyncScreenSize();
  if (auto* ui = ui::UiSystem::Current()) {
    m_List.Clear();
    ui->BuildDrawList(m_List);
    m_Drawer->Draw(m_List, *this);
  }
  if (auto* overlay = ImGuiLayer::Current()) overlay->Draw(*this);
  EndFrame();
  // After the drawing: what it made on the way (text run textures) is in this frame already.
  m_DrawnChanges = SceneChanges::Count();
}

std::shared_ptr<media::Texture> Renderer::Capture() {
  BeginFrame(m_Clear);
  if (auto* ui = ui::UiSystem::Current()) {
    m_List.Clear();
    ui->BuildDrawList(m_List);
    m_Drawer->Draw(m_List, *this);
  }
  if (auto* overlay = ImGuiLayer::Current()) overlay->Draw(*this);
  // Read before EndFrame: once a window has presented, the contents of its back buffer are
  // undefined.
  auto picture = ReadPixels();
  EndFrame();
  return picture;
}

bool Renderer::SaveScreenshot(const std::string& path) {
  auto picture = Capture();
  if (!picture) {
    Log::Error("screenshot: the frame could not be read");
    return false;
  }
  const std::vector<uint8_t> png = picture->EncodePng();
  if (png.empty()) return false;  // the encoder logged why
  const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
  if (!Files::WriteAtomic(path, bytes, 0644)) {  // a picture for the user to share, not game data
    Log::Error("screenshot: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace engine
