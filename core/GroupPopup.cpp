/*
 * Collects the popups below this node once and uses that list to register them and to find one by
 * node name. The list holds weak references, so a destroyed popup is passed over.
 */
#include "core/GroupPopup.h"

#include "core/BasePopup.h"
#include "engine/kernel/Log.h"

namespace ZEV {

const GroupPopup::PopupList& GroupPopup::ListPopup() {
  return *SingleCreateIfNotExist<PopupList>([this] {
    std::vector<BasePopup*> found;
    if (gameObject()) gameObject()->GetComponentsInChildren<BasePopup>(found, true);
    PopupList list;
    list.reserve(found.size());
    for (BasePopup* popup : found) list.emplace_back(popup);
    return list;
  });
}

void GroupPopup::LocateGroup() {
  Pool::Set<GroupPopup>(this);
  for (const auto& popup : ListPopup())
    if (BasePopup* p = popup.Get()) p->LocateScreen();
}

BasePopup* GroupPopup::FindPopup(std::string_view nodeName) {
  // Names are compared exactly, and when two nodes share one, the earlier in the list is returned.
  for (const auto& popup : ListPopup())
    if (BasePopup* p = popup.Get(); p && p->gameObject() && p->gameObject()->Name() == nodeName) return p;
  return nullptr;
}

void GroupPopup::ShowPopup(BasePopup* popup) {
  if (!popup) {
    engine::Log::Warning("ShowPopup: no popup to show");
    return;
  }
  popup->Show();
}

}  // namespace ZEV
