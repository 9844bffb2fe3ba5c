#pragma once
// The moderation verdict on one picture; only isNsfw decides.
#include "engine/io/JsonTable.h"

namespace ZEV {

struct VerifyImageData {
  bool _isNsfw = false;
  bool isNsfw = false;

  static const engine::JsonTable<VerifyImageData>& JsonTable() {
    static const auto table = engine::JsonTable<VerifyImageData>()
                                  .Field("_isNsfw", &VerifyImageData::_isNsfw)
                                  .Field("isNsfw", &VerifyImageData::isNsfw);
    return table;
  }
};

}  // namespace ZEV
