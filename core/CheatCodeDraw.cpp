// The developer panel's activation, access code and drawing.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "core/CheatCode.h"
#include "core/CheatCodeLayout.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include <nlohmann/json.hpp>
#include "engine/ui/UiSystem.h"

namespace ZEV {

namespace {

// Makes " AbC1 " and "abc1" compare equal; whitespace alone gives an empty string. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string LowerTrimmed(const std::string& text) {
  const size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  const size_t e = text.find_last_not_of(" \t\r\n");
  std::string out = text.substr(b, e - b + 1);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The hash of the code a release build accepts: the environment's, else the settings file's (read
// when the panel wakes); empty when neither is set.
std::string CodeHash() {
  const char* env = std::getenv("SORREL_DEV_PANEL_CODE_SHA256");
  if (env && *env) return LowerTrimmed(env);
  return CheatCode::settingsCodeHash;
}

void Record(std::string_view label) {
  if (auto* layer = engine::ImGuiLayer::Current()) layer->Item(label);
}

// A text field over text (255 bytes at most), its rectangle recorded under label (+ "/" + index
// when index is given); true when the text changed.
bool TextField(std::string_view label, std::string& text, float width, int index = -1) {
  // The buffer starts zeroed and at most 255 bytes are copied, so the last byte remains the
  // terminator. Longer text is shown cut, and the string itself is replaced only when the user
  // edits the field.
  std::array<char, 256> buf{};
  text.copy(buf.data(), buf.size() - 1);
  ImGui::SetNextItemWidth(width);
  // All fields share the id "##field", so label and index tell them apart. The begin and end form
  // is used because a string_view need not end in a null.
  ImGui::PushID(label.data(), label.data() + label.size());
  if (index >= 0) ImGui::PushID(index);
  const bool changed = ImGui::InputText("##field", buf.data(), buf.size());
  if (index >= 0) ImGui::PopID();
  ImGui::PopID();
  if (auto* layer = engine::ImGuiLayer::Current()) {
    if (index >= 0)
      layer->Item(label, '/', static_cast<size_t>(index));
    else
      layer->Item(label);
  }
  if (changed) text = buf.data();
  return changed;
}

float TextWidth(std::string_view text) { return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x; }

void Text(std::string_view text) { ImGui::TextUnformatted(text.data(), text.data() + text.size()); }

// Text drawn as the panel's labels are: vertically centred on a row of height button.
void LabelAt(float x, float y, float button, std::string_view text, std::string_view suffix = {}) {
  ImGui::SetCursorPos(ImVec2(x, y + (button - ImGui::GetTextLineHeight()) / 2));
  Text(text);
  if (!suffix.empty()) {
    ImGui::SameLine(0, 0);
    Text(suffix);
  }
}

// The panel's font size within the current window.
void ScaleFont() {
  ImGui::SetWindowFontScale(static_cast<float>(CheatCode::FontSize()) / engine::ImGuiLayer::FONT_PIXELS);
}

}  // namespace

// A six-digit code that changes at midnight UTC. Without SORREL_DEV_TOOLS it is empty, which the
// callers take as having no daily code.
std::string CheatCode::TodayCode() {
#ifdef SORREL_DEV_TOOLS
  using namespace std::chrono;
  const year_month_day day{floor<days>(system_clock::now())};
  // Packs the day into one number: month 3 and day 7 add 307 to the year times 10000.
  const uint32_t seed = static_cast<uint32_t>(static_cast<int>(day.year()) * 10000 +
                                              static_cast<int>(static_cast<unsigned>(day.month())) * 100 +
                                              static_cast<int>(static_cast<unsigned>(day.day())));
  std::mt19937 generator(seed);
  char code[8];
  // The output of mt19937 is fixed by the standard, so one seed gives the same code on every
  // platform. Leading zeros are kept: 42 becomes "000042".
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
  // A missing file or key and malformed JSON are passed over silently above; a key that is present
  // but is not a string of 64 hex digits is logged and ignored.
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

// The UI's events are off while the panel is up, so a tap on the panel does not also press a
// control beneath it.
void CheatCode::ToggleEventSystem(bool toggle) {
  if (auto* ui = engine::ui::UiSystem::Current()) ui->Events().SetEnabled(toggle);
}

// The state is stored before the callbacks run, so they see the new one. Hide invokes
// onCheatCodeClose even if the panel was already hidden, while onCheatCodeOpen fires only on
// leaving Hide; going from the prompt to the list invokes just the change event.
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

// Counts taps in the corners enabled by positionActivate. On a 1000 by 2000 screen the left zone
// is x below 200 and the bottom zone is y above 1600; with topOffset at 0.05 the top zone is y
// below 500, since the offset widens it.
void CheatCode::OnTap(float x, float y, float w, float h) {
  const float fromBottom = h - y;
  const bool left = x < 0.2f * w, right = x > 0.8f * w;
  const bool bottom = fromBottom < 0.2f * h, top = fromBottom > (0.8f - topOffset) * h;
  const bool counts = ((positionActivate & TopLeft) && top && left) || ((positionActivate & TopRight) && top && right) ||
                      ((positionActivate & BotLeft) && bottom && left) ||
                      ((positionActivate & BotRight) && bottom && right);
  if (!counts) {
    // A tap anywhere else restarts the count, so the corner taps must be consecutive.
    m_TestIndex = 0;
    return;
  }
  // n is the count before this tap: n == 2 is the third tap, enough once a code has been accepted,
  // and n == 7 is the eighth, needed before that.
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
    // Until a code is accepted, the other corner taps set Hide, which also closes a prompt that is
    // open.
    SetCheatCodeState(ShowCheatCodeState::Hide);
  }
}

// Case-insensitive substring test: "ad" finds both "Adjust Sandbox: 0" and "Set count inter ad".
// Callers pass the current label, so a relabelled button is found under its new text.
bool CheatCode::MatchesSearch(std::string_view label, std::string_view search) {
  if (search.empty()) return true;
  auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::search(label.begin(), label.end(), search.begin(), search.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != label.end();
}

std::vector<std::shared_ptr<CheatCode::CheatCodeParam>> CheatCode::VisibleEntries() const {
  std::vector<std::shared_ptr<CheatCodeParam>> shown;
  for (const auto& e : m_CheatCodeParamList)
    if (MatchesSearch(e->buttonText, m_InputSearchString)) shown.push_back(e);
  return shown;
}

// The tap is handled before drawing, so a panel opened by it shows in the same pass; the pending
// exception comes last.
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
  // 0 means not chosen yet. The size is taken from the width at the first draw, is at least 1, and
  // must be set before ScaleFont runs in either window.
  if (s_FontSize == 0) s_FontSize = std::max(1, CheatCodeLayout::FontSize(w));
  const float top = topOffset * h;
  // Two separate tests, not an else: when DrawPrompt accepts the code, the list is drawn in the
  // same pass.
  if (m_ShowCheatCodeState == ShowCheatCodeState::ShowPasswordInput) DrawPrompt(w, h, top);
  if (m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode) DrawList(w, h, top);
}

void CheatCode::DrawPrompt(float w, float h, float top) {
  const float button = ButtonSize().y;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
  ImGui::Begin("##cheat-prompt", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ScaleFont();
  ImGui::SetCursorPos(ImVec2(w / 4, top + 50));
  TextField("code", m_PasswordInputEditString, w / 2);
  // Checked on every pass, so the right code opens the list as soon as its last character is
  // typed; Send only closes the prompt.
  if (IsAccessCode(m_PasswordInputEditString)) {
    m_HaveInputPassword = true;
    m_PasswordInputEditString.clear();  // the code does not stay in memory longer than needed
    SetCheatCodeState(ShowCheatCodeState::ShowCheatCode);
  }
  const engine::Rect send = CheatCodeLayout::Button({0, top + 50 + 300 + button / 2, 0, button}, TextWidth("Send"), w);
  ImGui::SetCursorPos(ImVec2(send.x, send.y));
  if (ImGui::Button("Send", ImVec2(send.width, send.height))) SetCheatCodeState(ShowCheatCodeState::Hide);
  Record("Send");
  // The lower part of the screen closes the prompt.
  ImGui::SetCursorPos(ImVec2(0, std::max(top + 0.25f * h, send.yMax())));
  if (ImGui::InvisibleButton("##cheat-prompt-away", ImVec2(w, std::max(1.0f, h - ImGui::GetCursorPosY()))))
    SetCheatCodeState(ShowCheatCodeState::Hide);
  ImGui::End();
  ImGui::PopStyleColor();
}

void CheatCode::DrawList(float w, float h, float top) {
  const float button = ButtonSize().y;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(w, h));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0.5f));
  ImGui::Begin("##cheat-list", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  ScaleFont();
  const auto header = CheatCodeLayout::HeaderRects(w, top, button, TextWidth("Close"), TextWidth("Search"));
  ImGui::SetCursorPos(ImVec2(header.close.x, header.close.y));
  // Closing only changes the state. The function still runs to its end, so each Begin and Push
  // meets its End and Pop.
  if (ImGui::Button("Close", ImVec2(header.close.width, header.close.height))) SetCheatCodeState(ShowCheatCodeState::Hide);
  Record("Close");
  LabelAt(header.searchLabel.x, header.searchLabel.y, button, "Search");
  ImGui::SetCursorPos(ImVec2(header.searchField.x, header.searchField.y));
  TextField("Search", m_InputSearchString, std::max(1.0f, header.searchField.width));
  const float y0 = CheatCodeLayout::ListTop(top, h);
  ImGui::SetCursorPos(ImVec2(0, y0));
  ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, 0.05f * w);
  // ImGui reads a zero or negative child size as the space left over, so the height is kept at 1
  // or more. With h 2000 and y0 300 it is 1700.
  ImGui::BeginChild("##cheat-rows", ImVec2(w, std::max(1.0f, std::min(0.9f * h, h - y0))));
  ScaleFont();
  // The rows of this pass, held apart from the list: an action may change the list meanwhile.
  m_Shown.clear();
  for (const auto& e : m_CheatCodeParamList)
    if (MatchesSearch(e->buttonText, m_InputSearchString)) m_Shown.push_back(e);
  m_OpenLists.clear();
  // The state is tested again for each row because an action may hide the panel; the remaining
  // rows are then skipped.
  for (size_t i = 0; i < m_Shown.size() && m_ShowCheatCodeState == ShowCheatCodeState::ShowCheatCode; ++i)
    DrawRow(m_Shown[i], i, w, button);
  // Open option lists come after all rows so that they lie on top of the rows below their button.
  for (const auto& list : m_OpenLists) DrawOptions(list, button);
  // A 1 pixel item at the very end makes ImGui's scroll range cover the full content height, which
  // moving the cursor alone should not be relied on to do.
  ImGui::SetCursorPos(ImVec2(0, CheatCodeLayout::ContentHeight(h, button, m_Shown.size()) - 1));
  ImGui::Dummy(ImVec2(1, 1));
  m_ScrollviewVector2 = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::End();
  ImGui::PopStyleColor();
  m_Shown.clear();  // the entries are not kept alive past the pass
  m_OpenLists.clear();
}

