#pragma once
// Hears the messages the player types into a message list (ChatUI::OnChatMessage) until it is
// destroyed or stopped; a list destroyed first simply leaves it with nothing to remove. Main
// thread only.
#include <functional>
#include <string>

#include "chat/ChatUI.h"
#include "engine/kernel/Object.h"

class ChatMessageListener {
public:
  using Handler = std::function<void(const std::string&, ChatUI::enumChatMessageType)>;

  ChatMessageListener() = default;
  ~ChatMessageListener() { Stop(); }
  ChatMessageListener(const ChatMessageListener&) = delete;
  ChatMessageListener& operator=(const ChatMessageListener&) = delete;

  // Listens to list (nothing for none) instead of any list before.
  void Listen(ChatUI* list, Handler handler) {
    Stop();
    if (!list) return;
    m_Id = list->OnChatMessage.Add(std::move(handler));
    m_List = list;
  }
  void Stop() {
    if (ChatUI* list = m_List.Get()) list->OnChatMessage.Remove(m_Id);
    m_List.Reset();
  }

private:
  engine::Weak<ChatUI> m_List;
  int m_Id = 0;
};
