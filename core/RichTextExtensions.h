/*
 * Declares four tag operations and a set of named colours built on them. Each operation has three
 * overloads, and the kind of argument decides whether a new builder is made, the caller's is
 * changed, or a temporary is passed along. The named colours only forward to Color, so they follow
 * the same choice.
 */
#pragma once
// Rich-text tags for a text or a builder: every operation takes either a text (it starts a new
// builder wrapping it) or a builder (it adds to that builder and returns it), so calls chain:
// Red(Bold("x")) gives "<b><color=red>x</color></b>". Neither the colour nor the text is escaped.
#include <string_view>
#include <utility>

#include "core/FormattedStringBuilder.h"

namespace ZEV::StringFormatter {

// Holds no state; all of it lives in the builder. A tag applied later sits inside the earlier
// ones: Size(Bold("x"), 20) gives "<b><size=20>x</size></b>".
class RichTextExtensions {
public:
  static FormattedStringBuilder Size(std::string_view source, int size);
  // Changes the caller's builder and returns a reference to it, so the result must not outlive
  // that builder.
  static FormattedStringBuilder& Size(FormattedStringBuilder& source, int size);
  // Takes the result of an earlier call in a chain and moves it on instead of starting a new
  // builder.
  static FormattedStringBuilder Size(FormattedStringBuilder&& source, int size);

  static FormattedStringBuilder Bold(std::string_view source);
  static FormattedStringBuilder& Bold(FormattedStringBuilder& source);
  static FormattedStringBuilder Bold(FormattedStringBuilder&& source);

  static FormattedStringBuilder Italic(std::string_view source);
  static FormattedStringBuilder& Italic(FormattedStringBuilder& source);
  static FormattedStringBuilder Italic(FormattedStringBuilder&& source);

  // The colour is placed as given right after "<color=", so it may be any text the rich-text
  // reader understands.
  static FormattedStringBuilder Color(std::string_view source, std::string_view color);
  static FormattedStringBuilder& Color(FormattedStringBuilder& source, std::string_view color);
  static FormattedStringBuilder Color(FormattedStringBuilder&& source, std::string_view color);

  // decltype(auto) keeps the return kind of the chosen Color overload: a reference for a named
  // builder, a value for a text or a temporary. Plain auto would return a copy, and further calls
  // in the chain would miss the caller's builder.
  template <typename S>
  static decltype(auto) Aqua(S&& source) {
    // Without the forward, a temporary would arrive as an lvalue and the returned reference would
    // dangle after the full expression.
    return Color(std::forward<S>(source), "aqua");
  }
  template <typename S>
  static decltype(auto) Black(S&& source) {
    return Color(std::forward<S>(source), "black");
  }
  template <typename S>
  static decltype(auto) Blue(S&& source) {
    return Color(std::forward<S>(source), "blue");
  }
  template <typename S>
  static decltype(auto) Brown(S&& source) {
    return Color(std::forward<S>(source), "brown");
  }
  // Cyan and Aqua stay separate tag names; neither is mapped to the other here.
  template <typename S>
  static decltype(auto) Cyan(S&& source) {
    return Color(std::forward<S>(source), "cyan");
  }
  template <typename S>
  static decltype(auto) DarkBlue(S&& source) {
    return Color(std::forward<S>(source), "darkblue");
  }
  template <typename S>
  static decltype(auto) Fuchsia(S&& source) {
    return Color(std::forward<S>(source), "fuchsia");
  }
  template <typename S>
  static decltype(auto) Green(S&& source) {
    return Color(std::forward<S>(source), "green");
  }
  template <typename S>
  static decltype(auto) Grey(S&& source) {
    return Color(std::forward<S>(source), "grey");
  }
  template <typename S>
  static decltype(auto) LightBlue(S&& source) {
    return Color(std::forward<S>(source), "lightblue");
  }
  template <typename S>
  static decltype(auto) Lime(S&& source) {
    return Color(std::forward<S>(source), "lime");
  }
  template <typename S>
  static decltype(auto) Magenta(S&& source) {
    return Color(std::forward<S>(source), "magenta");
  }
  template <typename S>
  static decltype(auto) Maroon(S&& source) {
    return Color(std::forward<S>(source), "maroon");
  }
  template <typename S>
  static decltype(auto) Navy(S&& source) {
    return Color(std::forward<S>(source), "navy");
  }
  template <typename S>
  static decltype(auto) Olive(S&& source) {
    return Color(std::forward<S>(source), "olive");
  }
  template <typename S>
  static decltype(auto) Orange(S&& source) {
    return Color(std::forward<S>(source), "orange");
  }
  template <typename S>
  static decltype(auto) Purple(S&& source) {
    return Color(std::forward<S>(source), "purple");
  }
  template <typename S>
  static decltype(auto) Red(S&& source) {
    return Color(std::forward<S>(source), "red");
  }
  template <typename S>
  static decltype(auto) Silver(S&& source) {
    return Color(std::forward<S>(source), "silver");
  }
  template <typename S>
  static decltype(auto) Teal(S&& source) {
    return Color(std::forward<S>(source), "teal");
  }
  template <typename S>
  static decltype(auto) White(S&& source) {
    return Color(std::forward<S>(source), "white");
  }
  // A new colour needs only another forwarder of this shape, with the name the tag should carry.
  template <typename S>
  static decltype(auto) Yellow(S&& source) {
    return Color(std::forward<S>(source), "yellow");
  }
};

}  // namespace ZEV::StringFormatter
