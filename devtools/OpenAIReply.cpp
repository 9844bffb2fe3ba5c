/*
 * Turns a message from the player's side of a chat list into one HTTP POST and shows the reply on
 * the other side. Awake fills the key and address that the later steps read, and Start hooks the
 * list. Control then runs through Ui_OnChatMessage, SendData, the GetPostData coroutine, ReplyText
 * and CallBack, where an empty string means there is nothing to show. No conversation is kept: a
 * request carries just the one message that caused it.
 */
#include "devtools/OpenAIReply.h"

#ifdef SORREL_DEV_TOOLS

#include <cctype>
#include <cstdlib>

#include "backend/API.h"
#include "core/StringHelper.h"
#include "core/TimeOut.h"
#include "engine/io/Json.h"
#include "engine/kernel/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"

namespace {

using ZEV::StringHelper;

// HTTP header names ignore case, so the comparison does too. The unsigned char casts matter
// because tolower is undefined for negative char values.
bool SameName(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Both strings must end together, otherwise a mere prefix such as "Author" would match
  // "Authorization".
  return i == a.size() && !b[i];
}

}  // namespace

const engine::JsonTable<OpenAIReply::OpenAISendMessage>& OpenAIReply::OpenAISendMessage::JsonTable() {
  // Built on the first call and shared by later ones, so the returned reference stays valid. The
  // quoted names are the JSON keys and must match the service's spelling.
  static const auto table = engine::JsonTable<OpenAISendMessage>()
                                .Field("role", &OpenAISendMessage::role)
                                .Field("content", &OpenAISendMessage::content);
  return table;
}

const engine::JsonTable<OpenAIReply::OpenAISendParameter>& OpenAIReply::OpenAISendParameter::JsonTable() {
  static const auto table = engine::JsonTable<OpenAISendParameter>()
                                .Field("model", &OpenAISendParameter::model)
                                .Field("messages", &OpenAISendParameter::messages);
  return table;
}

const engine::JsonTable<OpenAIReply::OpenAIChoice>& OpenAIReply::OpenAIChoice::JsonTable() {
  static const auto table =
      engine::JsonTable<OpenAIChoice>().Field("role", &OpenAIChoice::role).Field("content", &OpenAIChoice::content);
  return table;
}

const engine::JsonTable<OpenAIReply::OpenAIMessage>& OpenAIReply::OpenAIMessage::JsonTable() {
  static const auto table = engine::JsonTable<OpenAIMessage>().Field("message", &OpenAIMessage::message);
  return table;
}

const engine::JsonTable<OpenAIReply::OpenAIResponse>& OpenAIReply::OpenAIResponse::JsonTable() {
  static const auto table = engine::JsonTable<OpenAIResponse>()
                                .Field("id", &OpenAIResponse::id)
                                .Field("choices", &OpenAIResponse::choices)
                                .Field("finish_reason", &OpenAIResponse::finish_reason);
  return table;
}

void OpenAIReply::Awake() {
  // getenv gives null for an unset variable, and building a string from null is undefined. The key
  // then stays empty and HasKey reports false.
  const char* key = std::getenv(KEY_ENVIRONMENT);
  m_Key = key ? StringHelper::Trim(key) : std::string();
  if (m_ApiUrl.empty()) m_ApiUrl = ZEV::API::CHAT_COMPLETIONS();
}

void OpenAIReply::Start() {
  // The listener holds a weak handle, so a message arriving after this component is gone is
  // dropped.
  engine::Weak<OpenAIReply> self(this);
  m_Listener.Listen(ui.Get(), [self](const std::string& text, ChatUI::enumChatMessageType type) {
    if (OpenAIReply* me = self.Get()) me->Ui_OnChatMessage(text, type);
  });
}

void OpenAIReply::Ui_OnChatMessage(const std::string& text, ChatUI::enumChatMessageType messageType) {
  // Replies are added as MessageLeft, so passing only MessageRight also keeps the component from
  // answering itself.
  if (messageType != ChatUI::enumChatMessageType::MessageRight) return;
  if (!HasKey()) {
    if (ChatUI* list = ui.Get()) list->AddChatMessage(NO_KEY_MESSAGE, ChatUI::enumChatMessageType::MessageLeft);
    return;
  }
  SendData(text);
}

