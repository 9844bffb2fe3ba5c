#pragma once
// Where the common request headers take their values, read at every request (so a token stored
// by a login applies to the next request). The scene wires it to the player record, the
// services record and configuration; tests fake it.
#include <string>

namespace ZEV {

class INetworkData {
public:
  virtual ~INetworkData() = default;
  virtual std::string AccessToken() const = 0;
  virtual std::string AbVersionName() const = 0;
  virtual std::string Platform() const = 0;  // the configured platform name
  virtual std::string AndroidVersion() const = 0;
  virtual std::string IosVersion() const = 0;
  virtual float LastRevInter() const = 0;
};

}  // namespace ZEV
