#pragma once
// A developer test component for a message list: 1.2 seconds (scaled time) after the player's
// last message it echoes that message on the companion's side; a newer message restarts the wait
// and replaces the text. Developer builds only; main thread.
#include <string>

#include "chat/ChatUI.h"
#include "devtools/ChatMessageListener.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"

class testAutoReply : public engine::Behaviour {
public:
  static constexpr float DELAY = 1.2f;

  engine::Weak<ChatUI> ui;
  float tick = 0;
  std::string delayText;

  void Start() override;
  void Update() override;

private:
  void Ui_OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType);
  ChatMessageListener m_Listener;
};
