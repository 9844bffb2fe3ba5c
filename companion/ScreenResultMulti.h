#pragma once
// The two-picture result: the pair a two-picture request made, for a companion still to be
// created or as new looks of the current companion. Both pictures start selected; a tap on a
// picture toggles it. OK keeps the selected ones, highest index first: for a new companion the
// first one handled creates her and the other is saved to her; for a new look each is saved.
// Regenerate asks for a fresh pair at the two-picture price.
//
// The requesting screen calls Init, then shows the screen; a list Init refuses (nothing usable)
// must not open it. With only one usable picture it shows as picture 1, picture 2 is hidden and
// the selection is [0]. Main thread only; the OK run goes on when the player leaves the screen.
#include <memory>
#include <vector>

#include "core/ScreenUI.h"
#include "data/ListImageInfo.h"
#include "engine/async/Promise.h"
#include "engine/kernel/Object.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class Button;
class Image;
class RawImage;
}  // namespace engine::ui

namespace ZEV {

class CharacteristicLayout;
class PanelCostView;

class ScreenResultMulti : public ScreenUI {
public:
  static constexpr float SELECT_FADE = 1;  // seconds

  static ScreenResultMulti* Create(engine::Node* parent);

  // Takes the result for a new companion (isNewGF) or new looks of the current one. A list with
  // no picture that carries a texture is no result: false, and the screen keeps what it had.
  bool Init(bool isNewGF, const ListImageInfo& info);
  void Show() override;
  // Showing this screen hides the other screens.
  void LocateScreen() override;
  // Toggles picture index (0 or 1) in the selection.
  void SetClickImage(const std::vector<engine::Weak<engine::ui::Image>>& marks, int index);
  // Shows or hides a picture's selection marks, fading shown ones in when isTweening.
  void SetActive(const std::vector<engine::Weak<engine::ui::Image>>& marks, bool isActive, bool isTweening);
  // OK is usable exactly when a picture is selected.
  void SetBtnOkStatus();
  // Every usable picture selected again.
  void ResetInit();
  // Picture 1 (index 0) or picture 2 (any other index).
  void SetTexture(int index, std::shared_ptr<engine::media::Texture> tex);
  void Regenerate();
  void RegenerateSuccess();
  // OK: keeps the selected pictures one after the other (not awaited).
  void SaveData();
  // Keeps one picture; index is its place in the sorted selection. Resolves when handled
  // (whatever the backend said); rejected when its request was rejected, which ends the run.
  engine::Promise<void> SaveImageData(std::shared_ptr<ImageInfo> imageInfo, int index);

  bool IsNewGF() const { return m_IsNewGF; }
  const ListImageInfo& Result() const { return m_ListImageInfo; }
  const std::vector<int>& ListIdChoose() const { return m_ListIdChoose; }
  bool IsSaving() const { return m_IsSaving; }

  engine::Weak<engine::ui::Button> btnBack, btnOK, btnReGen, btnPhoto1, btnPhoto2;
  engine::Weak<engine::ui::RawImage> rawImage1, rawImage2;
  engine::Weak<engine::ui::AspectRatioFitter> rawImage1Fitter, rawImage2Fitter;
  std::vector<engine::Weak<engine::ui::Image>> select1, select2;
  engine::Weak<engine::ui::Image> fade1, fade2;
  engine::Weak<CharacteristicLayout> characteristicLayout;
  engine::Weak<PanelCostView> panelCostRegen;

private:
  void Build();
  // The OK run; holds the screen weakly, so a screen gone mid-run ends it.
  static engine::Promise<void> RunSaveData(engine::Weak<ScreenResultMulti> self);

  std::vector<int> m_ListIdChoose;
  ListImageInfo m_ListImageInfo;  // the usable pictures of the result, at most two
  bool m_IsNewGF = true;
  bool m_IsSaving = false;
  bool m_GirlFriendArrived = false;  // this OK run created her
  bool m_SkipRest = false;           // the creation failed: the other picture is not saved
  bool m_Navigated = false;          // this OK run opened her chat or profile
  int m_RunCount = 0;                // pictures the OK run keeps
};

}  // namespace ZEV
