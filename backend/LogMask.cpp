#include "backend/LogMask.h"

#include <array>

#include "engine/io/Json.h"

namespace ZEV {

namespace {

constexpr std::array<const char*, 7> MASKED_KEYS = {"accessToken",      "x-access-token", "content",
                                                   "responseMessage",  "convertedMessage", "prevChatList",
                                                   "messages"};

void MaskNode(engine::JsonNode& node) {
  if (node.is_object()) {
    for (auto& [key, value] : node.items()) {
      if (LogMask::IsMaskedKey(key))
        value = LogMask::MASK;
      else
        MaskNode(value);
    }
  } else if (node.is_array()) {
    for (auto& item : node) MaskNode(item);
  }
}

size_t SkipSpace(const std::string& text, size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n')) ++at;
  return at;
}

// The end (one past the closing quote) of the string literal opening at `at`, or npos.
size_t StringEnd(const std::string& text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return i + 1;
  }
  return std::string::npos;
}

// For text that is not valid JSON: every "key": "text" of a masked key gets the mask as its text.
std::string MaskText(std::string text) {
  for (const char* key : MASKED_KEYS) {
    const std::string quoted = std::string("\"") + key + "\"";
    const std::string masked = quoted + ":\"" + LogMask::MASK + "\"";
    for (size_t at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + 1)) {
      size_t colon = SkipSpace(text, at + quoted.size());
      if (colon >= text.size() || text[colon] != ':') continue;
      size_t open = SkipSpace(text, colon + 1);
      if (open >= text.size() || text[open] != '"') continue;
      size_t end = StringEnd(text, open);
      if (end == std::string::npos) end = text.size();  // an unterminated text is masked to the end
      text.replace(at, end - at, masked);
    }
  }
  return text;
}

// The first bytes of text, at most max, ending on a whole UTF-8 character.
std::string Cut(const std::string& text, size_t max) {
  if (text.size() <= max) return text;
  size_t end = max;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

bool LogMask::IsMaskedKey(const std::string& key) {
  for (const char* k : MASKED_KEYS)
    if (key == k) return true;
  return false;
}

std::string LogMask::Body(const std::string& body, const std::string& token) {
  std::string out;
  if (auto node = engine::Json::Parse(body)) {
    MaskNode(*node);
    out = engine::Json::Dump(*node);
  } else {
    out = MaskText(body);
  }
  if (!token.empty())
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + MASK.size()))
      out.replace(at, token.size(), MASK);
  return Cut(out, MAX_LOGGED_BYTES);
}

}  // namespace ZEV
