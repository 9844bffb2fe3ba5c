#pragma once
// Why a backend answer that should carry a payload with a list carries nothing usable: the
// picture steps fall back on any of these, logging the reason.
#include <string>

#include "engine/async/Promise.h"

namespace ZEV {

class AnswerParts {
public:
  // "" when the answer has its data and hasList(data) is true; else the missing part.
  template <typename R, typename HasList>
  static std::string Missing(const engine::Outcome<R>& answer, HasList hasList, const char* listName) {
    if (!answer.HasValue()) return "no answer";
    if (!answer.value->data) return "the answer has no data";
    if (!hasList(*answer.value->data)) return std::string("the answer has no ") + listName;
    return {};
  }
};

}  // namespace ZEV
