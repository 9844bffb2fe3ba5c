#pragma once
// The creation wizard: a name, a picture prompt typed or built from suggestion chips on tabbed
// pages (and five random short ones), and one style chosen from a row of style cards, some of
// them locked behind a rewarded advert. The form keeps its values between openings; ClearFill
// (at the new-companion entry) resets it. Her persona is drawn each time the screen opens.
//
// The style cards are rebuilt from every style list the backend client fetches (InitData); the
// chips and tabs come from assets/config/prompt_chips.json. Main thread only.
#include <string>
#include <vector>

#include "backend/PromptResponse.h"
#include "backend/StyleResponse.h"
#include "core/ScreenUI.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"

namespace engine::ui {
class Button;
class InputField;
class Pager;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ZEV {

class GirlFriendStyle;
class PanelCostView;
class PromptSuggest;

class ScreenNewGF2 : public ScreenUI {
public:
  static constexpr float TITLE_STRIP_TWEEN = 0.1f;

  static ScreenNewGF2* Create(engine::Node* parent);

  void Show() override;
  // Showing this screen hides the other screens.
  void LocateScreen() override;
  // With personas on, asks the backend for a persona for a new companion and keeps its key in
  // the run state when it comes (not waited for).
  static void DrawPersona();
  // Rebuilds the style cards from the rows, in order; the chosen key stays chosen and a style
  // unlocked by an advert stays unlocked. An answer without data leaves no cards.
  void InitData(const StyleResponse& styles);
  // A random name, an empty prompt, no style chosen.
  void ClearFill();
  void ClearNameInput();
  void ChooseStyle(GirlFriendStyle* card);
  void SetTagOn(int index);
  void OnClickPrompt(PromptSuggest* suggest, bool isPushAnalytic);
  void RandomPrompt(bool isInitRandom);
  void SetRandomPrompt(const PromptResponse::M_Data& suggestion);
  // The name, the prompt and the style are all filled; otherwise a toast and false.
  bool CheckFillData();
  // The form checked, the price held: one or two pictures for her, then their result screen.
  void GenerateOneImage();
  void GenerateMultiImage();

  const std::string& Style() const { return m_Style; }
  const std::vector<GirlFriendStyle*>& ListStyle() const { return m_ListStyle; }
  const std::vector<PromptSuggest*>& ListPromptShort() const { return m_ListPromptShort; }
  const std::vector<PromptSuggest*>& ListPromptSuggest() const { return m_ListPromptSuggest; }
  engine::ui::InputField* InputName() const { return m_InputName.Get(); }
  engine::ui::InputField* InputPrompt() const { return m_InputPrompt.Get(); }
  engine::ui::Text* CountTxtPrompt() const { return m_CountTxtPrompt.Get(); }
  engine::ui::RectTransform* ContentTagTitle() const { return m_ContentTagTitle.Get(); }
  engine::ui::Pager* Pager() const { return m_ScrollSnapTagContent.Get(); }

  engine::Color m_ColorTagOn = {0.294f, 0.478f, 0.420f, 1};
  engine::Color m_ColorTagOff = {0.45f, 0.45f, 0.45f, 1};

private:
  void Build();
  void BuildChips(engine::Node* pagesContent, engine::Node* tabStrip, engine::Node* shortBox);
  void Bind();
  // The prompt rule: cut to the limit, then the counter.
  void OnPromptChanged(const std::string& text);
  void OnPageChanged(int page);
  void Generate(int size);

  engine::Weak<engine::Node> m_ObjEditName;
  engine::Weak<engine::ui::InputField> m_InputName;
  engine::Weak<engine::ui::InputField> m_InputPrompt;
  engine::Weak<engine::Node> m_ParentCards;
  engine::Weak<engine::ui::Pager> m_ScrollSnapTagContent;
  engine::Weak<engine::ui::RectTransform> m_ContentTagTitle;
  engine::Weak<engine::ui::Button> m_BtnBack;
  engine::Weak<engine::ui::Button> m_BtnRndPrompt;
  engine::Weak<engine::ui::Button> m_BtnGen1;
  engine::Weak<engine::ui::Button> m_BtnGen2;
  engine::Weak<engine::ui::Button> m_BtnEgo;
  engine::Weak<PanelCostView> m_panelCost1Pic;
  engine::Weak<PanelCostView> m_panelCost2Pic;
  engine::Weak<engine::Node> m_StyleTemplate;
  engine::Weak<engine::ui::Text> m_CountTxtPrompt;
  std::string m_Style;
  std::vector<GirlFriendStyle*> m_ListStyle;  // copies of m_StyleTemplate from the node pool
  std::vector<PromptSuggest*> m_ListPromptSuggest;
  std::vector<PromptSuggest*> m_ListPromptShort;
  std::vector<engine::ui::Button*> m_ListBtnTag;
  int m_Generation = 0;
};

}  // namespace ZEV
