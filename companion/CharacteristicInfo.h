#pragma once
// The information block of a persona: its name, stars, tag chips and description (or, for a
// locked persona, the line that says how to unlock it). Tag chips are made only when a persona
// has more tags than any shown before; spare chips are hidden, never destroyed.
#include <string>
#include <vector>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Text;
}

namespace ZEV {

class CharacteristicStar;
class CharacteristicTag;
class PersonalityGF;

class CharacteristicInfo : public _BaseBehaviour {
public:
  // The block named "Info" under parent, width wide, at pos.
  static CharacteristicInfo* Create(engine::Node* parent, engine::Vec2 pos, float width = 900);

  void InitData(PersonalityGF& data);

  const std::vector<CharacteristicTag*>& ListTag() const { return m_ListTag; }

  engine::Weak<engine::ui::Text> m_CharName;
  engine::Weak<engine::ui::Text> m_Description;
  engine::Weak<engine::ui::Text> m_PlayToUnlock;
  engine::Weak<engine::Node> m_TagContent;
  engine::Weak<CharacteristicStar> m_Star;

private:
  std::vector<CharacteristicTag*> m_ListTag;  // children of m_TagContent, which owns them
};

}  // namespace ZEV
