#pragma once
// The developer panel: a registry of entries (buttons, buttons with text inputs, buttons with a
// drop-down list, and the field editor of an object: one entry per editable public member of its
// member table), drawn with the developer GUI over the game. Hidden until opened by repeated taps
// in the enabled corners; the first opening in a run asks for the access code, which is checked
// on every pass and never stored, logged or shown. While open the game's UI takes no input.
// Press/Pick run an entry as a tap on it does. Main thread only.
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/Json.h"
#include "engine/kernel/Behaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiEvent.h"

namespace ZEV {

class IDataService;

class CheatCode : public engine::Behaviour {
public:
  enum PositionActivate : int32_t { TopLeft = 1, TopRight = 2, BotLeft = 4, BotRight = 8 };
  enum class ShowCheatCodeState { Hide = 0, ShowPasswordInput = 1, ShowCheatCode = 2 };
  enum class CheatCodeType { Button = 0, ButtonWithInputText = 1, ButtonWithDropdown = 2 };
  enum class CheatCodeExceptionType { Exception = 0, OutOfRange = 1, Null = 2 };

  struct InputParam {
    std::string label;
    std::string value;  // the initial value, then the typed text
  };
  struct DropdownParam {
    int32_t value = 0;  // the picked position
    std::vector<std::string> options;
    bool isShowOption = false;  // the option list is open
    engine::Vec2 scrollViewVector;  // the open list's scroll position, as last drawn
    engine::Rect dropdownRect;  // the drop-down button as last drawn
    // The option shown as picked; "" when the position is outside the list.
    const std::string& selected() const;
  };
  struct CheatCodeParam {
    CheatCodeType type = CheatCodeType::Button;
    std::function<void(CheatCodeParam&)> action;
    std::string buttonText;
    std::vector<InputParam> inputParams;
    std::shared_ptr<DropdownParam> dropdownParam;
    std::vector<std::string> extraParameters;  // the owner's; the panel never reads it
  };
  using Callback = std::function<void(CheatCodeParam&)>;

  static constexpr const char* APPLOVIN_VERBOSE_LOGGING = "APPLOVIN_VERBOSE_LOGGING";

  // Adds a button, replacing every entry with the same text; the new one goes to the end.
  void AddCheatCodeButton(const std::string& buttonText, Callback onClick);
  void AddCheatCodeButtonWithInput(const std::string& buttonText, Callback onClick, std::vector<InputParam> inputParams);
  void AddCheatCodeButtonWithDropdown(const std::string& buttonText, Callback action, std::vector<std::string> options,
                                      int32_t defaultValue);
  // Removes every entry with that text.
  void RemoveCheatCodeButtonByName(const std::string& buttonText);
  // The first entry with that text, or null.
  CheatCodeParam* GetCheatCodeParam(const std::string& buttonText);

  // Adds the field editor of obj: "Toggle <className> Params", then one entry per bool, integer,
  // float or text member of obj's member table, shown at once. A bool entry reads
  // "<className>/<member>: True|False" and flips the member; the others read "<className>/<member>"
  // with one input that sets it (a bad number keeps the value and shows "Not a number"). onChange
  // runs after each change. Secret members are never offered. A later call for the same class
  // replaces all of its entries. obj is shared so a replaced run state stays valid meanwhile.
  template <typename T>
  void AddCheatCodeFromObject(const std::string& className, std::shared_ptr<T> obj, std::function<void()> onChange);
  // Hides the class's field entries (false), or appends the hidden ones back at the end (true).
  bool ToggleClassParam(const std::string& className);
  // Members whose values are never shown, whatever object they belong to.
  static bool IsSecretMember(const std::string& name);
  // The hidden field entries of each class.
  std::map<std::string, std::vector<std::shared_ptr<CheatCodeParam>>> dictionaryCheatCodeFromObject;
  static constexpr const char* NOT_A_NUMBER = "Not a number";

  // What the panel does when the developer taps an entry, or picks a drop-down option.
  bool Press(const std::string& buttonText);
  bool Pick(const std::string& buttonText, int32_t option);
  const std::vector<std::shared_ptr<CheatCodeParam>>& GetEntries() const { return m_CheatCodeParamList; }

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
  // The code hash a release build takes from settings.json ("devPanelCodeSha256", 64 hex digits;
  // anything else is ignored with a warning); SORREL_DEV_PANEL_CODE_SHA256 wins over it.
  static std::string ReadSettingsCodeHash(const std::filesystem::path& settingsFile);
  static inline std::string settingsCodeHash;
  // Whether this build can be opened at all (a developer build, or a code hash is set).
  static bool HasAccessCode();
  // Today's code in a developer build (six digits, from the UTC date); empty otherwise.
  static std::string TodayCode();
  // The entries the search text lets through, in display order.
  std::vector<std::shared_ptr<CheatCodeParam>> VisibleEntries() const;
  // Whether a label passes the search text (contains it, ignoring letter case).
  static bool MatchesSearch(std::string_view label, std::string_view search);
  std::string m_InputSearchString;
  std::string m_PasswordInputEditString;
  engine::Vec2 m_ScrollviewVector2;

  // The font size and button size (10 x 2 font sizes), fixed by the screen width at the first
  // drawing pass of the run and kept after that.
  static int FontSize() { return s_FontSize; }
  static engine::Vec2 ButtonSize() { return {10.0f * s_FontSize, 2.0f * s_FontSize}; }

