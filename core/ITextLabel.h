#pragma once
// A label whose text the game sets (a rich-text widget, or a test double).
#include <string>

namespace ZEV {

class ITextLabel {
public:
  virtual ~ITextLabel() = default;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace ZEV
