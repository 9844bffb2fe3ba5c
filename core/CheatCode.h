#pragma once
// The developer panel: a registry of entries (buttons, buttons with text inputs, buttons with a
// drop-down list, and the field editor of an object: one entry per editable public member of its
// member table), drawn with the developer GUI over the game. Hidden until opened by repeated taps
// in the enabled corners; the first opening in a run asks for the access code, which is checked
// on every pass and never stored, logged or shown. While open the game's UI takes no input.
// Press/Pick run an entry as a tap on it does. Main thread only.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace ZEV {

class CheatCode : public engine::Behaviour {
public:
  enum PositionActivate : int32_t { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };
  enum class ShowCheatCodeState { Hide = 0, ShowPasswordInput = 1, ShowCheatCode = 2 };

  struct InputParam {
    std::string label;
    std::string value;  // the initial value, then the typed text
  };
  struct DropdownParam {
    std::vector<std::string> options;
    int32_t value = 0;  // the picked position
    bool isShowOption = false;  // the option list is open
    // The option shown as picked; "" when the position is outside the list.
    std::string selected() const {
      return value >= 0 && static_cast<size_t>(value) < options.size() ? options[static_cast<size_t>(value)] : "";
    }
  };
  enum class EntryKind { Button, ButtonWithInput, ButtonWithDropdown, Field };
  struct CheatCodeParam {
    std::string buttonText;
    EntryKind kind = EntryKind::Button;
    std::function<void(CheatCodeParam&)> action;
    std::vector<InputParam> inputParams;
    std::shared_ptr<DropdownParam> dropdownParam;
  };
  using Callback = std::function<void(CheatCodeParam&)>;

  // Adds a button, replacing an entry with the same text.
  void AddCheatCodeButton(const std::string& buttonText, Callback onClick);
  void AddCheatCodeButtonWithInput(const std::string& buttonText, Callback onClick, std::vector<InputParam> inputParams);
  void AddCheatCodeButtonWithDropdown(const std::string& buttonText, Callback action, std::vector<std::string> options,
                                      int32_t defaultValue);
  // The first entry with that text, or null.
  CheatCodeParam* GetCheatCodeParam(const std::string& buttonText);

  // Adds "Toggle <className> Params", which shows or hides one entry per bool, integer, float or
  // text member of obj's member table, labelled "<className>/<member>: <value>". A bool entry
  // flips the member; the others set it from their one input. onChange runs after each change.
  // obj is shared so a replaced run state stays valid while the entries exist.
  template <typename T>
  void AddCheatCodeFromObject(const std::string& className, std::shared_ptr<T> obj, std::function<void()> onChange);

  // What the panel does when the developer taps an entry, or picks a drop-down option.
  bool Press(const std::string& buttonText);
  bool Pick(const std::string& buttonText, int32_t option);
  const std::vector<std::shared_ptr<CheatCodeParam>>& GetEntries() const { return m_Entries; }

  int32_t positionActivate = TopRight | BotLeft;
  float topOffset = 0;  // fraction of the height the panel moves down and the top band grows
  engine::Event<> onCheatCodeOpen, onCheatCodeClose, onCheatCodeStateChange;

  ShowCheatCodeState showCheatCodeState() const { return m_ShowCheatCodeState; }
  void SetCheatCodeState(ShowCheatCodeState state);
  // Lets the game's UI take input again (true) or not (false); nothing without a UI.
  static void ToggleEventSystem(bool toggle);
  // One released tap at window pixel (x, y), origin top-left, on a w x h screen.
  void OnTap(float x, float y, float w, float h);
  // Whether typed text opens the list: lower-cased and trimmed, then matched against the code.
  static bool IsAccessCode(const std::string& typed);
  // Whether this build can be opened at all (a developer build, or a code hash is set).
  static bool HasAccessCode();
  // Today's code in a developer build (six digits, from the UTC date); empty otherwise.
  static std::string TodayCode();
  // The entries the search text lets through, in display order.
  std::vector<std::shared_ptr<CheatCodeParam>> VisibleEntries() const;
  std::string m_InputSearchString;
  std::string m_PasswordInputEditString;

  void Update() override;

private:
  void Draw();
  void DrawPrompt(float w, float h, float top);
  void DrawList(float w, float h, float top);
  // An open option list, drawn after every row so that it lies over the rows below it.
  struct OpenList {
    std::shared_ptr<CheatCodeParam> entry;
    float x = 0, y = 0, width = 0;
    size_t row = 0;
  };
  void DrawRow(const std::shared_ptr<CheatCodeParam>& entry, size_t row, float w, float pitch, float button,
               std::vector<OpenList>& open);
  void DrawOptions(const OpenList& list, float button);

  ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
  int32_t m_TestIndex = 0;
  bool m_HaveInputPassword = false;

  void Put(std::shared_ptr<CheatCodeParam> entry);
  void RemoveWhere(const std::function<bool(const CheatCodeParam&)>& pred);
  static std::string FieldText(engine::JsonFieldKind kind, void* field);
  static bool SetFieldFromText(engine::JsonFieldKind kind, void* field, const std::string& text);

  std::vector<std::shared_ptr<CheatCodeParam>> m_Entries;
};

template <typename T>
void CheatCode::AddCheatCodeFromObject(const std::string& className, std::shared_ptr<T> obj,
                                       std::function<void()> onChange) {
  const std::string toggle = "Toggle " + className + " Params";
  const std::string prefix = className + "/";
  auto shown = std::make_shared<bool>(false);
  AddCheatCodeButton(toggle, [this, obj, onChange, shown, prefix, className](CheatCodeParam&) {
    *shown = !*shown;
    RemoveWhere([&](const CheatCodeParam& p) { return p.kind == EntryKind::Field && p.buttonText.rfind(prefix, 0) == 0; });
    if (!*shown) return;
    for (const auto& member : T::JsonTable().Members()) {
      if (!member.address || member.kind == engine::JsonFieldKind::Other) continue;
      auto entry = std::make_shared<CheatCodeParam>();
      entry->kind = EntryKind::Field;
      const auto kind = member.kind;
      auto address = member.address;
      const std::string name = member.name;
      auto label = [obj, kind, address, className, name] {
        return className + "/" + name + ": " + FieldText(kind, address(*obj));
      };
      entry->buttonText = label();
      if (kind != engine::JsonFieldKind::Bool) entry->inputParams.push_back(InputParam{name, FieldText(kind, address(*obj))});
      entry->action = [obj, kind, address, label, onChange](CheatCodeParam& self) {
        void* field = address(*obj);
        if (kind == engine::JsonFieldKind::Bool) {
          *static_cast<bool*>(field) = !*static_cast<bool*>(field);
        } else if (self.inputParams.empty() || !SetFieldFromText(kind, field, self.inputParams.front().value)) {
          return;
        }
        self.buttonText = label();
        if (onChange) onChange();
      };
      m_Entries.push_back(std::move(entry));
    }
  });
}

}  // namespace ZEV
