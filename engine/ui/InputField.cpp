/*
 * Edits a UTF-8 string at a caret and mirrors it into a Text label. Typed text, pastes and SetText
 * all pass through Insert, which filters and limits them; edits that alter the text then go
 * through Changed to refresh the label and notify listeners. The caret is a byte offset, so key
 * handling steps over continuation bytes to stay between characters. Focus follows the UI system's
 * selection when one exists, otherwise OnSelect and OnDeselect are called directly.
 */
#include "engine/ui/InputField.h"

#include "engine/io/Utf8.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void InputField::SetTextWithoutNotify(std::string text) {
  // Cleared before Insert so the character limit counts from zero and the new text passes the same
  // filter as typing.
  m_Text.clear();
  m_Caret = 0;
  Insert(text);
  m_Caret = m_Text.size();
  UpdateLabel();
}

void InputField::SetText(std::string text) {
  std::string before = m_Text;
  SetTextWithoutNotify(std::move(text));
  // Compares the filtered result, so text that ends up unchanged raises no event.
  if (before != m_Text) onValueChanged.Invoke(m_Text);
}

void InputField::SetTextComponent(Text* text) {
  m_TextComponent = text;
  // Rich text is off so that markup typed by the user is not interpreted as formatting.
  if (text) text->SetSupportRichText(false);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  m_Placeholder = placeholder;
  UpdateLabel();
}

void InputField::ActivateInputField() {
  if (UiSystem* ui = UiSystem::Current())
    ui->Events().SetSelectedNode(GetNode());
  else
    OnSelect();
}

void InputField::DeactivateInputField() {
  UiSystem* ui = UiSystem::Current();
  if (ui && ui->Events().SelectedNode() == GetNode())
    ui->Events().SetSelectedNode(nullptr);
  else if (m_Focused)
    OnDeselect();
}

void InputField::OnPointerClick(PointerEventData&) {
  if (IsInteractable() && !m_Focused) ActivateInputField();
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  // The focus test keeps a repeated selection from moving the caret or raising onSelect twice.
  if (!IsInteractable() || m_Focused) return;
  m_Focused = true;
  m_Caret = m_Text.size();
  m_BlinkTime = 0;
  UpdateLabel();
  onSelect.Invoke(m_Text);
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  if (!m_Focused) return;
  // Cleared before the listeners run, so a nested OnDeselect returns early and does not raise the
  // end events again.
  m_Focused = false;
  UpdateLabel();
  onEndEdit.Invoke(m_Text);
  onDeselect.Invoke(m_Text);
}

void InputField::Insert(std::string_view utf8) {
  // The limit counts code points, not bytes, so an accented letter stored in two bytes uses up
  // one.
  size_t count = Utf8::CountCodePoints(m_Text);
  std::string accepted;
  for (size_t i = 0; i < utf8.size();) {
    size_t len = Utf8::SequenceLength(static_cast<unsigned char>(utf8[i]));
    if (len == 0 || i + len > utf8.size()) {  // broken UTF-8: drop the byte
      ++i;
      continue;
    }
    char c = utf8[i];
    bool newline = c == '\n' || c == '\r';
    bool control = len == 1 && static_cast<unsigned char>(c) < 0x20 && !newline && c != '\t';
    bool dropNewline = newline && lineType != LineType::MultiLineNewline;
    // A carriage return is dropped for every line type, so a pasted CR LF pair becomes one newline
    // in a multi-line field and nothing elsewhere.
    if (!control && !dropNewline && c != '\r') {
      // With a limit of 10 and 8 characters present, a paste of 5 keeps its first 2. A limit of 0
      // or less means none.
      if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
      accepted.append(utf8.substr(i, len));
      ++count;
    }
    i += len;
  }
  // std::string::insert throws when the position lies past the end.
  if (m_Caret > m_Text.size()) m_Caret = m_Text.size();
  m_Text.insert(m_Caret, accepted);
  m_Caret += accepted.size();
}

