#pragma once
// The system clipboard behind an interface. The current clipboard starts as an in-memory one
// (headless runs and tests); the windowed app installs the SDL-backed one.
#include <memory>
#include <string>
#include <string_view>

namespace engine::ui {

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() = 0;
  virtual void SetText(std::string_view text) = 0;

  static Clipboard& Current();
  // Null restores an in-memory clipboard.
  static void SetCurrent(std::unique_ptr<Clipboard> clipboard);
};

}  // namespace engine::ui
