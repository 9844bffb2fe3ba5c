#pragma once
// Holds the popups of the start-up version gate. After each login the backend client hands it
// the backend's version status: "maintain" opens the maintenance popup, anything else closes it
// and lets the update popup decide ("force_update", "recommend_update" or nothing to show).
#include <optional>
#include <string>

#include "core/IGroup.h"
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace ZEV {

class PopupUpdate;
class PopupMaintenance;

class UpdateGroup : public _BaseBehaviour, public IGroup {
public:
  static constexpr const char* MAINTAIN = "maintain";

  // Registers the group as UpdateGroup.
  void LocateGroup() override;
  void Show(const std::optional<std::string>& status);

  engine::Weak<ZEV::PopupUpdate> PopupUpdate;
  engine::Weak<ZEV::PopupMaintenance> PopupMaintenance;
};

}  // namespace ZEV
