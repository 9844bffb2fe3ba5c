/*
 * Turns the UI's raw input into one ImGui frame per app frame and passes the finished triangles to
 * the engine's renderer. Two phase objects registered with the app call Begin and End; between
 * them Item notes widget rectangles in a building list, which End swaps with the list that
 * WidgetRect and WidgetLabels read. ImGui works on a global current context, so Begin, End, Shows
 * and Draw select this layer's own first.
 */
#include "engine/imgui/ImGuiLayer.h"

#include <imgui.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "engine/kernel/Log.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/Texture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
ImGuiLayer* g_Current = nullptr;

// Gives -1 for a key with no ImGui counterpart here; Begin then presses nothing, but that key
// still uses up its pass.
int ToImGuiKey(ui::Key key) {
  switch (key) {
    case ui::Key::Backspace: return ImGuiKey_Backspace;
    case ui::Key::Delete: return ImGuiKey_Delete;
    case ui::Key::Enter: return ImGuiKey_Enter;
    case ui::Key::Escape: return ImGuiKey_Escape;
    case ui::Key::Tab: return ImGuiKey_Tab;
    case ui::Key::Left: return ImGuiKey_LeftArrow;
    case ui::Key::Right: return ImGuiKey_RightArrow;
    case ui::Key::Up: return ImGuiKey_UpArrow;
    case ui::Key::Down: return ImGuiKey_DownArrow;
    case ui::Key::Home: return ImGuiKey_Home;
    case ui::Key::End: return ImGuiKey_End;
    case ui::Key::Space: return ImGuiKey_Space;
    default: return -1;
  }
}

// The shifts follow the channel order ImGui was built with, and the cast to one byte drops the
// channels above.
Color ToColor(ImU32 c) {
  return Color::FromBytes(static_cast<uint8_t>(c >> IM_COL32_R_SHIFT), static_cast<uint8_t>(c >> IM_COL32_G_SHIFT),
                          static_cast<uint8_t>(c >> IM_COL32_B_SHIFT), static_cast<uint8_t>(c >> IM_COL32_A_SHIFT));
}
}  // namespace

// The font atlas as an engine texture, so every renderer can draw it.
struct ImGuiLayer::Atlas {
  std::shared_ptr<media::Texture> texture;
};

ImGuiLayer::ImGuiLayer(App& app, int width, int height)
    : m_App(app), m_Width(static_cast<float>(width)), m_Height(static_cast<float>(height)) {
  IMGUI_CHECKVERSION();
  m_Context = ImGui::CreateContext();
  ImGui::SetCurrentContext(m_Context);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the panel is stored
  io.LogFilename = nullptr;
  // Keys come as ImGuiKey values; the legacy key map must still name them for 1.8x.
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  const std::string font = media::FontLibrary::FindDefaultPath();
  if (font.empty() || !io.Fonts->AddFontFromFileTTF(font.c_str(), FONT_PIXELS)) io.Fonts->AddFontDefault();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  m_Atlas = new Atlas;
  m_Atlas->texture = std::make_shared<media::Texture>(w, h);
  std::copy(pixels, pixels + static_cast<size_t>(w) * h * 4, m_Atlas->texture->MutablePixels().begin());
  // ImGui hands this pointer back in its draw commands and Draw casts it to a Texture, so any
  // other texture id used in this context must point to a Texture too.
  io.Fonts->SetTexID(m_Atlas->texture.get());
  m_Begin.owner = m_End.owner = this;
  m_End.begin = false;
  m_App.AddSystem(FramePhase::Input, &m_Begin);
  m_App.AddSystem(FramePhase::Layout, &m_End);
  g_Current = this;
}

ImGuiLayer::~ImGuiLayer() {
  // The app was given pointers to these two members, so they are taken out before the context they
  // use is destroyed.
  m_App.RemoveSystem(&m_Begin);
  m_App.RemoveSystem(&m_End);
  ImGui::SetCurrentContext(m_Context);
  if (m_InPass) ImGui::EndFrame();
  ImGui::DestroyContext(m_Context);
  delete m_Atlas;
  // A layer made later may have taken the pointer over; it must then stay.
  if (g_Current == this) g_Current = nullptr;
}

ImGuiLayer* ImGuiLayer::Current() { return g_Current; }

void ImGuiLayer::Begin(float dt) {
  ImGui::SetCurrentContext(m_Context);
  // A pass still open here never reached End. ImGui does not accept a new frame before the old one
  // is closed; EndFrame closes it without rendering, and the count reset below drops its records.
  if (m_InPass) ImGui::EndFrame();
  // A renderer that still reports 0 x 0 leaves the last known size in use.
  if (m_Renderer && m_Renderer->Width() > 0 && m_Renderer->Height() > 0) {
    m_Width = static_cast<float>(m_Renderer->Width());
    m_Height = static_cast<float>(m_Renderer->Height());
  }
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(m_Width, m_Height);
  // ImGui requires a positive time step, so a zero or negative dt counts as 1/60 second.
  io.DeltaTime = dt > 0 ? dt : 1.0f / 60.0f;
  for (bool& down : io.KeysDown) down = false;
  if (auto* ui = ui::UiSystem::Current()) {
    ui::EventSystem::RawInput raw = ui->Events().TakeRawInput();
    io.MousePos = ImVec2(raw.position.x, raw.position.y);
    // Either flag counts as held, so a click that begins and ends within one frame still reaches
    // ImGui when only pressed is set.
    io.MouseDown[0] = raw.down || raw.pressed;
    io.MouseWheel = raw.wheel;
    if (!raw.text.empty()) io.AddInputCharactersUTF8(raw.text.c_str());
    m_Keys.insert(m_Keys.end(), raw.keys.begin(), raw.keys.end());
  }
  // One key press per pass: a key must be seen going down, so keys that came together (a
  // script's burst) are spread over the next passes in order.
  if (!m_Keys.empty()) {
    if (int key = ToImGuiKey(m_Keys.front()); key >= 0) io.KeysDown[key] = true;
    m_Keys.erase(m_Keys.begin());
  }
  ImGui::NewFrame();
  m_BuildingCount = 0;
  m_InPass = true;
}

