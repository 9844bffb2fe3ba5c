#pragma once
// The companion creation wizard. Its form comes with companion creation and the gallery; for now
// it shows its name and keeps the style list the start-up chain hands it.
#include <string>
#include <vector>

#include "backend/StyleResponse.h"
#include "core/ScreenUI.h"

namespace ZEV {

class ScreenNewGF2 : public ScreenUI {
public:
  static ScreenNewGF2* Create(engine::Node* parent);
  // Resets the wizard's form before it is shown; the form itself comes with the wizard.
  void ClearFill() {}
  // Takes the backend's style rows (the wizard's style cards are built from them); an answer
  // without data leaves the list empty.
  void InitData(const StyleResponse& styles);

  std::vector<StyleResponse::M_Data::M_Row> listStyle;
};

}  // namespace ZEV
