/*
 * Keeps the clipboard text in a string of its own, so each SetText replaces the last.
 */
#pragma once
#include "engine/ui/Clipboard.h"

namespace engine::ui {

class MemoryClipboard : public Clipboard {
public:
  std::string GetText() override { return m_Text; }
  void SetText(std::string_view text) override { m_Text = std::string(text); }

private:
  std::string m_Text;
};

}  // namespace engine::ui
