#pragma once
// A one- or multi-line text entry. Pressing it selects it (keyboard focus); typed text is
// inserted at the caret up to characterLimit code points (0: no limit). Backspace and Delete
// remove a code point, Left/Right/Home/End move the caret, Paste inserts the clipboard's text.
// Enter submits (onSubmit, then the field lets go of focus: onEndEdit, onDeselect), except in
// MultiLineNewline where it inserts a line break. Escape lets go of focus and passes the key on.
//
// The field shows its text in textComponent (rich text off, so typed "<b>" stays literal) and
// the placeholder while empty. The caret blinks in real time while focused.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
public:
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& GetText() const { return m_Text; }
  // Sets the text (cut to the limit), moves the caret to its end and raises onValueChanged.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  Text* TextComponent() const { return m_TextComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return m_Placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  bool IsFocused() const { return m_Focused; }
  size_t CaretPosition() const { return m_Caret; }  // byte offset, on a code point boundary
  void ActivateInputField();    // takes keyboard focus
  void DeactivateInputField();  // lets go of it

  void OnPointerClick(PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8) override;
  bool OnKey(Key key) override;
  void Update() override;
  void Start() override { UpdateLabel(); }

  int characterLimit = 0;
  LineType lineType = LineType::SingleLine;
  float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it on

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;
  Event<const std::string&> onSelect;
  Event<const std::string&> onDeselect;

private:
  void Insert(std::string_view utf8);
  void Changed();
  void UpdateLabel();

  std::string m_Text;
  Weak<Text> m_TextComponent;
  Weak<Graphic> m_Placeholder;
  size_t m_Caret = 0;
  bool m_Focused = false;
  float m_BlinkTime = 0;
};

}  // namespace engine::ui
