#pragma once
// Wraps a text in rich-text tags so that they nest: opening tags in the order they were added,
// the text, then closing tags from the most recent back to the first.
#include <string>
#include <string_view>
#include <vector>

namespace ZEV::StringFormatter {

class FormattedStringBuilder {
public:
  FormattedStringBuilder() = default;
  FormattedStringBuilder(std::string_view value) : m_String(value) {}  // NOLINT: from text

  const std::string& String() const { return m_String; }

  // Adds an opening tag.
  void Append(std::string_view value) { _openingTagsBuilder.append(value); }
  // Pushes a closing tag.
  void PushToEnd(std::string_view value) { _closingTagsStack.emplace_back(value); }
  // value wrapped in the tags; the builder itself does not change.
  std::string Apply(std::string_view value) const;
  std::string ToString() const { return Apply(m_String); }
  operator std::string() const { return ToString(); }  // NOLINT: usable wherever text is

private:
  std::string m_String;
  std::string _openingTagsBuilder;
  std::vector<std::string> _closingTagsStack;
};

}  // namespace ZEV::StringFormatter