void ImGuiLayer::End() {
  // Without an open pass there is nothing to render, and the last pass's records stay as they are.
  if (!m_InPass) return;
  ImGui::SetCurrentContext(m_Context);
  ImGui::Render();
  m_InPass = false;
  // The vectors and their counts must be swapped together, as a count describes the live slots of
  // its own vector only.
  m_Last.swap(m_Building);
  std::swap(m_LastCount, m_BuildingCount);
}

// The reference holds only until the next call, which may grow the vector and move its records.
ImGuiLayer::Record& ImGuiLayer::NextRecord() {
  if (m_BuildingCount == m_Building.size()) m_Building.emplace_back();
  Record& record = m_Building[m_BuildingCount++];
  const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
  record.rect = Rect::MinMax(a.x, a.y, b.x, b.y);
  return record;
}

void ImGuiLayer::Item(std::string_view label, std::string_view suffix) {
  if (!m_InPass) return;
  Record& record = NextRecord();
  record.label.assign(label);
  record.label.append(suffix);
}

void ImGuiLayer::Item(std::string_view label, char separator, size_t index) {
  if (!m_InPass) return;
  // Room for the 20 digits of the largest 64-bit index; to_chars adds no terminator, so the end
  // pointer marks the length. Label "row", separator '/' and index 12 give "row/12".
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
  Record& record = NextRecord();
  record.label.assign(label);
  record.label.push_back(separator);
  record.label.append(digits, ec == std::errc() ? end : digits);
}

std::optional<Rect> ImGuiLayer::WidgetRect(const std::string& label) const {
  // Slots from m_LastCount on still hold labels of older passes and must not be matched.
  for (size_t i = 0; i < m_LastCount; ++i)
    if (m_Last[i].label == label) return m_Last[i].rect;
  return std::nullopt;
}

std::vector<std::string> ImGuiLayer::WidgetLabels() const {
  std::vector<std::string> labels;
  for (size_t i = 0; i < m_LastCount; ++i) labels.push_back(m_Last[i].label);
  std::sort(labels.begin(), labels.end());
  // unique drops only neighbouring duplicates, hence the sort before it.
  labels.erase(std::unique(labels.begin(), labels.end()), labels.end());
  return labels;
}

// Draw data is valid from Render until the next NewFrame, so this is false while a pass is open.
bool ImGuiLayer::Shows() const {
  ImGui::SetCurrentContext(m_Context);
  const ImDrawData* data = ImGui::GetDrawData();
  return data && data->Valid && data->TotalVtxCount > 0;
}

void ImGuiLayer::Draw(Renderer& renderer) {
  ImGui::SetCurrentContext(m_Context);
  ImDrawData* data = ImGui::GetDrawData();
  if (!data || !data->Valid || data->CmdListsCount == 0) return;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    vertices.clear();
    vertices.reserve(static_cast<size_t>(list->VtxBuffer.Size));
    for (const ImDrawVert& v : list->VtxBuffer)
      vertices.push_back(DrawVertex{{v.pos.x - data->DisplayPos.x, v.pos.y - data->DisplayPos.y}, ToColor(v.col), {v.uv.x, v.uv.y}});
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      // A command with a user callback carries no triangles to draw; the callback is skipped, not
      // run.
      if (cmd.UserCallback || cmd.ElemCount == 0) continue;
      const Rect clip = Rect::MinMax(cmd.ClipRect.x - data->DisplayPos.x, cmd.ClipRect.y - data->DisplayPos.y,
                                             cmd.ClipRect.z - data->DisplayPos.x, cmd.ClipRect.w - data->DisplayPos.y);
      if (clip.width <= 0 || clip.height <= 0) continue;
      renderer.SetClip(&clip);
      indices.clear();
      // IdxOffset is where the command's run starts in the list's index buffer, and VtxOffset is
      // added to each stored index. With IdxOffset 6, VtxOffset 100 and a stored index of 2 at
      // position 6, the first index passed on is 102.
      for (unsigned i = 0; i < cmd.ElemCount; ++i)
        indices.push_back(static_cast<int>(list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset));
      renderer.DrawTriangles(static_cast<const media::Texture*>(cmd.GetTexID()), vertices, indices);
    }
  }
  // Otherwise the last command's rectangle would go on limiting whatever is drawn next.
  renderer.SetClip(nullptr);
}

}  // namespace engine
