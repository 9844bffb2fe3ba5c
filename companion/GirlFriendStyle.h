#pragma once
// One style card: the style's name and sample picture, its chosen marks and, for styles that need
// a rewarded advert, a lock badge. A tap on an open card chooses it in the creation form in use; a
// tap on a locked card plays a rewarded advert whose reward unlocks the style for good (stored by
// name in the player record), without choosing it.
//
// The sample picture is fetched without waiting; a picture that arrives after the card was given
// another style, or after the card is gone, is dropped. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "backend/StyleResponse.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace ZEV {

class GirlFriendStyle : public _BaseBehaviour {
public:
  static constexpr float CHOOSE_FADE = 1;  // seconds

  // A card node under parent, named "Card_<key>" once Init gave it a key.
  static GirlFriendStyle* Create(engine::Node* parent);
  // An inactive card template under owner, set up in the scene's node pool: the cards of a
  // screen are copies of it.
  static engine::Node* CreateTemplate(engine::Node* owner);
  // Replaces cards (children of parent) with one copy of templ per row, in order, each with its
  // placeholder, its sample picture on the way and its advert lock; none chosen. The old cards go
  // back to the pool first (never destroyed), which takes them out of the path lookups at once.
  static void RebuildCards(std::vector<GirlFriendStyle*>& cards, engine::Node* templ, engine::Node* parent,
                           const StyleResponse& styles);

  // Stores key and name, shows the name and asks for the sample picture at imageUrl.
  void Init(std::string styleKey, std::string styleName, const std::string& imageUrl);
  // Shows texture and keeps the card's aspect to it. No texture, an empty side or a zero card
  // scale clears the picture and keeps the aspect as it was.
  void SetTexture(std::shared_ptr<engine::media::Texture> texture);
  // Shows or hides the chosen marks; each fades in from transparent over CHOOSE_FADE.
  void ChooseCard(bool isChoose);
  // Locks the card while the run lets styles be unlocked by adverts.
  void SetAdsLock(bool isLock);
  void ClickCard();
  // Hands the card to the creation form in use.
  void UpdateStyle();

  void Start() override;

  const std::string& StyleKey() const { return m_StyleKey; }
  const std::string& StyleName() const { return m_StyleName; }
  bool IsAdsLock() const;
  bool IsChosen() const;
  engine::ui::RawImage* Picture() const { return rawImage.Get(); }
  float Aspect() const;

  engine::Weak<engine::ui::Text> nameTxt;
  engine::Weak<engine::ui::RawImage> rawImage;
  engine::Weak<engine::ui::AspectRatioFitter> fitter;
  engine::Weak<engine::ui::Button> btn;
  engine::Weak<engine::ui::Image> m_Choose;
  engine::Weak<engine::ui::Image> m_Choose_BG;
  engine::Weak<engine::Node> frame;
  engine::Weak<engine::Node> adsLock;

private:
  // The advert was watched to its end.
  void Unlock();

  std::string m_StyleKey;
  std::string m_StyleName;
  int m_InitCount = 0;  // a picture asked for by an earlier Init is dropped
};

}  // namespace ZEV
