/*
 * Registers the toast group in the pool and hides its toasts, looking both the list and the text
 * toast up through the cached getters of the base class.
 */
#include "core/ToastGroup.h"

#include "core/Pool.h"
#include "core/ToastNotify.h"
#include "engine/kernel/Node.h"

namespace ZEV {

void ToastGroup::LocateGroup() {
  Pool::Set<ToastGroup>(this);
  HideAllToast();
}

void ToastGroup::HideAllToast() {
  for (const auto& toast : ListToast())
    if (BaseToast* t = toast.Get()) t->Hide();
}

const ToastGroup::ToastList& ToastGroup::ListToast() {
  // HideAllToast asks for this list, so LocateGroup fixes its contents unless an earlier call did;
  // toasts added later are not in it.
  return *SingleCreateIfNotExist<ToastList>("ListToast", [this] {
    std::vector<BaseToast*> found;
    if (gameObject()) gameObject()->GetComponentsInChildren<BaseToast>(found, false);
    ToastList list;
    for (BaseToast* toast : found) list.emplace_back(toast);
    return list;
  });
}

ToastNotify* ToastGroup::Notify() { return SingleGetChild<ToastNotify>(true); }

}  // namespace ZEV
