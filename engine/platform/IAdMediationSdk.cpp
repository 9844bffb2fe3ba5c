/*
 * Finds an advert error's printable name in its JSON name table.
 */
#include "engine/platform/IAdMediationSdk.h"

namespace engine {

std::string AdErrorCodeName(AdErrorCode code) {
  return std::string(EnumName(code).value_or("Unspecified"));
}

}  // namespace engine
