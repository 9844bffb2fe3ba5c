/*
 * Explains that saving needs photo access and offers two ways on. Create builds the label and
 * buttons, and Start binds them: one opens the app's settings page, the other hides the popup.
 */
#include "companion/PopupNoGalleryAccess.h"

#include "engine/platform/PlatformSdks.h"

namespace ZEV {

PopupNoGalleryAccess* PopupNoGalleryAccess::Create(engine::Node* parent) {
  auto* popup = CreatePopup<PopupNoGalleryAccess>(parent, "PopupNoGalleryAccess", "Photo access", {900, 800});
  engine::Node* body = popup->mainPanel.Get();
  ScreenLayout::AddLabel(body, "Text", "Saving pictures needs access to your photos. You can allow it in the settings.",
                         {0, 120}, {760, 260});
  popup->m_BtnGoSetting = ScreenLayout::AddButton(body, "BtnGoSetting", "Open settings", {0, -130}, {600, 140});
  popup->m_BtnNotNow = ScreenLayout::AddSecondaryButton(body, "BtnNotNow", "Not now", {0, -290}, {600, 130});
  return popup;
}

void PopupNoGalleryAccess::Start() {
  engine::Weak<PopupNoGalleryAccess> self(this);
  // This handler captures nothing, since it does not touch the popup and so needs no weak
  // reference.
  SetEvent(m_BtnGoSetting.Get(), [] { engine::PlatformSdks::PhotoGallery().OpenAppSettings(); });
  SetEvent(m_BtnNotNow.Get(), [self] {
    if (PopupNoGalleryAccess* popup = self.Get()) popup->Hide();
  });
}

}  // namespace ZEV
