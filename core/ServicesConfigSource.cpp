/*
 * Finds the services hub through Controllers and returns a plain pointer to its configuration,
 * without passing on ownership.
 */
#include "core/ServicesConfigSource.h"

#include <type_traits>

#include "core/Controllers.h"

#include "services/ServicesController.h"

namespace ZEV {

namespace {
// Chosen at compile time by how the hub holds config: a smart pointer gives get(), a raw pointer
// itself, a plain member its address. It has to be a template, so that the branches that do not
// fit the type are discarded uncompiled.
template <typename Hub>
ServicesConfig* ConfigOf(Hub* hub) {
  if constexpr (requires { hub->config.get(); })
    return hub->config.get();
  else if constexpr (std::is_pointer_v<decltype(hub->config)>)
    return hub->config;
  else
    return &hub->config;
}
}  // namespace

ServicesConfig* ServicesConfigForConsent() {
  auto* hub = ::Controllers::Get<ServicesController>();
  return hub ? ConfigOf(hub) : nullptr;
}

}  // namespace ZEV
