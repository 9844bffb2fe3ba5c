#pragma once
// A test component for a message list: every message the player types is answered with the reply
// of a chat-completions service, so the list can be tried without the companion backend. The
// address is the side service "chatCompletions" (sorrel-server's own /v1/chat/completions while
// the backend is on this machine); plain http is refused except on loopback. The key comes only
// from the environment (SORREL_CHAT_COMPLETIONS_KEY), never from a scene, a file or a log line;
// where a request is described its Authorization header is masked. Every request times out after
// TimeOut::CHAT seconds; replies show in the order their answers arrive; a failed or empty answer
// shows nothing. Main thread only; developer builds only.
#include <functional>
#include <string>
#include <vector>

#include "chat/ChatUI.h"
#include "devtools/ChatMessageListener.h"
#include "engine/async/Promise.h"
#include "engine/io/JsonTable.h"
#include "engine/kernel/Behaviour.h"
#include "engine/kernel/Object.h"
#include "engine/kernel/Routine.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

class OpenAIReply : public engine::Behaviour {
public:
  struct OpenAISendMessage {
    std::string role = "user";
    std::string content;
    static const engine::JsonTable<OpenAISendMessage>& JsonTable();
  };
  struct OpenAISendParameter {
    std::string model = "gpt-3.5-turbo";
    std::vector<OpenAISendMessage> messages;
    static const engine::JsonTable<OpenAISendParameter>& JsonTable();
  };
  struct OpenAIChoice {
    std::string role;
    std::string content;
    static const engine::JsonTable<OpenAIChoice>& JsonTable();
  };
  struct OpenAIMessage {
    OpenAIChoice message;
    static const engine::JsonTable<OpenAIMessage>& JsonTable();
  };
  struct OpenAIResponse {
    std::string id;
    std::vector<OpenAIMessage> choices;
    std::string finish_reason;
    static const engine::JsonTable<OpenAIResponse>& JsonTable();
  };
  using Requester = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;

  static constexpr const char* KEY_ENVIRONMENT = "SORREL_CHAT_COMPLETIONS_KEY";
  static constexpr const char* NO_KEY_MESSAGE = "Please set the OpenAI key before using the function!";

  std::string m_ApiUrl;  // empty: the "chatCompletions" side service, taken at wake-up
  std::string OpenAI_Model = "gpt-3.5-turbo";
  engine::Weak<ChatUI> ui;
  Requester requester;  // null: the HTTP client

  // Takes the key from the environment and the address when none was given.
  void Awake() override;
  // Answers the player's messages of ui from now on.
  void Start() override;

  // Asks the service for a reply to text; nothing for "".
  void SendData(const std::string& text);
  bool HasKey() const { return !m_Key.empty(); }

  // https, or http to a loopback host.
  static bool IsAllowedAddress(const std::string& url);
  // The request as a log line: method, address and headers, the Authorization value masked.
  static std::string Describe(const engine::HttpRequest& request);
  // The reply an answer carries, trimmed; "" when it carries none (not 200, not JSON, no choices,
  // a null or blank content), with the reason logged.
  static std::string ReplyText(const engine::HttpResponse& response);

private:
  void Ui_OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType);
  engine::Routine GetPostData(std::string postWord);
  void CallBack(const std::string& reply);

  std::string m_Key;
  ChatMessageListener m_Listener;
};
