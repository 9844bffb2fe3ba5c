/*
 * Assembles the tagged text in a single string, reserved at its full size beforehand so that the
 * appends do not reallocate.
 */
#include "core/FormattedStringBuilder.h"

namespace ZEV::StringFormatter {

std::string FormattedStringBuilder::Apply(std::string_view value) const {
  std::string out;
  size_t size = _openingTagsBuilder.size() + value.size();
  for (const auto& tag : _closingTagsStack) size += tag.size();
  out.reserve(size);
  out.append(_openingTagsBuilder);
  out.append(value);
  // Tags pushed as A, then B come out as B, A, so the tag opened last closes first.
  for (auto it = _closingTagsStack.rbegin(); it != _closingTagsStack.rend(); ++it) out.append(*it);
  return out;
}

}  // namespace ZEV::StringFormatter
