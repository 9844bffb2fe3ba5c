#pragma once
// One fragment of a label's text, and whether it is a term to translate.
#include <string>
#include <utility>

namespace ZEV {

struct LocalizeContent {
  std::string content;
  bool isLocalize = false;

  LocalizeContent() = default;
  LocalizeContent(std::string text, bool localize) : content(std::move(text)), isLocalize(localize) {}
};

}  // namespace ZEV
