/*
 * Turns text into positioned runs and lines, and keeps the results for reuse. Get looks the
 * parameters up and calls Build on a miss; Build has RichText::Parse produce the visible text and
 * spans, Split cuts these into word, space and newline tokens, and LineBuilder packs the tokens
 * into lines and runs. Spans, tokens and runs all refer to the layout's text by byte offset, so
 * that text must stay unchanged once it is parsed.
 */
#include "engine/media/TextLayoutCache.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "engine/media/Font.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/RichText.h"

namespace engine::media {
namespace {

// Slack for rounding in summed widths: with a wrap width of 100, a line of 100.005 still fits.
constexpr float EPSILON = 0.01f;

enum class TokenKind : uint8_t { Word, Space, Newline };

struct Token {
  uint32_t begin, length, span;
  TokenKind kind;
  float width;
  Font* font;  // the family drawing it (per-glyph fallback)
};

// The code point at text[i] and its byte length (a stray byte counts as one code point).
uint32_t DecodeAt(std::string_view text, size_t i, uint32_t& length) {
  // The lead byte gives the number of continuation bytes, each adding six bits: E2 82 AC starts as
  // 2, becomes 0x82 and ends as 0x20AC.
  const auto c = static_cast<unsigned char>(text[i]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  uint32_t cp = extra == 3 ? c & 0x07u : extra == 2 ? c & 0x0Fu : extra == 1 ? c & 0x1Fu : c;
  length = 1;
  for (int k = 0; k < extra; ++k) {
    // A cut-off sequence gives the replacement character, with length covering just the bytes read
    // so far. length is at least 1, so callers move forward.
    if (i + length >= text.size() || (static_cast<unsigned char>(text[i + length]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + length]) & 0x3Fu);
    ++length;
  }
  return cp;
}

// Greedy line breaking at spaces; a word wider than the line is broken between code points.
class LineBuilder {
public:
  LineBuilder(const TextLayoutParams& p, Font& font, const std::vector<StyledSpan>& spans, TextLayout& out)
      : m_Params(p), m_Font(font), m_Spans(spans), m_Out(out) {}

  void Run(const std::vector<Token>& tokens) {
    const bool wrap = m_Params.wrapWidth > 0;
    for (size_t i = 0; i < tokens.size();) {
      const Token& token = tokens[i];
      if (token.kind == TokenKind::Newline) {
        // Spaces before a newline are dropped, so they add nothing to the line's width.
        m_Pending.clear();
        m_PendingWidth = 0;
        FlushLine();
        ++i;
        continue;
      }
      if (token.kind == TokenKind::Space) {
        m_Pending.push_back(token);
        m_PendingWidth += token.width;
        ++i;
        continue;
      }
      // Adjacent Word tokens, cut apart by a style or font change, are measured as one word, so no
      // line break falls between them unless the word is too wide.
      size_t end = i;
      float wordWidth = 0;
      while (end < tokens.size() && tokens[end].kind == TokenKind::Word) wordWidth += tokens[end++].width;
      // With a wrap width of 100, a line at 60, a space of 5 and a word of 40 need 105: the line
      // ends, the space is dropped and the word opens the next line. On an empty line the spaces
      // are placed, which keeps indentation.
      if (wrap && !m_Items.empty() && m_Width + m_PendingWidth + wordWidth > m_Params.wrapWidth + EPSILON) {
        FlushLine();
      } else {
        for (const Token& s : m_Pending) Place(s);
      }
      m_Pending.clear();
      m_PendingWidth = 0;
      // Tested again after the step above: only a word too wide for a line that holds nothing but
      // leading spaces is cut.
      if (wrap && m_Width + wordWidth > m_Params.wrapWidth + EPSILON) {
        for (size_t k = i; k < end; ++k) PlaceBroken(tokens[k]);
      } else {
        for (size_t k = i; k < end; ++k) Place(tokens[k]);
      }
      i = end;
    }
    FlushLine();
  }

private:
  void Place(const Token& token) {
    m_Items.push_back(token);
    m_Width += token.width;
  }

  // Fills the rest of the current line, then whole lines; the last piece stays on an open line so
  // that following text can join it.
  void PlaceBroken(Token token) {
    const StyledSpan& span = m_Spans[token.span];
    std::string_view rest = std::string_view(m_Out.text).substr(token.begin, token.length);
    uint32_t begin = token.begin;
    while (!rest.empty()) {
      Font& font = *token.font;
      float restWidth = font.MeasureWidth(rest, span.size, span.style);
      float room = m_Params.wrapWidth - m_Width;
      if (restWidth <= room + EPSILON) {
        Place({begin, static_cast<uint32_t>(rest.size()), token.span, TokenKind::Word, restWidth, token.font});
        return;
      }
      size_t fit = font.FitBytes(rest, span.size, span.style, room);
      // An empty line takes at least one code point even if it is too wide; without this the loop
      // would flush empty lines for ever.
      if (fit == 0 && m_Items.empty()) fit = OneCodePoint(rest);
      if (fit == 0) {
        FlushLine();
        continue;
      }
      std::string_view head = rest.substr(0, fit);
      Place({begin, static_cast<uint32_t>(fit), token.span, TokenKind::Word,
             font.MeasureWidth(head, span.size, span.style), token.font});
      FlushLine();
      rest.remove_prefix(fit);
      begin += static_cast<uint32_t>(fit);
    }
  }

  static size_t OneCodePoint(std::string_view s) {
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    return n;
  }

  void FlushLine() {
    TextLine line;
    line.y = m_Y;
    line.firstRun = static_cast<uint32_t>(m_Out.runs.size());
    line.width = m_Width;
    float x = 0;
    for (const Token& item : m_Items) {
      const StyledSpan& span = m_Spans[item.span];
      Font& font = *item.font;
      line.height = std::max(line.height, font.LineHeight(span.size, span.style));
      line.ascent = std::max(line.ascent, font.Ascent(span.size, span.style));
      // Only runs of this line qualify: the pieces of a broken word are adjacent in bytes but lie
      // on different lines.
      TextRun* last = m_Out.runs.size() > line.firstRun ? &m_Out.runs.back() : nullptr;
      // Words and spaces of one look and font merge into one run; a dropped '\r' leaves a gap in
      // the bytes and starts a new run.
      if (last && last->begin + last->length == item.begin && last->size == span.size && last->style == span.style &&
          last->font == item.font && last->hasColor == span.hasColor && (!span.hasColor || last->color == span.color)) {
        last->length += item.length;
        last->width += item.width;
      } else {
        TextRun run;
        run.begin = item.begin;
        run.length = item.length;
        run.x = x;
        run.width = item.width;
        run.size = span.size;
        run.style = span.style;
        run.hasColor = span.hasColor;
        run.color = span.color;
        run.font = item.font;
        run.height = font.LineHeight(span.size, span.style);
        run.ascent = font.Ascent(span.size, span.style);
        m_Out.runs.push_back(run);
      }
      x += item.width;
    }
    // A blank line has no run to take its height from, so the text's own font and style supply it.
    if (m_Items.empty()) {
      line.height = m_Font.LineHeight(m_Params.size, m_Params.style);
      line.ascent = m_Font.Ascent(m_Params.size, m_Params.style);
    }
    // Only the height is scaled, so extra spacing goes below the text and the baseline keeps its
    // distance from the line top.
    line.height *= m_Params.lineSpacing;
    line.runCount = static_cast<uint32_t>(m_Out.runs.size()) - line.firstRun;
    // Done last, as the line's ascent is known only after its last item. All runs share one
    // baseline: with a line ascent of 20, a run with ascent 12 is moved 8 down.
    for (uint32_t r = line.firstRun; r < line.firstRun + line.runCount; ++r)
      m_Out.runs[r].y = line.y + (line.ascent - m_Out.runs[r].ascent);
    m_Out.lines.push_back(line);
    m_Out.width = std::max(m_Out.width, line.width);
    m_Y += line.height;
    m_Out.height = m_Y;
    m_Items.clear();
    m_Width = 0;
  }

  const TextLayoutParams& m_Params;
  Font& m_Font;
  const std::vector<StyledSpan>& m_Spans;
  TextLayout& m_Out;
  std::vector<Token> m_Items;
  // Spaces since the last word, left out of m_Width until a word follows them on the same line.
  std::vector<Token> m_Pending;
  float m_PendingWidth = 0;
  float m_Width = 0;
  float m_Y = 0;
};

void Split(const TextLayout& layout, const std::vector<StyledSpan>& spans, Font& font, std::vector<Token>& tokens) {
  std::string_view text = layout.text;
  for (uint32_t s = 0; s < spans.size(); ++s) {
    const StyledSpan& span = spans[s];
    uint32_t i = span.begin;
    while (i < span.end) {
      char c = text[i];
      // Dropped here, so "\r\n" makes one line break.
      if (c == '\r') {
        ++i;
        continue;
      }
      TokenKind kind = c == '\n' ? TokenKind::Newline : (c == ' ' || c == '\t') ? TokenKind::Space : TokenKind::Word;
      uint32_t j = i + 1;
      // Each newline is a token of its own, so two in a row leave a blank line.
      if (kind != TokenKind::Newline)
        while (j < span.end) {
          char d = text[j];
          // A '\r' counts as Newline only to end the word or space; the outer loop then skips it.
          TokenKind k = d == '\n' || d == '\r' ? TokenKind::Newline : (d == ' ' || d == '\t') ? TokenKind::Space : TokenKind::Word;
          if (k != kind) break;
          ++j;
        }
      if (kind != TokenKind::Word) {
        float width = kind == TokenKind::Newline ? 0 : font.MeasureWidth(text.substr(i, j - i), span.size, span.style);
        tokens.push_back({i, j - i, s, kind, width, &font});
        i = j;
        continue;
      }
      // A word is cut where the family drawing its glyphs changes; the pieces stay one word for
      // line breaking (they are adjacent Word tokens).
      while (i < j) {
        uint32_t length = 0;
        Font* piece = font.FontFor(DecodeAt(text, i, length));
        uint32_t k = i + length;
        while (k < j) {
          uint32_t next = 0;
          if (font.FontFor(DecodeAt(text, k, next)) != piece) break;
          k += next;
        }
        tokens.push_back({i, k - i, s, TokenKind::Word, piece->MeasureWidth(text.substr(i, k - i), span.size, span.style),
                          piece});
        i = k;
      }
    }
  }
}

struct Key {
  std::string text;
  const Font* font;
  int size;
  FontStyle style;
  bool rich;
  float wrap;
  float spacing;
};
struct KeyView {
  std::string_view text;
  const Font* font;
  int size;
  FontStyle style;
  bool rich;
  float wrap;
  float spacing;
};
// Key and KeyView are hashed and compared through the same view, so equal values hash alike and a
// lookup needs no copy of the text.
KeyView ViewOf(const Key& k) { return {k.text, k.font, k.size, k.style, k.rich, k.wrap, k.spacing}; }
KeyView ViewOf(const KeyView& k) { return k; }

struct KeyHash {
  using is_transparent = void;
  template <typename K>
  size_t operator()(const K& key) const {
    KeyView k = ViewOf(key);
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.font));
    mix(static_cast<size_t>(k.size));
    mix(static_cast<size_t>(k.style) | (k.rich ? 16u : 0u));
    mix(std::hash<float>{}(k.wrap));
    mix(std::hash<float>{}(k.spacing));
    return h;
  }
};
struct KeyEq {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    KeyView x = ViewOf(a), y = ViewOf(b);
    return x.font == y.font && x.size == y.size && x.style == y.style && x.rich == y.rich && x.wrap == y.wrap &&
           x.spacing == y.spacing && x.text == y.text;
  }
};

}  // namespace

