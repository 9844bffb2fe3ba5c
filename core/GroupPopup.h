#pragma once
// Holds the app's popups: registers each under its concrete type at start-up and opens them.
// Every component reaches it as UI()->Popup(). The getters read Pool; each is a template whose
// type is the popup's by default, so a caller includes the popup's header to use it.
#include <string_view>
#include <vector>

#include "core/IGroup.h"
#include "core/Pool.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class BasePopup;
class PopupLoading;
class PopupMoreEnergy;
class PopupSetting;
class PopupSettingInside;
class PopupInformation;
class PopupNewLook;
class PopupListStyle;
class PopupConfirmBreakUp;
class PopupGalleryFullSlot;
class PopupNoGalleryAccess;
class PopupCharacteristicInfo;
class PopupMessageReport;

class GroupPopup : public _BaseBehaviour, public IGroup {
public:
  using PopupList = std::vector<engine::Weak<BasePopup>>;

  // Registers the group as GroupPopup, then every popup of ListPopup under its own type.
  void LocateGroup() override;
  // Opens the popup with its own Show; a null popup is logged and skipped.
  void ShowPopup(BasePopup* popup);
  // Every popup under the group, inactive ones included, found once.
  const PopupList& ListPopup();
  // The popup whose node has that name, or null: how a screen reaches a popup of a subsystem
  // that may not be part of the scene.
  BasePopup* FindPopup(std::string_view nodeName);

  template <typename T = ZEV::PopupLoading>
  T* PopupLoading() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupMoreEnergy>
  T* PopupMoreEnergy() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupSetting>
  T* PopupSetting() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupSettingInside>
  T* PopupSettingInside() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupInformation>
  T* PopupInformation() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupNewLook>
  T* PopupNewLook() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupListStyle>
  T* PopupListStyle() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupConfirmBreakUp>
  T* PopupConfirmBreakUp() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupGalleryFullSlot>
  T* PopupGalleryFullSlot() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupNoGalleryAccess>
  T* PopupNoGalleryAccess() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupCharacteristicInfo>
  T* PopupCharacteristicInfo() const { return Pool::Get<T>(); }
  template <typename T = ZEV::PopupMessageReport>
  T* PopupMessageReport() const { return Pool::Get<T>(); }
};

}  // namespace ZEV
