#pragma once
// The on-screen keyboard's height in pixels. The desktop has no on-screen keyboard, so every
// height is 0; tests simulate one with SimulateKeyboard to drive layouts that make room for it.
// One listener hears every change of the height (a phone's native keyboard listener would call
// it); the chat screen is that listener while it exists.
#include <functional>
#include <utility>

namespace ZEV {

class KeyboardHelper {
public:
  static int GetHeight() { return GetHeightCustom(); }
  // The height the keyboard helper reports (0 on the desktop).
  static int GetHeightCustom() { return s_KeyboardHeight; }
  // Starts following keyboard changes; the desktop has none to follow.
  static void StartListenKeyboardEvent() { s_IsListening = true; }
  // Pixels covered by the keyboard, plus the text-input dialog's height when includeInput.
  static int GetHeight(bool includeInput) {
    return s_KeyboardHeight + (includeInput ? s_InputDialogHeight : 0);
  }
  static bool IsListening() { return s_IsListening; }

  // Called with the new height (pixels, 0 when down) each time it changes; replaces the previous
  // listener, an empty one removes it.
  using HeightListener = std::function<void(int keyboardHeight)>;
  static void SetHeightListener(HeightListener listener) { s_Listener = std::move(listener); }

  // Test hook: pretend a keyboard of keyboardHeight pixels (0 hides it), with an input dialog.
  // The listener hears the new height when it changed.
  static void SimulateKeyboard(int keyboardHeight, int inputDialogHeight = 0) {
    const int before = s_KeyboardHeight;
    s_KeyboardHeight = keyboardHeight > 0 ? keyboardHeight : 0;
    s_InputDialogHeight = s_KeyboardHeight > 0 && inputDialogHeight > 0 ? inputDialogHeight : 0;
    if (s_KeyboardHeight != before && s_Listener) {
      HeightListener listener = s_Listener;  // the listener may replace itself
      listener(s_KeyboardHeight);
    }
  }

private:
  static inline HeightListener s_Listener;
  static inline int s_KeyboardHeight = 0;
  static inline int s_InputDialogHeight = 0;
  static inline bool s_IsListening = false;
};

}  // namespace ZEV