struct TextLayoutCache::Impl {
  std::unordered_map<Key, std::shared_ptr<const TextLayout>, KeyHash, KeyEq> entries;
};

TextLayoutCache::TextLayoutCache() : m_Impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
TextLayoutCache::~TextLayoutCache() = default;

TextLayoutCache& TextLayoutCache::Shared() {
  static TextLayoutCache s_Cache;
  return s_Cache;
}

std::shared_ptr<const TextLayout> TextLayoutCache::Build(const TextLayoutParams& params) {
  std::shared_ptr<Font> keepDefault;
  Font* font = params.font;
  if (!font) {
    keepDefault = FontLibrary::Default();
    font = keepDefault.get();
  }
  auto layout = std::make_shared<TextLayout>();
  layout->font = font;
  std::vector<StyledSpan> spans;
  RichText::Parse(params.text, params.richText, std::max(1, params.size), params.style, layout->text, spans);
  // Empty text gives a layout with no lines and a height of 0, unlike "\n", which gives two lines.
  if (layout->text.empty()) return layout;
  std::vector<Token> tokens;
  Split(*layout, spans, *font, tokens);
  LineBuilder(params, *font, spans, *layout).Run(tokens);
  return layout;
}

std::shared_ptr<const TextLayout> TextLayoutCache::Get(const TextLayoutParams& params) {
  const Font* font = params.font ? params.font : FontLibrary::Default().get();
  KeyView view{params.text, font, params.size, params.style, params.richText, params.wrapWidth, params.lineSpacing};
  if (auto it = m_Impl->entries.find(view); it != m_Impl->entries.end()) {
    ++m_Stats.hits;
    return it->second;
  }
  ++m_Stats.misses;
  auto layout = Build(params);
  // A full cache is emptied as a whole and then takes the new entry, so even a capacity of 0 keeps
  // the latest layout.
  if (m_Impl->entries.size() >= m_Capacity) m_Impl->entries.clear();
  // The key owns its text, as params.text is a view the caller may drop; the layout's text cannot
  // stand in, having lost its tags.
  m_Impl->entries.emplace(Key{std::string(params.text), font, params.size, params.style, params.richText,
                              params.wrapWidth, params.lineSpacing},
                          layout);
  return layout;
}

void TextLayoutCache::Clear() { m_Impl->entries.clear(); }
size_t TextLayoutCache::Size() const { return m_Impl->entries.size(); }

}  // namespace engine::media
