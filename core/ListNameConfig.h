#pragma once
// The names offered for a new companion.
#include <string>
#include <vector>

#include "core/BaseConfig.h"
#include "engine/io/Json.h"

namespace ZEV {

class ListNameConfig : public BaseConfig {
public:
  std::string docUrl;  // spreadsheet to import from (editor only)
  std::vector<std::string> names;

  // A uniformly random name; empty text when there are none.
  std::string GetRandomNewNameGF() const;
  // The spreadsheet import exists in the editor tooling only; here it logs and changes nothing.
  void LoadFromGoogleDoc();

  static const engine::JsonTable<ListNameConfig>& JsonTable();
};

}  // namespace ZEV
