#pragma once
// The four client-describing headers on their own, for requests outside the backend client.
#include "engine/net/HttpRequest.h"

namespace ZEV {

class INetworkData;

class ClientHeader {
public:
  // Sets "ab_code", "platform", "version_code" (the Android entry when running on Android, else
  // the iOS one) and "last_inter_rev".
  static void AddRequestHeader(engine::HttpRequest& request, const INetworkData& data);
  // A float as the invariant culture writes it: shortest text, a point as decimal separator.
  static std::string FormatFloat(float value);
};

}  // namespace ZEV
