#pragma once
// The persona panel of the profile and of the picture results: her name and the information
// block of the persona in the run state's tempPersona. On a new companion's results it offers a
// re-roll: after a rewarded advert the backend draws another persona, which she will be created
// with. Shows nothing while the run has personas off.
#include <cstdint>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ZEV {

class CharacteristicInfo;
class PersonalityGF;

class CharacteristicLayout : public _BaseBehaviour {
public:
  // The panel "Characteristic" of size under parent at pos, with its re-roll button "BtnNewEgo".
  static CharacteristicLayout* Create(engine::Node* parent, engine::Vec2 pos, engine::Vec2 size = {1000, 440});

  // numberImage: which screen shows it (0 the profile, 1 and 2 the results); the re-roll shows
  // only for a new companion.
  void Init(int numberImage, bool isNewGF);
  // The re-roll behind a rewarded advert.
  void ReRandom();
  // The loaded persona of that key; null when the list has none.
  static PersonalityGF* FindPersona(int32_t key);

  int NumberImage() const { return numberImage; }

  engine::Weak<engine::ui::Text> m_TxtGFName;
  engine::Weak<engine::ui::Button> m_BtnNewEgo;
  engine::Weak<CharacteristicInfo> m_Info;

private:
  // The advert was watched: the backend draws another persona.
  void DrawAnother();

  int numberImage = 0;
};

}  // namespace ZEV
