#pragma once
// The older creation form: name, style and prompt fields, a random-prompt button, a random-name
// button (only while the run fills the form at random) and a style button that opens the style
// grid. The form keeps its fields between openings; nothing clears it. The chosen style lives in
// the player record and reaches the form through a card tap (UpdateStyle). Main thread only.
#include <string>

#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class Button;
class InputField;
class Text;
}  // namespace engine::ui

namespace ZEV {

class ScreenNewGirlFriend : public ScreenUI {
public:
  static constexpr const char* RANDOM_FILL_STYLE = "Deliberate";

  static ScreenNewGirlFriend* Create(engine::Node* parent);

  void Show() override;
  // Showing this screen hides the other screens.
  void LocateScreen() override;
  // With the run's random fill on and the form incomplete: a random name, then (without waiting)
  // the style named RANDOM_FILL_STYLE while the style field is blank, and a prompt while the
  // prompt is blank.
  void RandomFill();
  void RandomName();
  void RandomPromt();
  // The busy popup, the style list, then the grid with it.
  void SelectStyleGF();
  // Takes the style chosen in the player record into the form.
  void UpdateStyle();
  bool IsFillData() const;
  // IsFillData, or else a toast and false.
  bool CheckFillData();
  // The form checked: one or two pictures for her, then their result screen.
  void GenerateOneImage();
  void GenerateMultiImage();

  const std::string& Style() const { return m_Style; }
  engine::ui::InputField* HerNameIF() const { return herNameIF.Get(); }
  engine::ui::InputField* StyleIF() const { return styleIF.Get(); }
  engine::ui::InputField* PromptIF() const { return promptIF.Get(); }
  engine::ui::Button* BtnRndName() const { return btnRndName.Get(); }

protected:
  // The widgets, then the bindings (which a variant extends), once.
  void Build();
  virtual void SetUp();

private:
  void Generate(int size);

  engine::Weak<engine::ui::Button> btnBack;
  engine::Weak<engine::ui::Button> btnGenOne;
  engine::Weak<engine::ui::Button> btnGenMulti;
  engine::Weak<engine::ui::Button> btnRndName;
  engine::Weak<engine::ui::Button> btnRndPrompt;
  engine::Weak<engine::ui::Button> selectStyle;
  engine::Weak<engine::ui::InputField> herNameIF;
  engine::Weak<engine::ui::InputField> styleIF;
  engine::Weak<engine::ui::InputField> promptIF;
  engine::Weak<engine::ui::Text> countTxt;
  std::string m_Style;
};

}  // namespace ZEV
