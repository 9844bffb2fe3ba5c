#pragma once
// The one-picture result: the picture a one-picture request made, either for a companion still
// to be created (OK creates her on the backend with it) or as a new look of the current
// companion (OK saves it to her). Regenerate replaces the picture after a rewarded advert. With
// personas on, the drawn persona shows under the picture with its re-roll.
//
// The requesting screen calls Init, then shows the screen; a list Init refuses (nothing usable)
// must not open it. OK is unusable while its request runs, so one press makes one request. Main
// thread only; requests outliving the screen check it through weak handles.
#include <memory>

#include "core/ScreenUI.h"
#include "data/ListImageInfo.h"
#include "engine/kernel/Object.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class RawImage;
}  // namespace engine::ui

namespace ZEV {

class CharacteristicLayout;
class PanelCostView;

class ScreenResultOne : public ScreenUI {
public:
  static ScreenResultOne* Create(engine::Node* parent);

  // Takes the result for a new companion (isNewGF) or a new look of the current one. A list with
  // no picture that carries a texture is no result: false, and the screen keeps what it had.
  bool Init(bool isNewGF, const ListImageInfo& info);
  void Show() override;
  // Showing this screen hides the other screens.
  void LocateScreen() override;
  // The picture and its backdrop copy, keeping the picture's aspect (none for an empty side).
  void SetTexture(std::shared_ptr<engine::media::Texture> tex);
  // OK: creates the companion, or saves the new look.
  void SaveData();
  // After a rewarded advert, a new picture from the remembered prompt and style.
  void Regenerate();
  void RegenerateSuccess();

  bool IsNewGF() const { return m_IsNewGF; }
  const ListImageInfo& Result() const { return m_ListImageInfo; }

  engine::Weak<engine::ui::Button> btnBack, btnOK, btnReGen;
  engine::Weak<engine::ui::RawImage> rawImage;
  engine::Weak<engine::ui::AspectRatioFitter> rawImageFitter;
  engine::Weak<engine::ui::RawImage> rawImageBG;
  engine::Weak<engine::ui::AspectRatioFitter> rawImageBGFitter;
  engine::Weak<CharacteristicLayout> characteristicLayout;
  engine::Weak<engine::Node> characteristicShadow;
  engine::Weak<PanelCostView> panelCostRegen;

private:
  void Build();
  void SaveNewGirlFriend(std::shared_ptr<ImageInfo> picture);
  void SaveNewLook(std::shared_ptr<ImageInfo> picture);

  ListImageInfo m_ListImageInfo;
  bool m_IsNewGF = true;
};

}  // namespace ZEV
