#pragma once
// The prompts the offline server mode hands out, each once per cycle.
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "engine/io/Json.h"

namespace ZEV {

class ListPromptConfig : public BaseConfig {
public:
  std::vector<std::string> fakePrompts;
  std::vector<std::string> tempFakePrompts;  // left in the current cycle; not saved

  // The next canned prompt: every prompt once before any repeats; empty text when there are none.
  std::string GetFakeRandom();

  static const engine::JsonTable<ListPromptConfig>& JsonTable();
};

}  // namespace ZEV
