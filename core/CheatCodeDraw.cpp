// The developer panel's activation, access code and drawing.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/CheatCode.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include <nlohmann/json.hpp>
#include "engine/ui/UiSystem.h"

namespace ZEV {

namespace {

std::string LowerTrimmed(const std::string& text) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const size_t e = text.find_last_not_of(" \t\r\n");
  std::string out = text.substr(b, e - b + 1);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The hash of the code a release build accepts; empty when none is set.
// The hash of the code a release build accepts: the environment's, else the settings file's (read
// when the panel wakes); empty when neither is set.
std::string CodeHash() {
  const char* env = std::getenv("SORREL_DEV_PANEL_CODE_SHA256");
  if (env && *env) return LowerTrimmed(env);
  return CheatCode::settingsCodeHash;
}

void Record(const std::string& label) {
  if (auto* layer = engine::ImGuiLayer::Current()) layer->Item(label);
}

// A text field over text (255 bytes at most); true when the text changed.
bool TextField(const std::string& label, std::string& text, float width) {
  std::array<char, 256> buf{};
  text.copy(buf.data(), buf.size() - 1);
  ImGui::SetNextItemWidth(width);
  const bool changed = ImGui::InputText(("##" + label).c_str(), buf.data(), buf.size());
  Record(label);
  if (changed) text = buf.data();
  return changed;
}

}  // namespace

std::string CheatCode::TodayCode() {
#ifdef SORREL_DEV_TOOLS
  using namespace std::chrono;
  const year_month_day day{floor<days>(system_clock::now())};
  const uint32_t seed = static_cast<uint32_t>(static_cast<int>(day.year()) * 10000 +
                                              static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
                                              static_cast<int>(static_cast<unsigned>(day.day())));
  std::mt19937 generator(seed);
  char code[8];
  std::snprintf(code, sizeof code, "%06u", static_cast<unsigned>(generator() % 1000000u));
  return code;
#else
  return {};
#endif
}

std::string CheatCode::ReadSettingsCodeHash(const std::filesystem::path& settingsFile) {
  if (!engine::Files::Exists(settingsFile)) return {};
  const auto text = engine::Files::ReadAll(settingsFile);
  const auto json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!json.is_object() || !json.contains("devPanelCodeSha256")) return {};
  const auto& value = json["devPanelCodeSha256"];
  const std::string hash = value.is_string() ? LowerTrimmed(value.get<std::string>()) : std::string();
  const bool hex = hash.size() == 64 && std::all_of(hash.begin(), hash.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (!hex) {
    engine::Log::Warning("devPanelCodeSha256 in settings.json is not a SHA-256 in hex; ignored");
    return {};
  }
  return hash;
}

bool CheatCode::HasAccessCode() { return !TodayCode().empty() || !CodeHash().empty(); }

bool CheatCode::IsAccessCode(const std::string& typed) {
  const std::string text = LowerTrimmed(typed);
  if (text.empty()) return false;
  if (const std::string today = TodayCode(); !today.empty() && text == today) return true;
  const std::string hash = CodeHash();
  return !hash.empty() && engine::Crypto::Sha256Hex(text) == hash;
}

void CheatCode::ToggleEventSystem(bool toggle) {
  if (auto* ui = engine::ui::UiSystem::Current()) ui->Events().SetEnabled(toggle);
}

void CheatCode::SetCheatCodeState(ShowCheatCodeState state) {
  const ShowCheatCodeState old = m_ShowCheatCodeState;
  m_ShowCheatCodeState = state;
  onCheatCodeStateChange.Invoke();
  if (state == ShowCheatCodeState::Hide) {
    ToggleEventSystem(true);
    onCheatCodeClose.Invoke();
  }
  if (state != old && old == ShowCheatCodeState::Hide) {
    ToggleEventSystem(false);
    onCheatCodeOpen.Invoke();
  }
}

void CheatCode::OnTap(float x, float y, float w, float h) {
  const float fromBottom = h - y;
  const bool left = x < 0.2f * w, right = x > 0.8f * w;
  const bool bottom = fromBottom < 0.2f * h, top = fromBottom > (0.8f - topOffset) * h;
  const bool counts = ((positionActivate & TopLeft) && top && left) || ((positionActivate & TopRight) && top && right) ||
                      ((positionActivate & BotLeft) && bottom && left) ||
                      ((positionActivate & BotRight) && bottom && right);
  if (!counts) {
    m_TestIndex = 0;
    return;
  }
  const int32_t n = m_TestIndex++;
  if (n == 2 && m_HaveInputPassword) {
    m_TestIndex = 0;
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
  } else if (n == 7) {
    m_TestIndex = 0;
    // Without any code this build has no way in: the prompt would never let anyone through.
    if (m_HaveInputPassword) SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
    else if (HasAccessCode()) SetCheatCodeState(ShowCheatCodeState::ShowPasswordInput);
  } else if (!m_HaveInputPassword) {
    SetCheatCodeState(ShowCheatCodeState::Hide);
  }
}

std::vector<std::shared_ptr<CheatCode::CheatCodeParam>> CheatCode::VisibleEntries() const {
  if (m_InputSearchString.empty()) return m_Entries;
  const std::string needle = Lower(m_InputSearchString);
  std::vector<std::shared_ptr<CheatCodeParam>> shown;
  for (const auto& e : m_Entries)
    if (Lower(e->buttonText).find(needle) != std::string::npos) shown.push_back(e);
  return shown;
}

void CheatCode::Update() {
  auto* layer = engine::ImGuiLayer::Current();
  if (!layer || !layer->InPass()) return;
  if (ImGui::IsMouseReleased(0)) {
    const ImVec2 p = ImGui::GetIO().MousePos;
    OnTap(p.x, p.y, layer->Width(), layer->Height());
  }
  Draw();
  RaisePendingException();
}

void CheatCode::Draw() {
  auto* layer = engine::ImGuiLayer::Current();
  const float w = layer->Width(), h = layer->Height();
  const float top = topOffset * h;
  if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) DrawPrompt(w, h, top);
  if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode) DrawList(w, h, top);
}

