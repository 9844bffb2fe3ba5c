/*
 * Keeps the panel's entries in one ordered list and finds, changes and runs them by label. The add
 * methods build an entry through AddCheatCode and Put, then fill in its action and inputs. Entries
 * are shared, so one taken off the list can wait in its class's hidden group or stay alive while
 * its own action runs. The field helpers at the end turn object members into text and back for the
 * field editor.
 */
#include "core/CheatCode.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/kernel/Log.h"

namespace ZEV {

// A label added again replaces the old entry, which moves to the end of the list.
void CheatCode::Put(std::shared_ptr<CheatCodeParam> entry) {
  RemoveWhere([&](const CheatCodeParam& p) { return p.buttonText == entry->buttonText; });
  m_CheatCodeParamList.push_back(std::move(entry));
}

void CheatCode::RemoveWhere(const std::function<bool(const CheatCodeParam&)>& pred) {
  // Remaining entries keep their order, and a removed one lives on if something else still holds
  // it.
  m_CheatCodeParamList.erase(std::remove_if(m_CheatCodeParamList.begin(), m_CheatCodeParamList.end(), [&](const auto& e) { return pred(*e); }),
                  m_CheatCodeParamList.end());
}

CheatCode::CheatCodeParam& CheatCode::AddCheatCode(CheatCodeType cheatCodeType, const std::string& buttonText) {
  auto entry = std::make_shared<CheatCodeParam>();
  entry->type = cheatCodeType;
  entry->buttonText = buttonText;
  // Taken before the pointer is moved away. The reference stays good when the list grows, because
  // the list holds pointers, but only until the entry is removed.
  CheatCodeParam& added = *entry;
  Put(std::move(entry));
  return added;
}

void CheatCode::AddCheatCodeButton(const std::string& buttonText, Callback onClick) {
  AddCheatCode(CheatCodeType::Button, buttonText).action = std::move(onClick);
}

void CheatCode::AddCheatCodeButtonWithInput(const std::string& buttonText, Callback onClick,
                                            std::vector<InputParam> inputParams) {
  CheatCodeParam& entry = AddCheatCode(CheatCodeType::ButtonWithInputText, buttonText);
  entry.action = std::move(onClick);
  entry.inputParams = std::move(inputParams);
}

void CheatCode::AddCheatCodeButtonWithDropdown(const std::string& buttonText, Callback action,
                                               std::vector<std::string> options, int32_t defaultValue) {
  CheatCodeParam& entry = AddCheatCode(CheatCodeType::ButtonWithDropdown, buttonText);
  entry.action = std::move(action);
  entry.dropdownParam = std::make_shared<DropdownParam>();
  entry.dropdownParam->options = std::move(options);
  entry.dropdownParam->value = defaultValue;
}

const std::string& CheatCode::DropdownParam::selected() const {
  static const std::string none;
  // The sign is tested before the cast, as -1 would otherwise become a huge index. The fallback is
  // static because a reference to it is returned.
  return value >= 0 && static_cast<size_t>(value) < options.size() ? options[static_cast<size_t>(value)] : none;
}

void CheatCode::RemoveCheatCodeButtonByName(const std::string& buttonText) {
  RemoveWhere([&](const CheatCodeParam& p) { return p.buttonText == buttonText; });
}

// A non-empty hidden group means the class is hidden now, so the group itself is the toggle's
// state. A class with no entries therefore returns false each time.
bool CheatCode::ToggleClassParam(const std::string& className) {
  auto& hidden = dictionaryCheatCodeFromObject[className];
  if (!hidden.empty()) {
    for (auto& e : hidden) m_CheatCodeParamList.push_back(std::move(e));
    hidden.clear();
    return true;
  }
  // The slash keeps other classes out: "Player/" matches "Player/level" but neither
  // "PlayerData/level" nor the button "Toggle Player Params".
  const std::string prefix = className + "/";
  for (const auto& e : m_CheatCodeParamList)
    if (e->buttonText.rfind(prefix, 0) == 0) hidden.push_back(e);
  // Runs after the copies above, which keep the entries alive once the list lets go of them.
  RemoveWhere([&](const CheatCodeParam& p) { return p.buttonText.rfind(prefix, 0) == 0; });
  return false;
}

bool CheatCode::IsSecretMember(const std::string& name) {
  static const char* const kSecrets[] = {"accessToken", "refreshToken", "password", "apiKey", "secret"};
  // The match is exact and case-sensitive, so a differently spelled member needs its own name in
  // the list.
  for (const char* secret : kSecrets)
    if (name == secret) return true;
  return false;
}

CheatCode::CheatCodeParam* CheatCode::GetCheatCodeParam(const std::string& buttonText) {
  for (auto& e : m_CheatCodeParamList)
    if (e->buttonText == buttonText) return e.get();
  return nullptr;
}

bool CheatCode::Press(const std::string& buttonText) {
  for (auto& e : m_CheatCodeParamList)
    if (e->buttonText == buttonText) {
      // The action may replace the entry list or its own action: run a copy on a kept entry.
      auto keep = e;
      auto action = keep->action;
      if (action) action(*keep);
      // Leave the loop at once: the action may have changed the list, which would invalidate the
      // iterators.
      return true;
    }
  return false;
}

bool CheatCode::Pick(const std::string& buttonText, int32_t option) {
  std::shared_ptr<CheatCodeParam> entry;
  for (auto& e : m_CheatCodeParamList)
    if (e->buttonText == buttonText) {
      entry = e;
      break;
    }
  if (!entry || !entry->dropdownParam) return false;
  // Stored before the action runs, so the action reads the new choice through selected(). The
  // position isn't checked here; one outside the list reads as "".
  entry->dropdownParam->value = option;
  auto action = entry->action;  // as in Press
  if (action) action(*entry);
  return true;
}

// The kind must match the real type behind the pointer, since the casts check nothing. Kind Other
// gives an empty text.
std::string CheatCode::FieldText(engine::JsonFieldKind kind, void* field) {
  using K = engine::JsonFieldKind;
  switch (kind) {
    case K::Bool:
      return *static_cast<bool*>(field) ? "True" : "False";
    case K::Int32:
      return std::to_string(*static_cast<int32_t*>(field));
    case K::Int64:
      return std::to_string(*static_cast<int64_t*>(field));
    case K::Float: {
      char buf[32];
      // Without a precision argument this writes the shortest text that reads back as the same
      // value, so 0.1f shows as "0.1".
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *static_cast<float*>(field));
      return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    case K::Double: {
      char buf[40];
      auto [end, ec] = std::to_chars(buf, buf + sizeof buf, *static_cast<double*>(field));
      return ec == std::errc() ? std::string(buf, end) : std::string();
    }
    case K::String:
      return *static_cast<std::string*>(field);
    case K::Other:
      break;
  }
  return {};
}

bool CheatCode::SetFieldFromText(engine::JsonFieldKind kind, void* field, const std::string& text) {
  using K = engine::JsonFieldKind;
  bool ok = false;
  switch (kind) {
    // The whole text must parse and fit: "12x" and "1.5" fail for an integer, and "3000000000"
    // fails for Int32 but is accepted for Int64. A failure leaves the field as it was.
    case K::Int32: ok = ParseNumber(text, *static_cast<int32_t*>(field)); break;
    case K::Int64: ok = ParseNumber(text, *static_cast<int64_t*>(field)); break;
    case K::Float: ok = ParseNumber(text, *static_cast<float*>(field)); break;
    case K::Double: ok = ParseNumber(text, *static_cast<double*>(field)); break;
    case K::String:
      *static_cast<std::string*>(field) = text;
      ok = true;
      break;
    // Bool lands here and is refused; its entries flip the member directly instead of reading
    // text.
    default: break;
  }
  if (!ok) engine::Log::Warning("not a value of the field's type; nothing changed");
  return ok;
}

}  // namespace ZEV
