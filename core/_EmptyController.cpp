/*
 * Registers under its own type and, of the events raised to it, reacts to EventList::NONE alone,
 * with a log line.
 */
#include "core/_EmptyController.h"

#include "core/EventList.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"

namespace ZEV {

void _EmptyController::LocateController() { ::Controllers::Add<_EmptyController>(this); }

// Without a node it counts as inactive.
bool _EmptyController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void _EmptyController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

}  // namespace ZEV
