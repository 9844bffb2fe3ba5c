#pragma once
// The on-screen keyboard's height in pixels. The desktop has no on-screen keyboard, so every
// height is 0; tests simulate one with SimulateKeyboard to drive layouts that make room for it.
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

  // Test hook: pretend a keyboard of keyboardHeight pixels (0 hides it), with an input dialog.
  static void SimulateKeyboard(int keyboardHeight, int inputDialogHeight = 0) {
    s_KeyboardHeight = keyboardHeight > 0 ? keyboardHeight : 0;
    s_InputDialogHeight = s_KeyboardHeight > 0 && inputDialogHeight > 0 ? inputDialogHeight : 0;
  }

private:
  static inline int s_KeyboardHeight = 0;
  static inline int s_InputDialogHeight = 0;
  static inline bool s_IsListening = false;
};

}  // namespace ZEV
