#include "devtools/testAutoReply.h"

#ifdef SORREL_DEV_TOOLS

#include "engine/kernel/Time.h"

void testAutoReply::Start() {
  ChatUI* list = ui.Get();
  if (!list) return;
  engine::Weak<testAutoReply> self(this);
  m_Subscription = list->OnChatMessage.Add([self](const std::string& text, ChatUI::enumChatMessageType type) {
    if (testAutoReply* reply = self.Get()) reply->Ui_OnChatMessage(text, type);
  });
  m_SubscribedTo = list;
}

void testAutoReply::OnDestroy() {
  if (ChatUI* list = m_SubscribedTo.Get()) list->OnChatMessage.Remove(m_Subscription);
}

void testAutoReply::Ui_OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType) {
  if (messageType != ChatUI::enumChatMessageType::MessageRight) return;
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
