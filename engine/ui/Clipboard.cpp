/*
 * Keeps the current clipboard in a function-local static, created in memory on first use, and
 * implements the SDL-backed one, which reads back its own copy of the text while SDL video is not
 * initialised.
 */
#include "engine/ui/Clipboard.h"

#include <SDL.h>

#include "engine/kernel/Log.h"
#include "engine/ui/MemoryClipboard.h"
#include "engine/ui/SdlClipboard.h"

namespace engine::ui {
namespace {
std::unique_ptr<Clipboard>& Slot() {
  static std::unique_ptr<Clipboard> s_Clipboard = std::make_unique<MemoryClipboard>();
  return s_Clipboard;
}
}  // namespace

Clipboard& Clipboard::Current() { return *Slot(); }

void Clipboard::SetCurrent(std::unique_ptr<Clipboard> clipboard) {
  Slot() = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}

std::string SdlClipboard::GetText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return m_Fallback;
  char* text = SDL_GetClipboardText();
  // Building a std::string from a null pointer is undefined, so null becomes empty text.
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

void SdlClipboard::SetText(std::string_view text) {
  m_Fallback = std::string(text);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (SDL_SetClipboardText(m_Fallback.c_str()) != 0) Log::Warning(std::string("clipboard: ") + SDL_GetError());
}

}  // namespace engine::ui