void CheatCode::DrawOptions(const OpenList& list, float button) {
  auto& dd = *list.entry->dropdownParam;
  const std::string& label = list.entry->buttonText;
  const float oh = CheatCodeLayout::OptionHeight(button);
  ImGui::PushID(list.entry.get());
  ImGui::SetCursorPos(ImVec2(list.x, list.y));
  ImGui::BeginChild("##options", ImVec2(list.width, std::max(1.0f, CheatCodeLayout::OptionListHeight(button, dd.options.size()))),
                    true);
  ScaleFont();
  for (size_t i = 0; i < dd.options.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    const bool picked = static_cast<int32_t>(i) == dd.value;
    if (picked) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 1, 1, 1));
    ImGui::SetCursorPos(ImVec2(0, oh * static_cast<float>(i)));
    const bool pressed = ImGui::Button(dd.options[i].c_str(), ImVec2(list.width - ImGui::GetStyle().ScrollbarSize, oh));
    if (auto* layer = engine::ImGuiLayer::Current()) layer->Item(label, '#', i);
    if (picked) ImGui::PopStyleColor();
    ImGui::PopID();
    // Style and id are popped before the action runs, so the break below leaves both stacks
    // balanced.
    if (pressed) {
      dd.isShowOption = false;
      dd.value = static_cast<int32_t>(i);
      auto keep = list.entry;  // the action may drop the entry from the list
      // The function is copied as well, so an action that replaces its entry's action does not
      // destroy itself while running.
      if (auto action = keep->action) action(*keep);
      break;
    }
  }
  dd.scrollViewVector = {ImGui::GetScrollX(), ImGui::GetScrollY()};
  ImGui::EndChild();
  ImGui::PopID();
}

