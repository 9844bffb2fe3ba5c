/*
 * Lays out a string through the shared layout cache and turns the result into draw runs. Setters
 * that affect the layout call Invalidate, which drops the two held layouts; measuring and drawing
 * go through LayoutAt, which fetches them again on demand. CurrentLayout picks the wrapped or
 * unwrapped one, so sizes, the overflow test, glyphs and caret agree. Caret and glyph lifts are
 * byte offsets into the shown text, the same offsets that the layout's runs carry.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/media/FontLibrary.h"
#include "engine/media/RichText.h"
#include "engine/media/TextLayoutCache.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
constexpr float CARET_WIDTH = 3;
// Absorbs float rounding, so a rectangle sized exactly to the preferred width or height neither
// wraps nor loses a line.
constexpr float FIT_EPSILON = 0.01f;
}  // namespace

void Text::Invalidate() {
  m_Unwrapped.reset();
  m_Wrapped.reset();
  m_WrappedWidth = -1;
  MarkLayoutDirty();
}

void Text::SetText(std::string text) {
  if (m_Text == text) return;
  m_Text = std::move(text);
  Invalidate();
}

void Text::SetFontSize(int size) {
  // Clamped before the comparison, so asking for 0 when the size is already 1 does not discard the
  // layouts.
  size = std::max(1, size);
  if (m_FontSize == size) return;
  m_FontSize = size;
  Invalidate();
}

void Text::SetFontStyle(media::FontStyle style) {
  if (m_Style == style) return;
  m_Style = style;
  Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  if (m_HorizontalOverflow == mode) return;
  m_HorizontalOverflow = mode;
  Invalidate();
}

void Text::SetSupportRichText(bool rich) {
  if (m_RichText == rich) return;
  m_RichText = rich;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  if (m_LineSpacing == spacing) return;
  m_LineSpacing = spacing;
  Invalidate();
}

const std::shared_ptr<media::Font>& Text::GetFont() const {
  // The default is resolved on first use and kept; SetFont(nullptr) brings it back at the next
  // call.
  if (!m_Font) m_Font = media::FontLibrary::Default();
  return m_Font;
}

void Text::SetFont(std::shared_ptr<media::Font> font) {
  if (m_Font == font) return;
  m_Font = std::move(font);
  Invalidate();
}

std::string Text::ShownText() const { return m_RichText ? media::RichText::Strip(m_Text) : m_Text; }

media::TextLayoutParams Text::Params(float wrapWidth) const {
  media::TextLayoutParams p;
  p.text = m_Text;
  p.font = GetFont().get();
  p.size = m_FontSize;
  p.style = m_Style;
  p.richText = m_RichText;
  p.wrapWidth = wrapWidth;
  p.lineSpacing = m_LineSpacing;
  return p;
}

// A width of 0 or less means no wrapping. The reference stays valid until Invalidate or, for the
// wrapped layout, until a call with another positive width replaces it.
const media::TextLayout& Text::LayoutAt(float wrapWidth) const {
  if (wrapWidth <= 0) {
    if (!m_Unwrapped) m_Unwrapped = media::TextLayoutCache::Shared().Get(Params(0));
    return *m_Unwrapped;
  }
  if (!m_Wrapped || m_WrappedWidth != wrapWidth) {
    m_Wrapped = media::TextLayoutCache::Shared().Get(Params(wrapWidth));
    m_WrappedWidth = wrapWidth;
  }
  return *m_Wrapped;
}

const media::TextLayout& Text::CurrentLayout() const {
  if (m_HorizontalOverflow == HorizontalWrapMode::Overflow) return LayoutAt(0);
  RectTransform* rect = GetRectTransform();
  float width = rect ? rect->Size().x : 0;
  // A text as wide as its own unwrapped width never wraps; skip the second layout.
  const media::TextLayout& unwrapped = LayoutAt(0);
  if (width + FIT_EPSILON >= unwrapped.width) return unwrapped;
  // Raised to at least 1 because LayoutAt reads 0 as unwrapped, which would turn a collapsed
  // rectangle's text into one long line.
  return LayoutAt(std::max(width, 1.0f));
}

bool Text::IsOverflowing() const {
  RectTransform* rect = GetRectTransform();
  if (!rect) return false;
  const Vec2 size = rect->Size();
  const media::TextLayout& layout = CurrentLayout();
  for (const media::TextLine& line : layout.lines) {
    if (line.width > size.x + FIT_EPSILON) return true;
    if (line.y + line.height > size.y + FIT_EPSILON) return true;
  }
  return false;
}

float Text::PreferredWidth() const { return LayoutAt(0).width; }

// When wrapping, this depends on the rectangle's present width, so the width must be settled
// before the height is asked for.
float Text::PreferredHeight() const { return CurrentLayout().height; }

void Text::AppendDraw(const DrawContext& ctx, DrawList& out) const {
  const media::TextLayout& layout = CurrentLayout();
  const Rect& r = ctx.rect;
  size_t visible = layout.lines.size();
  if (m_VerticalOverflow == VerticalWrapMode::Truncate) {
    visible = 0;
    while (visible < layout.lines.size() &&
           layout.lines[visible].y + layout.lines[visible].height <= r.height + FIT_EPSILON)
      ++visible;
  }
  // Counts just the lines drawn, so alignment places what is visible: 40 of text in 50 at a
  // fraction of 0.5 starts 5 below the top. Overflowing text can make the offset negative.
  float blockHeight = visible ? layout.lines[visible - 1].y + layout.lines[visible - 1].height : 0;
  float topOffset = (r.height - blockHeight) * VerticalFractionFromTop(m_Alignment);
  if (visible > 0) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.source = this;
    item.color = DrawColor(ctx);
    ctx.Place(item, r);
    // An index into the run list shared by the whole DrawList, so this item's runs must stay
    // contiguous.
    item.firstRun = static_cast<uint32_t>(out.runs.size());
    float ppu = ctx.PixelsPerUnit();
    for (size_t l = 0; l < visible; ++l) {
      const media::TextLine& line = layout.lines[l];
      float lineX = r.xMin() + (r.width - line.width) * HorizontalFraction(m_Alignment);
      for (uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
        const media::TextRun& run = layout.runs[i];
        TextRunItem runItem;
        runItem.text = layout.RunText(run);
        runItem.font = run.font ? run.font : layout.font;
        // Layout y grows downward from the block's top while the rectangle's y grows upward, hence
        // the subtraction.
        Vec2 topLeft = ctx.ToScreen({lineX + run.x, r.yMax() - topOffset - run.y});
        runItem.x = topLeft.x;
        runItem.y = topLeft.y;
        runItem.pixelSize = static_cast<float>(run.size) * ppu;
        runItem.width = run.width * ppu;
        runItem.style = run.style;
        // A colour tag replaces the colour, but its alpha is still multiplied by the item's, so
        // tagged text fades with the rest.
        runItem.color = run.hasColor ? Color(run.color.r, run.color.g, run.color.b, run.color.a * item.color.a)
                                     : item.color;
        // A run that starts past the end of the lifts is drawn whole, which saves measuring each
        // glyph.
        if (!m_GlyphLift.empty() && run.begin < m_GlyphLift.size() && runItem.font)
          AppendLiftedRun(ctx, out, layout, run, runItem, lineX, r.yMax() - topOffset);
        else
          out.runs.push_back(runItem);
      }
    }
    // Counted afterwards, as a lifted run adds one entry per code point.
    item.runCount = static_cast<uint32_t>(out.runs.size()) - item.firstRun;
    out.items.push_back(item);
  }
  // Outside the visible-lines test, so an empty text still shows its caret.
  if (m_Caret >= 0) AppendCaret(ctx, out, topOffset);
}

void Text::AppendLiftedRun(const DrawContext& ctx, DrawList& out, const media::TextLayout& layout,
                           const media::TextRun& run, const TextRunItem& whole, float lineX, float top) const {
  const std::string_view text = layout.RunText(run);
  const float ppu = ctx.PixelsPerUnit();
  size_t at = 0;
  while (at < text.size()) {
    // One code point: a lead byte and its continuation bytes.
    size_t next = at + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    // Measures the whole prefix instead of summing glyph widths, so each glyph sits where the font
    // puts it in the unsplit text.
    const float x = at ? whole.font->MeasureWidth(text.substr(0, at), run.size, run.style) : 0;
    const float w = whole.font->MeasureWidth(text.substr(at, next - at), run.size, run.style);
    const size_t byte = run.begin + at;
    // Read at the code point's first byte; a two-byte character ignores the entry for its second.
    // A positive lift moves the glyph up.
    const float lift = byte < m_GlyphLift.size() ? m_GlyphLift[byte] : 0;
    TextRunItem glyph = whole;
    glyph.text = text.substr(at, next - at);
    const Vec2 topLeft = ctx.ToScreen({lineX + run.x + x, top - run.y + lift});
    glyph.x = topLeft.x;
    glyph.y = topLeft.y;
    glyph.width = w * ppu;
    out.runs.push_back(glyph);
    at = next;
  }
}

void Text::AppendCaret(const DrawContext& ctx, DrawList& out, float topOffset) const {
  const media::TextLayout& layout = CurrentLayout();
  const Rect& r = ctx.rect;
  auto caret = static_cast<uint32_t>(m_Caret);
  float x = 0, y = 0, height = GetFont()->LineHeight(m_FontSize, m_Style), lineWidth = 0;
  for (const media::TextLine& line : layout.lines) {
    // Stops at the first line that begins after the caret, leaving the values of the line before
    // it. A caret exactly at a line's start goes to that line, not to the end of the previous one.
    if (line.runCount > 0 && layout.runs[line.firstRun].begin > caret) break;
    y = line.y;
    height = line.height;
    lineWidth = line.width;
    // Stands when no run contains the caret, which puts it at the line's end.
    x = line.width;
    for (uint32_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
      const media::TextRun& run = layout.runs[i];
      // The end is inclusive, so a caret between two touching runs takes its size and style from
      // the earlier one.
      if (caret >= run.begin && caret <= run.begin + run.length) {
        std::string_view prefix = std::string_view(layout.text).substr(run.begin, caret - run.begin);
        x = run.x + (run.font ? run.font : GetFont().get())->MeasureWidth(prefix, run.size, run.style);
        break;
      }
    }
  }
  float lineX = r.xMin() + (r.width - lineWidth) * HorizontalFraction(m_Alignment);
  // The caller's offset assumed a block of height 0; here the caret's own height is aligned. For a
  // height of 20 in 50 at a fraction of 0.5 that is 15, not 25.
  if (layout.lines.empty()) topOffset = (r.height - height) * VerticalFractionFromTop(m_Alignment);
  DrawItem item;
  item.kind = DrawKind::Fill;
  item.source = this;
  item.color = DrawColor(ctx);
  float top = r.yMax() - topOffset - y;
  ctx.Place(item, Rect(lineX + x, top - height, CARET_WIDTH, height));
  out.items.push_back(item);
}

}  // namespace engine::ui