void CheatCode::DrawPrompt(float w, float h, float top) {
  const float button = 2.0f * engine::ImGuiLayer::FONT_PIXELS;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
  ImGui::Begin("##cheat-prompt", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetCursorPos(ImVec2(w / 4, top + 50));
  TextField("code", m_PasswordInputEditString, w / 2);
  if (IsAccessCode(m_PasswordInputEditString)) {
    m_HaveInputPassword = true;
    m_PasswordInputEditString.clear();  // the code does not stay in memory longer than needed
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
  }
  ImGui::SetCursorPos(ImVec2(w / 2 - 60, top + 50 + 300 + button / 2));
  if (ImGui::Button("Send", ImVec2(120, button))) SetCheatCodeState(ShowCheatCodeState::Hide);
  Record("Send");
  // The lower part of the screen closes the prompt.
  ImGui::SetCursorPos(ImVec2(0, top + 0.25f * h + 300 + 2 * button));
  if (ImGui::InvisibleButton("##cheat-prompt-away", ImVec2(w, std::max(1.0f, h - ImGui::GetCursorPosY()))))
    SetCheatCodeState(ShowCheatCodeState::Hide);
  ImGui::End();
  ImGui::PopStyleColor();
}

void CheatCode::DrawList(float w, float h, float top) {
  const float button = 2.0f * engine::ImGuiLayer::FONT_PIXELS;
  const float pitch = 1.2f * button;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0.5f));
  ImGui::Begin("##cheat-list", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ImGui::SetCursorPos(ImVec2(20, top + 20));
  if (ImGui::Button("Close", ImVec2(0, button))) SetCheatCodeState(ShowCheatCodeState::Hide);
  Record("Close");
  ImGui::SetCursorPos(ImVec2(w - 470, top + 20 + button / 4));
  ImGui::TextUnformatted("Search");
  ImGui::SetCursorPos(ImVec2(w - 320, top + 20));
  TextField("Search", m_InputSearchString, 300);
  const float y0 = top + 0.1f * h;
  ImGui::SetCursorPos(ImVec2(0, y0));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0.05f * w);
  ImGui::BeginChild("##cheat-rows", ImVec2(w, std::min(0.9f * h, h - y0)));
  // A copy: an action may change the list while the rows are drawn.
  const auto shown = VisibleEntries();
  std::vector<OpenList> open;
  for (size_t i = 0; i < shown.size() && m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode; ++i)
    DrawRow(shown[i], i, w, pitch, button, open);
  for (const auto& list : open) DrawOptions(list, button);
  ImGui::Dummy(ImVec2(w, pitch * 7));
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::End();
  ImGui::PopStyleColor();
}

