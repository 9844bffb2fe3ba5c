#pragma once
// JSON text of any record with the JSON library's default settings: compact, members in
// declaration order, enums as numbers.
#include <string>

#include "engine/io/Json.h"

namespace ZEV {

class NumberFormatter {
public:
  template <typename T>
  static std::string JsonSerialize(const T& obj) {
    return engine::Json::ToJson(obj);
  }
};

}  // namespace ZEV