bool OpenAIReply::IsAllowedAddress(const std::string& url) {
  auto parsed = engine::Url::Parse(url);
  if (!parsed) return false;
  return parsed->scheme == "https" || (parsed->scheme == "http" && engine::Url::IsLoopbackHost(parsed->host));
}

void OpenAIReply::SendData(const std::string& text) {
  if (text.empty()) return;
  // Checked on every send because m_ApiUrl is public and can change after Awake. It comes before
  // the coroutine, so no request holding the key is built for a refused address.
  if (!IsAllowedAddress(m_ApiUrl)) {
    engine::Log::Error("chat completions: the address is not https (plain http only to this machine); nothing sent");
    return;
  }
  StartRoutine(GetPostData(text));
}

std::string OpenAIReply::Describe(const engine::HttpRequest& request) {
  std::string line = std::string(request.method == engine::HttpMethod::Post ? "POST " : "GET ") + request.url;
  for (const auto& [name, value] : request.headers) {
    line += ", " + name + ": ";
    if (SameName(name, "Authorization")) {
      // Keeps the scheme word and hides the rest: "Bearer abc" becomes "Bearer ****". A value
      // without a space is hidden whole.
      const size_t space = value.find(' ');
      line += (space == std::string::npos ? std::string() : value.substr(0, space + 1)) + "****";
    } else {
      line += value;
    }
  }
  return line;
}

std::string OpenAIReply::ReplyText(const engine::HttpResponse& response) {
  // A transport failure adds its transport name to the logged status; any other status than 200
  // logs the number alone.
  if (!response.Completed() || response.status != 200) {
    engine::Log::Error("Error:" + std::to_string(response.status) +
                       (response.Completed() ? "" : std::string(" (") + engine::HttpTransportName(response.transport) + ")"));
    return "";
  }
  auto decoded = engine::Json::FromJson<OpenAIResponse>(response.body, "chat completion");
  if (!decoded.Ok()) {
    engine::Log::Error("chat completions: the answer is not JSON (" + decoded.error + ")");
    return "";
  }
  // front() on an empty vector is undefined, so this test must come first. Further choices are
  // ignored.
  if (decoded.value->choices.empty()) return "";
  return StringHelper::Trim(decoded.value->choices.front().message.content);
}

// postWord is taken by value so the coroutine frame owns the text, whatever happens to the
// caller's string.
engine::Routine OpenAIReply::GetPostData(std::string postWord) {
  OpenAISendParameter parameter;
  // An empty OpenAI_Model leaves the default model of OpenAISendParameter in place.
  if (!OpenAI_Model.empty()) parameter.model = OpenAI_Model;
  parameter.messages.push_back(OpenAISendMessage{"user", std::move(postWord)});
  engine::HttpRequest request = engine::HttpRequest::Post(m_ApiUrl, engine::Json::ToJson(parameter));
  request.SetHeader("Content-Type", "application/json");
  request.SetHeader("Authorization", "Bearer " + m_Key);
  request.SetTimeout(ZEV::TimeOut::CHAT);
  // Logged before the request is moved into the requester; afterwards its contents can't be relied
  // on.
  engine::Log::Info("chat completions: " + Describe(request));
  auto answer = (requester ? requester : Requester(engine::HttpClient::SendOnCurrent))(std::move(request));
  auto outcome = co_await answer;
  if (!outcome.HasValue()) co_return;
  CallBack(ReplyText(*outcome.value));
}

void OpenAIReply::CallBack(const std::string& reply) {
  if (reply.empty()) return;
  // ui is looked up again here because the list may have been destroyed while the answer was
  // awaited.
  if (ChatUI* list = ui.Get()) list->AddChatMessage(reply, ChatUI::enumChatMessageType::MessageLeft);
}

#endif
