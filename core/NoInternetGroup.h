#pragma once
// Holds the no-connection popup; the backend client reads it through Pool.
#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class PopupNoInternet;

class NoInternetGroup : public _BaseBehaviour, public IGroup {
public:
  // Registers the group as NoInternetGroup.
  void LocateGroup() override;

  engine::Weak<ZEV::PopupNoInternet> PopupNoInternet;
};

}  // namespace ZEV