void CheatCode::DrawRow(const std::shared_ptr<CheatCodeParam>& entry, size_t row, float w, float button) {
  // As the ImGui id, the entry's address keeps rows with equal labels apart.
  ImGui::PushID(entry.get());
  const float y = CheatCodeLayout::RowPitch(button) * static_cast<float>(row);
  // A reference to the live text, so Record(label) must come before run(), whose action may
  // relabel the button.
  const std::string& label = entry->buttonText;
  auto run = [&] {
    auto keep = entry;  // the action may drop the entry from the list or relabel it
    if (auto action = keep->action) action(*keep);
  };
  // A dropdown entry without its dropdownParam falls through to the plain button at the end.
  if (entry->type == CheatCodeType::ButtonWithDropdown && entry->dropdownParam) {
    auto& dd = *entry->dropdownParam;
    const bool pad = CheatCodeLayout::PadsOptionWidths(dd.options.size());
    float widest = 0;
    for (const auto& o : dd.options) widest = std::max(widest, TextWidth(o) + (pad ? TextWidth("000") : 0));
    const float width = CheatCodeLayout::DropdownWidth(widest + 2 * ImGui::GetStyle().FramePadding.x, button, w);
    LabelAt(w / 2 - TextWidth(label) - TextWidth(": "), y, button, label, ": ");
    ImGui::SetCursorPos(ImVec2(w / 2, y));
    dd.dropdownRect = {w / 2, y, width, button};
    ImGui::PushID("dd");
    if (ImGui::Button(dd.isShowOption ? "Close" : dd.selected().c_str(), ImVec2(width, button)))
      dd.isShowOption = !dd.isShowOption;
    ImGui::PopID();
    Record(label);
    if (dd.isShowOption) m_OpenLists.push_back(OpenList{entry, w / 2, y + button, width});
  } else if (entry->type == CheatCodeType::ButtonWithInputText) {
    const size_t count = entry->inputParams.size();
    const float m = CheatCodeLayout::InputsEnd(w, count);
    m_LabelWidths.clear();
    float sum = 0;
    for (const auto& in : entry->inputParams) {
      const float lw = in.label.empty() ? 0 : std::floor(TextWidth(in.label) + TextWidth(": "));
      m_LabelWidths.push_back(lw);
      sum += lw;
    }
    const float f = CheatCodeLayout::FieldWidth(w, m, sum, count);
    float cursor = m;
    // Laid out from right to left, each field before its label. With m 600, f 150 and two inputs
    // whose labels are 50 and 0 wide, the second field sits at 450, the first at 300 and its label
    // at 250. The unsigned count-down also copes with no inputs.
    for (size_t i = count; i-- > 0;) {
      auto& in = entry->inputParams[i];
      cursor -= f;
      ImGui::SetCursorPos(ImVec2(cursor, y));
      TextField(label, in.value, f, static_cast<int>(i));
      cursor -= m_LabelWidths[i];
      if (!in.label.empty()) LabelAt(cursor, y, button, in.label, ": ");
    }
    const engine::Rect r = CheatCodeLayout::Button({m + 10, y, 0, button}, TextWidth(label), w);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(r.width, r.height));
    Record(label);
    if (pressed) run();
  } else {
    const engine::Rect r = CheatCodeLayout::Button({0, y, 0, button}, TextWidth(label), w);
    ImGui::SetCursorPos(ImVec2(r.x, r.y));
    const bool pressed = ImGui::Button(label.c_str(), ImVec2(r.width, r.height));
    Record(label);
    if (pressed) run();
  }
  ImGui::PopID();
}

}  // namespace ZEV
