/*
 * Adds rotateVector.z times the frame's delta time to the RectTransform's z rotation; without a
 * RectTransform nothing turns.
 */
#include "home/AutoRotate.h"

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

void AutoRotate::Update() {
  auto* rect = GetNode() ? GetNode()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect || rotateVector.z == 0) return;
  rect->SetRotationZ(rect->RotationZ() + rotateVector.z * engine::Time::deltaTime());
}

}  // namespace ZEV
