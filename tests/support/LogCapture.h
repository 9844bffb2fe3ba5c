#pragma once
// Every log line while it lives, for tests that check what was (or was not) written.
#include <string>
#include <vector>

#include "engine/kernel/Log.h"

namespace sorrel_test {

class LogCapture {
public:
  LogCapture() {
    m_Id = engine::Log::Subscribe([this](const std::string& m, const std::string&, engine::LogType) { lines.push_back(m); });
  }
  ~LogCapture() { engine::Log::Unsubscribe(m_Id); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Contains(const std::string& text) const { return Count(text) > 0; }
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) ++n;
    return n;
  }
  std::vector<std::string> lines;

private:
  int m_Id;
};

}  // namespace sorrel_test
