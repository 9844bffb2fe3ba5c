#include "chat/ScreenChat.h"

#include <vector>

namespace ZEV {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A line is an option line when it is not blank and its very first character is a dash.
bool IsOptionLine(std::string_view line) { return !Trim(line).empty() && line.front() == '-'; }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string ScreenChat::ConvertContent(std::string_view rawContent) {
  const std::vector<std::string_view> lines = SplitLines(rawContent);
  std::string out;
  // A reply that opens with what looks like an option keeps that line as text. Only a first line
  // that was dropped comes back: one indented before its dash was kept already.
  if (IsOptionLine(lines.front())) {
    out += Trim(lines.front());
    out += '\n';
  }
  for (std::string_view line : lines) {
    if (IsOptionLine(line)) continue;
    out += line;
    out += '\n';
  }
  return std::string(Trim(out));
}

int ScreenChat::CountDelayChatResponse(int64_t botId) const {
  int count = 0;
  for (const ChatResponse& response : listDelayChatResponse)
    if (response.data && response.data->botId == botId) ++count;
  return count;
}

}  // namespace ZEV
