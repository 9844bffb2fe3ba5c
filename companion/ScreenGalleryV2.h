#pragma once
// The newer gallery (while the run state asks for it): an overview (her avatar large over the grid
// of her pictures), a detail panel (one picture large over a strip of all of them, the picture in
// view centred in the strip) and an edit panel over the detail (set as avatar and delete when she
// has more than one picture; replace by a new look; cancel). The run state's currentPhotoEditing
// names the picture a new look replaces: set when a detail or the edit panel opens, cleared by
// cancel, back, hide and the list's slot button. Deleting is local: the picture stays in the
// picture store and on the backend, and her slots stay. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "companion/ScreenGallery.h"

namespace engine::media {
class Texture;
}
namespace engine::ui {
class AspectRatioFitter;
class RawImage;
class ScrollRect;
}  // namespace engine::ui

namespace ZEV {

class ScreenGalleryV2 : public ScreenGallery {
public:
  static constexpr int STRIP_SPACERS = 2;
  static constexpr float STRIP_CELL = 240;  // a strip row at the reference width

  static ScreenGalleryV2* Create(engine::Node* parent);

  void LocateScreen() override;
  // The list and title, the avatar large, then straight to the avatar's detail (isShowDetail).
  void Show() override;
  void Hide() override;
  void OnClickPhotoEvent(const std::string& photo, bool scrollToLastPicture, std::function<void()> OnLoadDataDone) override;
  void ReloadDatas() override;

  void SetPhoto(const std::string& photo);
  void SetPhotoDetail(const std::string& photo);
  void LoadDetailPhoto(const std::string& photo);
  // Both main panels hidden, no picture being edited, the profile shown.
  void BackToMain();
  void OnScrollChangeCallback();
  // The strip's row selectAuto (not before the spacer rows) becomes the detail picture.
  void ScrollToPicIndex(int selectAuto);

  void OnEditClick();
  void OnSetAvatarClick();
  void OnDeleteClick();
  void OnReplaceClick();
  void OnCancelEdit();

  const std::string& CurrentPhoto() const { return m_currentPhoto; }
  GalleryScroller* DetailScroller() const { return gfDetailScroller.Get(); }

  bool isShowDetail = true;
  bool m_autoSelectPhotoOnScroll = false;
  engine::Weak<engine::Node> m_panelOverview;
  engine::Weak<engine::ui::RawImage> m_image_main;
  engine::Weak<engine::ui::AspectRatioFitter> m_aspectFitter;
  engine::Weak<engine::ui::Button> m_bigPicture;
  engine::Weak<engine::Node> m_panelDetail;
  engine::Weak<engine::ui::RawImage> m_image_mainDetail;
  engine::Weak<engine::ui::AspectRatioFitter> m_aspectFitter_detail;
  engine::Weak<GalleryScroller> gfDetailScroller;
  engine::Weak<engine::ui::ScrollRect> m_scrollRect_DetailScroller;
  engine::Weak<engine::ui::Button> m_btnEdit;
  engine::Weak<engine::Node> m_panelEdit;
  engine::Weak<engine::ui::Button> m_btnSetAvatar, m_btnDel, m_btnReplace, m_btnCancel, m_btnBGCancel;

protected:
  void Start() override;

private:
  void BuildV2();
  void OpenOnAvatar();
  void RebuildStrip();
  void AfterJump(const std::string& photo, int target, std::function<void()> OnLoadDataDone);
  void LoadInto(const std::string& photo, bool isDetail);
  void ShowPicture(bool isDetail, const std::shared_ptr<engine::media::Texture>& texture);
  int Spacers() const;

  std::string m_currentPhoto;
  std::string m_mainUrl;    // the picture the overview waits for or shows
  std::string m_detailUrl;  // the same for the detail
  int m_Opening = 0;        // the latest detail opening; older delayed steps stand down
};

}  // namespace ZEV
