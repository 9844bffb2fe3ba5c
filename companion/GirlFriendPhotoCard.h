#pragma once
// One picture of a gallery row: the picture (kept at its aspect inside the card), optional
// selection marks, a hidden name and the card's tap. A card holds a texture only while it shows
// that picture and is enabled: a card that the list parks, or that is set up for another URL,
// lets its texture go, and a texture that arrives for a URL the card no longer shows is dropped.
#include <functional>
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

class RawImageOffset;

class GirlFriendPhotoCard : public _BaseBehaviour {
public:
  // A card named name under parent: the tap area and frame on the node itself, "Photo" (the
  // picture), "Select" (the selection mark) and "Name" (hidden).
  static GirlFriendPhotoCard* Create(engine::Node* parent, std::string name, engine::Vec2 size);

  // Every earlier listener of the card's button is replaced by the action.
  void Setup(std::function<void()> onClickAction);
  // Empty hides the card; otherwise shows it with that picture (asked for unless shown already).
  void Setup(const std::string& photoData);
  // Asks for the URL's texture and shows it on view once it comes, if the card still shows url.
  void LoadPhoto(engine::ui::RawImage* view, const std::string& url);
  // Shows the texture with its aspect; none, a texture without height or a card of scale 0
  // shows no picture and keeps the aspect as it was.
  void ShowTexture(std::shared_ptr<engine::media::Texture> texture);
  void SetSelect(bool isSelect);
  // Lines the picture up again (the picture-offset component, when the card has one).
  void ReloadUI();

  const std::string& PhotoData() const { return m_photoData; }
  // The texture shown now; null when none.
  std::shared_ptr<engine::media::Texture> Texture() const;

  engine::Weak<engine::Node> m_object_select;
  engine::Weak<engine::Node> m_object_select_BG;
  engine::Weak<engine::ui::RawImage> m_imgRawPhoto;
  engine::Weak<engine::ui::AspectRatioFitter> m_aspectFitter;
  engine::Weak<engine::ui::Text> m_txtName;
  engine::Weak<engine::ui::Button> m_Btns;
  engine::Weak<RawImageOffset> m_offset;

protected:
  void Start() override;
  void OnDisable() override;

private:
  void DropTexture();

  std::string m_photoData;
  std::string m_loading;  // the URL a request is out for
};

}  // namespace ZEV
