#pragma once
// The device's advertising id. A desktop has none: the id is empty.
#include <string>

namespace engine {

struct AdvertisingIdResult {
  std::string id;     // empty when there is none
  std::string error;  // set when reading failed (a phone bridge can throw)
};

class IAdvertisingId {
public:
  virtual ~IAdvertisingId() = default;
  virtual AdvertisingIdResult Read() = 0;
};

}  // namespace engine
