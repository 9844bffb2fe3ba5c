/*
 * Switches the shown flag and the node's active state together; without a node only the flag
 * changes.
 */
#include "core/BaseToast.h"

#include "engine/kernel/Node.h"

namespace ZEV {

void BaseToast::Show() {
  m_IsShowing = true;
  if (gameObject()) gameObject()->SetActive(true);
}

void BaseToast::Hide() {
  m_IsShowing = false;
  if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace ZEV
