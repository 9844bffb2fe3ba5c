#pragma once
// What the region lookup answers about the caller's own address. Other keys of the answer are
// ignored.
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

class CountryInfoIP {
public:
  std::string ipAddress;
  std::string countryCode;
  std::string countryName;
  std::string region;

  static const engine::JsonTable<CountryInfoIP>& JsonTable() {
    static const auto table = engine::JsonTable<CountryInfoIP>()
                                  .Field("ipAddress", &CountryInfoIP::ipAddress)
                                  .Field("countryCode", &CountryInfoIP::countryCode)
                                  .Field("countryName", &CountryInfoIP::countryName)
                                  .Field("region", &CountryInfoIP::region);
    return table;
  }
};

}  // namespace ZEV
