#pragma once
// Asks for new looks of the current companion: one or two pictures from the player's prompt in
// her own style and name. Before a request it checks that her gallery has room (one picture fewer
// when a picture is being replaced) and offers the next slot when it has not. The answer opens
// the one-picture or two-picture result screen for a new look; the popup keeps its prompt and
// does not close itself (the result screen hides it when it shows). Main thread only.
#include <string>

#include "core/_BasePopup.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class InputField;
class Text;
}  // namespace engine::ui

namespace ZEV {

class PanelCostView;
class ListImageInfo;

class PopupNewLook : public _BasePopup {
public:
  // A hidden popup "PopupNewLook" under parent: "MainPanel" with "Title", "InputPrompt",
  // "CountTxt", "BtnRnd", "BtnGenOne" and "BtnGenMulti" with their prices "Cost1", "Cost2",
  // and "BtnClose2".
  static PopupNewLook* Create(engine::Node* parent);

  void Show() override;
  // A prompt is given and her gallery can take genNumber pictures (one fewer when replacing).
  bool CheckFillData(int genNumber);
  // Her gallery can take `needed` more pictures; when not and the next slot has a price, the
  // gallery-full popup opens with it.
  bool CheckGallerySlot(int needed);
  void GenerateOneImage();
  void GenerateMultiImage();
  void RandomPrompt();

  engine::ui::InputField* Prompt() const { return PromtIF.Get(); }

  engine::Weak<engine::ui::Button> btnClose2, btnGenOne, btnGenMulti, btnRnd;
  engine::Weak<engine::ui::Text> titeTxt, countTxt;
  engine::Weak<engine::ui::InputField> PromtIF;
  engine::Weak<PanelCostView> cost1Img, cost2Img;

protected:
  void Start() override;

private:
  void Generate(int count);
  void ShowResult(int count, const ListImageInfo& list);
  void OnPromptChanged(const std::string& text);
};

}  // namespace ZEV
