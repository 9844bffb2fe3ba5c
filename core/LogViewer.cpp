/*
 * Collects log lines through a subscription held from Awake to OnDestroy, also while the viewer is
 * closed, and draws them in Update while it is open.
 */
#include "core/LogViewer.h"

#include <imgui.h>

#include "engine/imgui/ImGuiLayer.h"
#include "engine/kernel/Log.h"

namespace ZEV {

namespace {
const char* Tag(engine::LogType type) {
  switch (type) {
    case engine::LogType::Error: return "E ";
    case engine::LogType::Assert: return "A ";
    case engine::LogType::Warning: return "W ";
    case engine::LogType::Exception: return "X ";
    default: return "I ";
  }
}
}  // namespace

void LogViewer::Awake() {
  m_Subscription = engine::Log::Subscribe([this](const std::string& message, const std::string&, engine::LogType type) {
    m_Lines.push_back(Tag(type) + message);
    if (m_Lines.size() > MAX_LINES) m_Lines.pop_front();
  });
}

void LogViewer::OnDestroy() {
  // The callback captures this, so it must be removed before the object goes; 0 counts as a valid
  // id and -1 means no subscription.
  if (m_Subscription >= 0) engine::Log::Unsubscribe(m_Subscription);
  m_Subscription = -1;
}

void LogViewer::Update() {
  auto* layer = engine::ImGuiLayer::Current();
  if (!isOpen || !layer || !layer->InPass()) return;
  const float w = layer->Width(), h = layer->Height(), top = topOffset * h;
  ImGui::SetNextWindowPos(ImVec2(0, top));
  ImGui::SetNextWindowSize(ImVec2(w, h - top));
  ImGui::Begin("Log##log-viewer", nullptr, ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize);
  if (ImGui::Button("Close##log")) isOpen = false;
  layer->Item("Close Log");
  ImGui::BeginChild("##log-lines");
  // The line goes in as an argument to "%s" so that a percent sign in a message is not read as a
  // format.
  for (const auto& line : m_Lines) ImGui::TextWrapped("%s", line.c_str());
  // Follows the newest line only while the view is already at the bottom, so a reader who scrolled
  // up keeps their place.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace ZEV
