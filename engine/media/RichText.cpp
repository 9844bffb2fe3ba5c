/*
 * Turns markup into visible text plus byte-range spans in a single left-to-right pass. Parse looks
 * for the next '<', appends the text before it in the current style, then either lets ApplyTag
 * change the StyleState or shows the '<' as a plain character. Strip runs the same pass and keeps
 * only the text.
 */
#include "engine/media/RichText.h"

#include <charconv>

namespace engine::media {
namespace {

// Bold and italic only need a depth, while sizes and colours are stacks, so that a closer brings
// back the enclosing value.
struct StyleState {
  int boldDepth = 0;
  int italicDepth = 0;
  std::vector<int> sizes;
  std::vector<Color> colors;
};

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Applies the tag to the state; false when it is not a tag we understand in this position.
bool ApplyTag(std::string_view tag, StyleState& s) {
  if (tag == "b") return ++s.boldDepth, true;
  if (tag == "i") return ++s.italicDepth, true;
  if (tag == "/b") return s.boldDepth > 0 ? (--s.boldDepth, true) : false;
  if (tag == "/i") return s.italicDepth > 0 ? (--s.italicDepth, true) : false;
  if (tag == "/size") return s.sizes.empty() ? false : (s.sizes.pop_back(), true);
  if (tag == "/color") return s.colors.empty() ? false : (s.colors.pop_back(), true);
  if (tag.starts_with("size=")) {
    std::string_view v = Unquote(tag.substr(5));
    int size = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The number must fill the whole value: from_chars stops at the p of 12px, so that tag is
    // refused. Sizes run from 1 to 1000.
    if (ec != std::errc() || end != v.data() + v.size() || size <= 0 || size > 1000) return false;
    s.sizes.push_back(size);
    return true;
  }
  if (tag.starts_with("color=")) {
    auto color = Color::Parse(Unquote(tag.substr(6)));
    if (!color) return false;
    s.colors.push_back(*color);
    return true;
  }
  return false;
}

}  // namespace

void RichText::Parse(std::string_view source, bool rich, int baseSize, FontStyle baseStyle, std::string& visible,
                     std::vector<StyledSpan>& spans) {
  // source must not point into visible, which is emptied before source is read.
  visible.clear();
  spans.clear();
  StyleState state;
  auto current = [&] {
    StyledSpan span;
    span.size = state.sizes.empty() ? baseSize : state.sizes.back();
    // Tags add to the base style and cannot take bold or italic away from it.
    span.style = MakeFontStyle(IsBold(baseStyle) || state.boldDepth > 0, IsItalic(baseStyle) || state.italicDepth > 0);
    span.hasColor = !state.colors.empty();
    if (span.hasColor) span.color = state.colors.back();
    return span;
  };
  auto sameStyle = [](const StyledSpan& a, const StyledSpan& b) {
    return a.size == b.size && a.style == b.style && a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color);
  };
  auto append = [&](std::string_view chars) {
    if (chars.empty()) return;
    StyledSpan style = current();
    auto begin = static_cast<uint32_t>(visible.size());
    visible.append(chars);
    auto end = static_cast<uint32_t>(visible.size());
    // Text on either side of a refused '<' joins one span: "1 < 2" gives a single span of bytes 0
    // to 5.
    if (!spans.empty() && spans.back().end == begin && sameStyle(spans.back(), style)) {
      spans.back().end = end;
      return;
    }
    style.begin = begin;
    style.end = end;
    spans.push_back(style);
  };

  size_t i = 0;
  while (i < source.size()) {
    size_t lt = rich ? source.find('<', i) : std::string_view::npos;
    if (lt == std::string_view::npos) {
      append(source.substr(i));
      break;
    }
    append(source.substr(i, lt - i));
    size_t gt = source.find('>', lt + 1);
    size_t nextLt = source.find('<', lt + 1);
    // A second '<' before the '>' means the first one opened no tag.
    if (gt == std::string_view::npos || (nextLt != std::string_view::npos && nextLt < gt) ||
        !ApplyTag(source.substr(lt + 1, gt - lt - 1), state)) {
      append(source.substr(lt, 1));
      // Only the '<' is used up, so a tag starting right after it is still found.
      i = lt + 1;
      continue;
    }
    i = gt + 1;
  }
}

std::string RichText::Strip(std::string_view source) {
  std::string visible;
  std::vector<StyledSpan> spans;
  Parse(source, true, 1, FontStyle::Normal, visible, spans);
  return visible;
}

}  // namespace engine::media
