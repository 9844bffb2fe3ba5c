/*
 * Routes the status to one of two popups and closes the other first, so a new status replaces what
 * an earlier one opened.
 */
#include "core/UpdateGroup.h"

#include "core/Pool.h"
#include "home/PopupMaintenance.h"
#include "home/PopupUpdate.h"

namespace ZEV {

void UpdateGroup::LocateGroup() { Pool::Set<UpdateGroup>(this); }

void UpdateGroup::Show(const std::optional<std::string>& status) {
  ZEV::PopupUpdate* update = PopupUpdate.Get();
  ZEV::PopupMaintenance* maintenance = PopupMaintenance.Get();
  if (status && *status == MAINTAIN) {
    if (update) update->Hide();
    if (maintenance) maintenance->Show();
    return;
  }
  // The qualified name bypasses virtual dispatch and runs BasePopup's Hide even if
  // PopupMaintenance overrides it.
  if (maintenance) maintenance->BasePopup::Hide();
  if (update) update->Show(status);
}

}  // namespace ZEV
