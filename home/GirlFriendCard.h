#pragma once
// A companion's card on the start screen: her avatar picture (cropped to the card) and her first
// name, which scrolls as a marquee when it is 9 characters or longer. A tap makes her the current
// companion and opens her profile, or her chat when the run state focuses on chat.
//
// Cards are reused by the list for other companions, so an avatar that arrives for a companion
// the card no longer shows is dropped.
#include <memory>
#include <string>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/ui/Vec2.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class RawImage;
class Text;
}  // namespace engine::ui

namespace ZEV {

class GirlFriend;

class GirlFriendCard : public _BaseBehaviour {
public:
  static constexpr size_t LONG_NAME = 9;  // characters; from here on the name scrolls

  // A card "GFCard" of size under parent: "RawImage", "PanelName", "NameTxt", "NameTxtOverflow"
  // and the tap area "Btn" on top.
  static GirlFriendCard* Create(engine::Node* parent, engine::Vec2 size);

  // Shows gf (nothing without one) and asks for her avatar picture.
  void Init(std::shared_ptr<GirlFriend> gf);
  virtual void ClickCard();
  virtual void LoadCard();
  // The avatar picture, kept at its aspect inside the card; none clears it.
  void SetTexture(std::shared_ptr<engine::media::Texture> texture);
  // Scrolls the overflow name to the left at tweenTime units per second, over and over.
  void MoveLongText();
  // The picture shown now, for tests.
  engine::media::Texture* ShownTexture() const;

  std::shared_ptr<GirlFriend> gf;
  engine::Weak<engine::Node> panelName;
  engine::Weak<engine::ui::Text> nameTxt;
  engine::Weak<engine::ui::Text> nameTxtOverflow;
  engine::Weak<engine::ui::RawImage> rawImage;
  engine::Weak<engine::ui::AspectRatioFitter> rawImageFitter;
  engine::Weak<engine::ui::Button> btn;
  float tweenTime = 30;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  void BindButton();
  void ResetLongText();
  void StopLongText();

  std::string m_RequestedAvatar;  // the avatar the card waits for
};

}  // namespace ZEV
