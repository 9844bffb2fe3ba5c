/*
 * Forwards active flags to nodes, doing nothing where no node is found. A literal nullptr as first
 * argument is ambiguous between the two pointer overloads, so it needs a cast.
 */
#include "core/_BaseBehaviour.h"

#include "engine/kernel/Component.h"
#include "engine/kernel/Node.h"

namespace ZEV {

void _BaseBehaviour::SetActive(bool isActive) {
  if (engine::Node* node = gameObject()) node->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::Node* gameObj, bool isActive) {
  if (gameObj) gameObj->SetActive(isActive);
}

void _BaseBehaviour::SetActive(engine::Component* component, bool isActive) {
  if (component && component->gameObject()) component->gameObject()->SetActive(isActive);
}

}  // namespace ZEV
