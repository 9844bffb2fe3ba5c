/*
 * Deals prompts from a shuffled working copy that is refilled once it runs out.
 */
#include "core/ListPromptConfig.h"

#include "core/RandomPro.h"

namespace ZEV {

std::string ListPromptConfig::GetFakeRandom() {
  if (fakePrompts.empty() && tempFakePrompts.empty()) return {};
  RandomPro random;
  // With three prompts, calls one to three empty the copy and the fourth refills and reshuffles
  // it; the last prompt of one cycle may open the next.
  if (tempFakePrompts.empty()) {
    tempFakePrompts = fakePrompts;
    random.Shuffle(tempFakePrompts);
  }
  return random.SampleRemove(tempFakePrompts);
}

const engine::JsonTable<ListPromptConfig>& ListPromptConfig::JsonTable() {
  static const auto table = engine::JsonTable<ListPromptConfig>()
                                .Field("fakePrompts", &ListPromptConfig::fakePrompts)
                                .Field("tempFakePrompts", &ListPromptConfig::tempFakePrompts)
                                .NotStored();
  return table;
}

}  // namespace ZEV
