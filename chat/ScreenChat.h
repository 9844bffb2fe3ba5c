#pragma once
// The chat screen. Reply texts from the backend mix display lines with reply-option lines
// ("-SA: Tell me more"); the conversions below are plain functions so storage and the screen
// derive the same display text from one stored reply.
#include <string>
#include <string_view>

#include "core/ScreenUI.h"

namespace ZEV {

class ScreenChat : public ScreenUI {
public:
  // The display text of a raw reply: option lines dropped (a first line that looks like one is
  // kept), white space trimmed at both ends. An empty text gives an empty text.
  static std::string ConvertContent(std::string_view rawContent);
};

}  // namespace ZEV