void CheatCode::DrawOptions(const OpenList& list, float button) {
  auto& dd = *list.entry->dropdownParam;
  const std::string label = list.entry->buttonText;
  const float oh = 0.9f * button;
  const float listHeight = std::min(10.0f, static_cast<float>(dd.options.size())) * oh;
  ImGui::PushID(static_cast<int>(list.row));
  ImGui::SetCursorPos(ImVec2(list.x, list.y));
  ImGui::BeginChild("##options", ImVec2(list.width, std::max(1.0f, listHeight)), true);
  for (size_t i = 0; i < dd.options.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    const bool picked = static_cast<int32_t>(i) == dd.value;
    if (picked) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 1, 1, 1));
    if (ImGui::Button((dd.options[i] + "##opt").c_str(), ImVec2(list.width - 16, oh))) {
      dd.isShowOption = false;
      dd.value = static_cast<int32_t>(i);
      auto keep = list.entry;  // the action may drop the entry from the list
      if (auto action = keep->action) action(*keep);
    }
    Record(label + "#" + std::to_string(i));
    if (picked) ImGui::PopStyleColor();
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::PopID();
}

void CheatCode::DrawRow(const std::shared_ptr<CheatCodeParam>& entry, size_t row, float w, float pitch, float button,
                        std::vector<OpenList>& open) {
  ImGui::PushID(static_cast<int>(row));
  const float y = pitch * static_cast<float>(row);
  const std::string label = entry->buttonText;
  auto run = [&] {
    auto keep = entry;  // the action may drop the entry from the list
    if (auto action = keep->action) action(*keep);
  };
  if (entry->kind == EntryKind::ButtonWithDropdown && entry->dropdownParam) {
    auto& dd = *entry->dropdownParam;
    float width = 3 * button;
    for (const auto& o : dd.options)
      width = std::max(width, ImGui::CalcTextSize((o + (dd.options.size() > 10 ? "000" : "")).c_str()).x + 20);
    width = std::clamp(width, 3 * button, std::max(3 * button, 0.45f * w));
    const std::string caption = label + ": ";
    ImGui::SetCursorPos(ImVec2(w / 2 - ImGui::CalcTextSize(caption.c_str()).x, y + button / 4));
    ImGui::TextUnformatted(caption.c_str());
    ImGui::SetCursorPos(ImVec2(w / 2, y));
    const std::string text = dd.isShowOption ? "Close" : dd.selected();
    if (ImGui::Button((text + "##dd").c_str(), ImVec2(width, button))) dd.isShowOption = !dd.isShowOption;
    Record(label);
    if (dd.isShowOption) open.push_back(OpenList{entry, w / 2, y + button, width, row});
  } else if (entry->kind == EntryKind::ButtonWithInputText) {
    const size_t count = entry->inputParams.size();
    const float m = count >= 2 ? 2.0f / 3.0f * w : w / 2;
    std::vector<float> labelWidths;
    float sum = 0;
    for (const auto& in : entry->inputParams) {
      const float lw = in.label.empty() ? 0 : static_cast<float>(static_cast<int>(ImGui::CalcTextSize((in.label + ": ").c_str()).x));
      labelWidths.push_back(lw);
      sum += lw;
    }
    const float f = count ? std::min(static_cast<float>(static_cast<int>(w) / 4), (m - sum) / static_cast<float>(count)) : 0;
    float cursor = m;
    for (size_t i = count; i-- > 0;) {
      auto& in = entry->inputParams[i];
      cursor -= f;
      ImGui::SetCursorPos(ImVec2(cursor, y));
      ImGui::PushID(static_cast<int>(i));
      TextField(label + "/" + std::to_string(i), in.value, std::max(1.0f, f));
      ImGui::PopID();
      cursor -= labelWidths[i];
      if (!in.label.empty()) {
        ImGui::SetCursorPos(ImVec2(cursor, y + button / 4));
        ImGui::TextUnformatted((in.label + ": ").c_str());
      }
    }
    ImGui::SetCursorPos(ImVec2(m + 10, y));
    if (ImGui::Button((label + "##b").c_str(), ImVec2(0, button))) run();
    Record(label);
  } else {
    const float width = ImGui::CalcTextSize(label.c_str()).x + 50;
    ImGui::SetCursorPos(ImVec2(static_cast<float>(static_cast<int>(w) / 2) - width / 2, y));
    if (ImGui::Button((label + "##b").c_str(), ImVec2(width, button))) run();
    Record(label);
  }
  ImGui::PopID();
}

}  // namespace ZEV
