#pragma once
// The developer panel's entry registry: buttons, buttons with text inputs, buttons with a
// drop-down list, and the field editor of an object (one entry per editable public member of its
// member table). The panel itself draws GetEntries() and calls Press/Pick; tests do the same.
// Main thread only.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Behaviour.h"

namespace ZEV {

class CheatCode : public engine::Behaviour {
public:
  struct InputParam {
    std::string label;
    std::string value;  // the initial value, then the typed text
  };
  struct DropdownParam {
    std::vector<std::string> options;
    int32_t value = 0;  // the picked position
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

private:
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
