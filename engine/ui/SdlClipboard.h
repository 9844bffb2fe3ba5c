#pragma once
// The desktop clipboard through SDL. It needs SDL's video subsystem; without it the text stays
// in memory, so a headless run still round-trips.
#include "engine/ui/Clipboard.h"

namespace engine::ui {

class SdlClipboard : public Clipboard {
public:
  std::string GetText() override;
  void SetText(std::string_view text) override;

private:
  std::string m_Fallback;
};

}  // namespace engine::ui
