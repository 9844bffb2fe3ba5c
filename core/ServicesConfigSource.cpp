#include "core/ServicesConfigSource.h"

#include <type_traits>

#include "core/Controllers.h"

// The hub lives in the services subsystem; until its header exists the consent step gets null.
#if __has_include("services/ServicesController.h")
#include "services/ServicesController.h"
#define SORREL_HAS_SERVICES_HUB 1
#endif

namespace ZEV {

#ifdef SORREL_HAS_SERVICES_HUB
namespace {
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
#else
ServicesConfig* ServicesConfigForConsent() { return nullptr; }
#endif

}  // namespace ZEV
