#pragma once
// Holds the toasts; reached as ToastGroup(). Notify() is the text toast in use.
#include <vector>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class BaseToast;
class ToastNotify;

class ToastGroup : public _BaseBehaviour, public IGroup {
public:
  using ToastList = std::vector<engine::Weak<BaseToast>>;

  // Registers the group as ToastGroup, then hides every toast.
  void LocateGroup() override;
  void HideAllToast();
  // The toasts under the group that are active when first asked for, found once.
  const ToastList& ListToast();
  // The first text toast under the group, inactive included, found once.
  ToastNotify* Notify();
};

}  // namespace ZEV
