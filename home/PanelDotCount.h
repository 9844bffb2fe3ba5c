#pragma once
// The page dots under the profile's picture: one dot per picture, the current one in the selected
// colour and size. Dots are made from the template as needed and kept (hidden) when fewer are
// asked for. While m_panelMaxSize is set, the strip stops growing at that width.
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/media/Color.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class ContentSizeFitter;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace ZEV {

class PanelDotCount : public _BaseBehaviour {
public:
  // A strip "PanelDot" under parent with its template dot "DotSample" (hidden).
  static PanelDotCount* Create(engine::Node* parent);

  // Shows dotNumber dots, then selects the first.
  void InitDot(int dotNumber);
  // Every dot unselected, then the dot at index selected (an index without a dot selects none).
  void Select(int index);
  int DotCount() const { return m_Shown; }
  int Selected() const { return m_Selected; }
  engine::ui::Image* Dot(int index) const;

  engine::Weak<engine::ui::Image> m_obj_dotSample;
  engine::Color m_colorSelect;
  engine::Color m_colorDisSelect;
  engine::Vec2 selectSize{36, 24};
  engine::Vec2 unselectSize{20, 20};
  engine::Weak<engine::ui::RectTransform> m_panelMaxSize;

protected:
  void OnEnable() override;

private:
  engine::ui::Image* MakeDot();

  std::vector<engine::Weak<engine::ui::Image>> m_Dots;
  int m_Shown = 0;
  int m_Selected = -1;
};

}  // namespace ZEV
