/*
 * Draws an immediate-mode panel of buttons that feed sample messages into a chat list, plus a text
 * dump of what the list holds. Update draws only inside an ImGui pass, and Draw rebuilds the
 * windows each time. The member text carries the dump from the frame of the click to later frames.
 */
#include "devtools/testGUI.h"

#ifdef SORREL_DEV_TOOLS

#include <imgui.h>

#include "engine/imgui/ImGuiLayer.h"

namespace {

using Side = ChatUI::enumChatMessageType;

constexpr ImGuiWindowFlags PLAIN = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoBringToFrontOnFocus;

// A 150 x 35 button at (x, y) of the screen, its rectangle recorded under its label.
bool ButtonAt(float x, float y, const char* label) {
  // Places the button in screen coordinates, so the enclosing window must cover that spot or the
  // button is clipped.
  ImGui::SetCursorScreenPos(ImVec2(x, y));
  const bool pressed = ImGui::Button(label, ImVec2(testGUI::BUTTON_WIDTH, testGUI::BUTTON_HEIGHT));
  if (auto* layer = engine::ImGuiLayer::Current()) layer->Item(label);
  return pressed;
}

}  // namespace

std::string testGUI::LongText() {
  std::string out;
  // Six runs of 27 characters give 162 without a space, which tests wrapping where no word break
  // exists.
  for (int i = 0; i < 6; ++i) out += "ABCDEFGHIJKLMNOPQRSTUVWXYZ!";
  return out;
}

const char* testGUI::ChineseText() {
  return "\u6625\u7720\u4e0d\u89c9\u6653\uff0c\u5904\u5904\u95fb\u557c\u9e1f\u3002\u591c\u6765\u98ce\u96e8\u58f0\uff0c"
         "\u82b1\u843d\u77e5\u591a\u5c11\u3002\u5e8a\u524d\u660e\u6708\u5149\uff0c\u7591\u662f\u5730\u4e0a\u971c\u3002"
         "\u4e3e\u5934\u671b\u660e\u6708\uff0c\u4f4e\u5934\u601d\u6545\u4e61\u3002";
}

std::string testGUI::ItemsText(const ChatUI& list) {
  std::string out;
  for (const ChatItem& item : list.chatItems) {
    // Time tags are skipped; other items, notices included, are listed.
    if (item.itemType == ChatItem::enumChatItemType::DateTimeTag) continue;
    const std::string stamp = item.time.ToLocalTime().ToString();  // "yyyy-MM-dd HH:mm:ss"
    // Characters 11 to 15 of the stamp are HH:mm, so 09:07 and "Hello" give "09:07Hello". A stamp
    // under 16 characters is used whole, as substr throws when it starts past the end.
    out += (stamp.size() >= 16 ? stamp.substr(11, 5) : stamp) + item.text + "\n\r";
  }
  return out;
}

void testGUI::Update() {
  auto* layer = engine::ImGuiLayer::Current();
  // ImGui calls are valid only between the start and end of a frame, hence the InPass check.
  if (!layer || !layer->InPass()) return;
  Draw(layer->Width());
}

void testGUI::Draw(float screenWidth) {
  ChatUI* list = ui.Get();
  // Applies to all the windows below and must be matched by the PopStyleVar at the end.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  // The height reaches the bottom of the last button, at 510 plus its own height; a button added
  // lower needs a taller window.
  ImGui::SetNextWindowSize(ImVec2(BUTTON_WIDTH, 510 + BUTTON_HEIGHT));
  ImGui::Begin("##test-gui-left", nullptr, PLAIN);
  // ButtonAt stands before the list test so that the button is drawn even without a list; swapping
  // them would hide it.
  if (ButtonAt(0, 0, "Add Time Tag") && list) list->AddDateTimeTag();
  if (ButtonAt(0, 40, "Add Notice Tag") && list) list->AddNoticeTag("This is notice text!");
  if (ButtonAt(0, 120, "Left Short Msg") && list) list->AddChatMessage("Hello", Side::MessageLeft);
  if (ButtonAt(0, 160, "Left Middle Msg") && list) list->AddChatMessage(MIDDLE_TEXT, Side::MessageLeft);
  if (ButtonAt(0, 200, "Left Long Msg") && list) list->AddChatMessage(LongText(), Side::MessageLeft);
  if (ButtonAt(0, 240, "Left Chinese Msg") && list) list->AddChatMessage(ChineseText(), Side::MessageLeft);
  if (ButtonAt(0, 280, "Left Photo Msg") && list) list->AddChatImage(leftPhotoSprite, Side::MessageLeft);
  if (ButtonAt(0, 350, "Right Short Msg") && list) list->AddChatMessage("Hello", Side::MessageRight);
  if (ButtonAt(0, 390, "Right Middle Msg") && list) list->AddChatMessage(MIDDLE_TEXT, Side::MessageRight);
  if (ButtonAt(0, 430, "Right Long Msg") && list) list->AddChatMessage(LongText(), Side::MessageRight);
  if (ButtonAt(0, 470, "Right Chinese Msg") && list) list->AddChatMessage(ChineseText(), Side::MessageRight);
  if (ButtonAt(0, 510, "Right Photo Msg") && list) list->AddChatImage(rightPhotoSprite, Side::MessageRight);
  ImGui::End();
  ImGui::SetNextWindowPos(ImVec2(screenWidth - 200, 0));
  ImGui::SetNextWindowSize(ImVec2(BUTTON_WIDTH, 40 + BUTTON_HEIGHT));
  ImGui::Begin("##test-gui-right", nullptr, PLAIN);
  if (ButtonAt(screenWidth - 200, 0, "Clear messages") && list) list->ClearChatItems();
  // Takes a snapshot: messages added later appear only after another click.
  if (ButtonAt(screenWidth - 200, 40, "Get all items") && list) text = ItemsText(*list);
  ImGui::End();
  if (!text.empty()) {
    ImGui::SetNextWindowPos(ImVec2(screenWidth - 500, 100));
    ImGui::SetNextWindowSize(ImVec2(500, 1000));
    // NoInputs lets clicks pass through this large window to whatever lies beneath.
    ImGui::Begin("##test-gui-text", nullptr, PLAIN | ImGuiWindowFlags_NoInputs);
    ImGui::PushTextWrapPos(500);
    // TextUnformatted prints the text literally, so a percent sign in a message is not read as a
    // format.
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::End();
  }
  ImGui::PopStyleVar();
}

#endif
