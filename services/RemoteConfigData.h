/*
 * Describes one remote value as four strings mapped to JSON keys of the same names. ServicesConfig
 * holds these through shared pointers and, when it adds one to its list, compares pointers and not
 * keyName.
 */
#pragma once
#include <string>

#include "engine/io/JsonTable.h"

namespace ZEV {

// A value read from the remote store under keyName.
class RemoteConfigData {
public:
  std::string keyName;
  std::string remoteKeyAndroid;
  std::string remoteKeyIOS;
  std::string testValue;

  static const engine::JsonTable<RemoteConfigData>& JsonTable() {
    static const auto table = engine::JsonTable<RemoteConfigData>()
                                  .Field("keyName", &RemoteConfigData::keyName)
                                  .Field("remoteKeyAndroid", &RemoteConfigData::remoteKeyAndroid)
                                  .Field("remoteKeyIOS", &RemoteConfigData::remoteKeyIOS)
                                  .Field("testValue", &RemoteConfigData::testValue);
    return table;
  }
};

}  // namespace ZEV