  // The shortest text that reads back as the same float.
  static std::string FloatText(float value);
  // Parses the whole text as a number of out's type; false (out untouched) on anything else.
  template <typename N>
  static bool ParseNumber(const std::string& text, N& out);
  // Sets the input's value from its text as ParseNumber does; else shows "Not a number" in it.
  template <typename N>
  static bool ReadInput(CheatCodeParam& self, N& out);

  // The generic resets: the run saves nothing more, the stored preferences (all of them, or only
  // the player record in the enciphered store) are deleted, and the app quits.
  static void ResetPlayerData();
  static void ResetPlayerDataWithoutChangeAb(IDataService& secure);
  // The error "Create Exception!!!!!" asked for, thrown once the panel's pass has ended so that
  // the developer GUI's frame stays whole; nothing when none is pending.
  void RaisePendingException();
  static constexpr const char* CREATE_EXCEPTION = "Create Exception!!!!!";
  static constexpr const char* FORCE_CRASH = "Force Crash!!!!!";
  static constexpr const char* SHOW_LOG_VIEWER = "Show Log Viewer";
  static constexpr const char* SHOW_MEDIATION_DEBUGGER = "Show Mediation Debugger";
  static constexpr const char* SET_REV_ALL_AD = "Set Rev all ad";

  void Awake() override;
  void Start() override;
  void Update() override;

private:
  static inline int s_FontSize = 0;
  void AddBuiltInCheatCodes();
  // Replaces every entry labelled buttonText with a new one of that type at the end.
  CheatCodeParam& AddCheatCode(CheatCodeType cheatCodeType, const std::string& buttonText);
  std::optional<CheatCodeExceptionType> m_PendingException;
  void Draw();
  void DrawPrompt(float w, float h, float top);
  void DrawList(float w, float h, float top);
  // An open option list, drawn after every row so that it lies over the rows below it.
  struct OpenList {
    std::shared_ptr<CheatCodeParam> entry;
    float x = 0, y = 0, width = 0;
  };
  void DrawRow(const std::shared_ptr<CheatCodeParam>& entry, size_t row, float w, float button);
  void DrawOptions(const OpenList& list, float button);

  ShowCheatCodeState m_ShowCheatCodeState = ShowCheatCodeState::Hide;
  int32_t m_TestIndex = 0;
  bool m_HaveInputPassword = false;

  void Put(std::shared_ptr<CheatCodeParam> entry);
  void RemoveWhere(const std::function<bool(const CheatCodeParam&)>& pred);
  static std::string FieldText(engine::JsonFieldKind kind, void* field);
  static bool SetFieldFromText(engine::JsonFieldKind kind, void* field, const std::string& text);

  std::vector<std::shared_ptr<CheatCodeParam>> m_CheatCodeParamList;
  // Reused by every pass, so a steady pass allocates nothing: the rows shown (kept alive while an
  // action changes the list), the open option lists, one row's label widths.
  std::vector<std::shared_ptr<CheatCodeParam>> m_Shown;
  std::vector<OpenList> m_OpenLists;
  std::vector<float> m_LabelWidths;
};

template <typename T>
void CheatCode::AddCheatCodeFromObject(const std::string& className, std::shared_ptr<T> obj,
                                       std::function<void()> onChange) {
  const std::string toggle = "Toggle " + className + " Params";
  const std::string prefix = className + "/";
  // Bool labels carry their value, so a label alone would not find the earlier entries.
  RemoveWhere([&](const CheatCodeParam& p) { return p.buttonText.rfind(prefix, 0) == 0 || p.buttonText.rfind(toggle, 0) == 0; });
  dictionaryCheatCodeFromObject.erase(className);
  AddCheatCodeButton(toggle, [this, className](CheatCodeParam& self) {
    const bool shown = ToggleClassParam(className);
    self.buttonText = "Toggle " + className + " Params: " + (shown ? "True" : "False");
  });
  for (const auto& member : T::JsonTable().Members()) {
    if (!member.address || member.kind == engine::JsonFieldKind::Other || IsSecretMember(member.name)) continue;
    auto entry = std::make_shared<CheatCodeParam>();
    const auto kind = member.kind;
    auto address = member.address;
    const std::string name = prefix + member.name;
    if (kind == engine::JsonFieldKind::Bool) {
      entry->buttonText = name + ": " + FieldText(kind, address(*obj));
      entry->action = [obj, address, name, onChange](CheatCodeParam& self) {
        bool& value = *static_cast<bool*>(address(*obj));
        value = !value;
        self.buttonText = name + ": " + (value ? "True" : "False");
        if (onChange) onChange();
      };
    } else {
      entry->buttonText = name;
      entry->type = CheatCodeType::ButtonWithInputText;
      entry->inputParams.push_back(InputParam{"", FieldText(kind, address(*obj))});
      entry->action = [obj, kind, address, onChange](CheatCodeParam& self) {
        if (self.inputParams.empty()) return;
        if (!SetFieldFromText(kind, address(*obj), self.inputParams.front().value)) {
          self.inputParams.front().value = NOT_A_NUMBER;
          return;
        }
        if (onChange) onChange();
      };
    }
    Put(std::move(entry));
  }
}

template <typename N>
bool CheatCode::ParseNumber(const std::string& text, N& out) {
  N value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if constexpr (std::is_floating_point_v<N>)
    if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

template <typename N>
bool CheatCode::ReadInput(CheatCodeParam& self, N& out) {
  if (self.inputParams.empty()) return false;
  if (ParseNumber(self.inputParams.front().value, out)) return true;
  self.inputParams.front().value = NOT_A_NUMBER;
  return false;
}

}  // namespace ZEV
