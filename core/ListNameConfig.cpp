/*
 * Picks a random companion name from the configured list and maps the config's two fields to their
 * JSON keys.
 */
#include "core/ListNameConfig.h"

#include "core/RandomPro.h"
#include "engine/kernel/Log.h"

namespace ZEV {

std::string ListNameConfig::GetRandomNewNameGF() const {
  // An empty list ends here, so Sample is only asked to pick from at least one name.
  if (names.empty()) return {};
  RandomPro random;
  return random.Sample(names);
}

void ListNameConfig::LoadFromGoogleDoc() { engine::Log::Error("the name import runs in the editor tooling only"); }

const engine::JsonTable<ListNameConfig>& ListNameConfig::JsonTable() {
  static const auto table = engine::JsonTable<ListNameConfig>()
                                .Field("docUrl", &ListNameConfig::docUrl)
                                .Field("names", &ListNameConfig::names);
  return table;
}

}  // namespace ZEV
