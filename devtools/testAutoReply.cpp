/*
 * Holds one pending message in delayText, which the listener fills and Update counts down and
 * echoes; an empty string means nothing is waiting.
 */
#include "devtools/testAutoReply.h"

#ifdef SORREL_DEV_TOOLS

#include "engine/kernel/Time.h"

void testAutoReply::Start() {
  engine::Weak<testAutoReply> self(this);
  m_Listener.Listen(ui.Get(), [self](const std::string& text, ChatUI::enumChatMessageType type) {
    if (testAutoReply* me = self.Get()) me->Ui_OnChatMessage(text, type);
  });
}

void testAutoReply::Ui_OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType) {
  if (messageType != ChatUI::enumChatMessageType::MessageRight) return;
  // Restarting from zero makes a burst of messages yield one echo, of the last.
  tick = 0;
  delayText = text;
}

void testAutoReply::Update() {
  if (delayText.empty()) return;
  tick += engine::Time::deltaTime();
  if (tick < DELAY) return;
  if (ChatUI* list = ui.Get()) list->AddChatMessage(delayText, ChatUI::enumChatMessageType::MessageLeft);
  tick = 0;
  delayText.clear();
}

#endif
