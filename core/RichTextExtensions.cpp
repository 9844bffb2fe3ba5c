/*
 * Adds size, bold, italic and colour tags to a builder. The overloads taking a builder by lvalue
 * reference do the work: they append the opening tag and queue the closing one. The text and
 * temporary-builder overloads call those and hand back a builder by value.
 */
#include "core/RichTextExtensions.h"

#include <charconv>
#include <string>

namespace ZEV::StringFormatter {

namespace {

// Gives "<size=24>" for 24. to_chars writes no terminating zero, so the digits are appended by
// their end pointer.
std::string SizeTag(int size) {
  char digits[16];
  auto result = std::to_chars(digits, digits + sizeof(digits), size);
  std::string tag = "<size=";
  tag.append(digits, result.ptr);
  tag.push_back('>');
  return tag;
}

}  // namespace

FormattedStringBuilder& RichTextExtensions::Size(FormattedStringBuilder& source, int size) {
  source.Append(SizeTag(size));
  // Closing tags come out newest first, which keeps the pairs nested when several operations are
  // applied.
  source.PushToEnd("</size>");
  return source;
}

FormattedStringBuilder& RichTextExtensions::Bold(FormattedStringBuilder& source) {
  source.Append("<b>");
  source.PushToEnd("</b>");
  return source;
}

FormattedStringBuilder& RichTextExtensions::Italic(FormattedStringBuilder& source) {
  source.Append("<i>");
  source.PushToEnd("</i>");
  return source;
}

FormattedStringBuilder& RichTextExtensions::Color(FormattedStringBuilder& source,
                                                  std::string_view color) {
  std::string tag = "<color=";
  tag.append(color);
  tag.push_back('>');
  source.Append(tag);
  source.PushToEnd("</color>");
  return source;
}

// builder is a named object, so the inner call picks the lvalue overload and doesn't recurse.
FormattedStringBuilder RichTextExtensions::Size(std::string_view source, int size) {
  FormattedStringBuilder builder(source);
  Size(builder, size);
  return builder;
}
// A named rvalue reference is itself an lvalue, so this too reaches the lvalue overload. Returning
// by value keeps the result alive after the caller's temporary is gone.
FormattedStringBuilder RichTextExtensions::Size(FormattedStringBuilder&& source, int size) {
  Size(source, size);
  return std::move(source);
}

FormattedStringBuilder RichTextExtensions::Bold(std::string_view source) {
  FormattedStringBuilder builder(source);
  Bold(builder);
  return builder;
}
FormattedStringBuilder RichTextExtensions::Bold(FormattedStringBuilder&& source) {
  Bold(source);
  return std::move(source);
}

FormattedStringBuilder RichTextExtensions::Italic(std::string_view source) {
  FormattedStringBuilder builder(source);
  Italic(builder);
  return builder;
}
FormattedStringBuilder RichTextExtensions::Italic(FormattedStringBuilder&& source) {
  Italic(source);
  return std::move(source);
}

FormattedStringBuilder RichTextExtensions::Color(std::string_view source, std::string_view color) {
  FormattedStringBuilder builder(source);
  Color(builder, color);
  return builder;
}
FormattedStringBuilder RichTextExtensions::Color(FormattedStringBuilder&& source,
                                                 std::string_view color) {
  Color(source, color);
  return std::move(source);
}

}  // namespace ZEV::StringFormatter