void InputField::Changed() {
  // Restarts the blink in its visible phase so the caret shows right after an edit.
  m_BlinkTime = 0;
  UpdateLabel();
  onValueChanged.Invoke(m_Text);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!m_Focused || !IsInteractable()) return;
  std::string before = m_Text;
  Insert(utf8);
  if (m_Text != before) Changed();
}

bool InputField::OnKey(Key key) {
  if (!m_Focused) return false;
  switch (key) {
    case Key::Backspace:
      if (m_Caret > 0) {
        // Walks back to the lead byte: with "aé" and the caret at 3, byte 2 is a continuation, so
        // start becomes 1 and both bytes go.
        size_t start = m_Caret - 1;
        while (start > 0 && Utf8::IsContinuation(m_Text[start])) --start;
        m_Text.erase(start, m_Caret - start);
        m_Caret = start;
        Changed();
      }
      return true;
    case Key::Delete:
      if (m_Caret < m_Text.size()) {
        size_t end = m_Caret + 1;
        while (end < m_Text.size() && Utf8::IsContinuation(m_Text[end])) ++end;
        m_Text.erase(m_Caret, end - m_Caret);
        Changed();
      }
      return true;
    case Key::Left:
      // The decrement happens inside the test, so the loop ends with the caret on a lead byte or
      // at 0.
      while (m_Caret > 0 && Utf8::IsContinuation(m_Text[--m_Caret])) {
      }
      UpdateLabel();
      return true;
    case Key::Right:
      if (m_Caret < m_Text.size()) ++m_Caret;
      while (m_Caret < m_Text.size() && Utf8::IsContinuation(m_Text[m_Caret])) ++m_Caret;
      UpdateLabel();
      return true;
    case Key::Home:
      m_Caret = 0;
      UpdateLabel();
      return true;
    case Key::End:
      m_Caret = m_Text.size();
      UpdateLabel();
      return true;
    case Key::Paste: {
      if (!IsInteractable()) return true;
      std::string before = m_Text;
      Insert(Clipboard::Current().GetText());
      if (m_Text != before) Changed();
      return true;
    }
    // There is no selection range, so the whole text is copied.
    case Key::Copy: Clipboard::Current().SetText(m_Text); return true;
    case Key::Enter:
      if (lineType == LineType::MultiLineNewline) {
        // Goes through OnTextInput so the newline obeys the character limit and raises the change
        // event.
        OnTextInput("\n");
        return true;
      }
      // Listeners get onSubmit while the field still has focus, ahead of the onEndEdit that
      // leaving it raises.
      onSubmit.Invoke(m_Text);
      DeactivateInputField();
      return true;
    // Returns false after leaving the field, so the key is reported as not consumed.
    case Key::Escape: DeactivateInputField(); return false;
    case Key::Space: return true;  // typed as text; a focused field keeps the key from others
    default: return false;
  }
}

void InputField::Update() {
  if (!m_Focused) return;
  // Unscaled time keeps the caret blinking while the game's time scale is 0.
  m_BlinkTime += Time::unscaledDeltaTime();
  UpdateLabel();
}

void InputField::UpdateLabel() {
  if (Text* text = m_TextComponent.Get()) {
    text->SetText(m_Text);
    // At a rate of 1 the product grows by 2 per second, so the caret is on for half a second and
    // off for the next; a rate of 0 or less keeps it steady.
    bool caretOn = m_Focused && (caretBlinkRate <= 0 ||
                                 static_cast<int>(m_BlinkTime * caretBlinkRate * 2.0f) % 2 == 0);
    text->SetCaret(caretOn ? static_cast<int>(m_Caret) : -1);
  }
  // The placeholder depends only on the text being empty, so it stays visible in a focused field
  // until something is typed.
  if (Graphic* placeholder = m_Placeholder.Get()) placeholder->SetEnabled(m_Text.empty());
}

}  // namespace engine::ui
