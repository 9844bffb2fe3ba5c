/*
 * Splits tagged text into the plain string the Text shows and the byte offsets of its bouncing
 * glyphs, then hands the Text a lift per offset. SetText rebuilds the offsets; Update advances the
 * clock and pushes new lifts. All ranges share one wave, so glyph numbers run on from one range
 * into the next.
 */
#include "engine/ui/TextEffect.h"

#include <cmath>
#include <numbers>

#include "engine/kernel/Node.h"
#include "engine/kernel/Time.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

constexpr std::string_view OPEN = "<bounce>";
constexpr std::string_view CLOSE = "</bounce>";

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TextEffect::SetText(const std::string& tagged) {
  std::string shown;
  m_Ranges.clear();
  m_GlyphStarts.clear();
  size_t at = 0;
  while (at < tagged.size()) {
    const size_t open = tagged.find(OPEN, at);
    if (open == std::string::npos) {
      shown += tagged.substr(at);
      break;
    }
    shown += tagged.substr(at, open - at);
    const size_t inner = open + OPEN.size();
    size_t close = tagged.find(CLOSE, inner);
    // An opening tag with no closing one bounces everything to the end.
    const size_t innerEnd = close == std::string::npos ? tagged.size() : close;
    Range range{shown.size(), 0};
    shown += tagged.substr(inner, innerEnd - inner);
    range.end = shown.size();
    m_Ranges.push_back(range);
    at = close == std::string::npos ? tagged.size() : close + CLOSE.size();
  }
  // Must run before shown is moved into the Text. Spaces get no number, so the wave does not pause
  // on them.
  for (const Range& range : m_Ranges)
    for (size_t b = range.begin; b < range.end; ++b)
      if (!IsContinuation(shown[b]) && shown[b] != ' ') m_GlyphStarts.push_back(b);
  if (Text* text = GetNode()->GetComponent<Text>()) text->SetText(std::move(shown));
  Refresh();
}

// With 3 glyphs the cycle is 0.24 + 0.4 + 0.5 = 1.14 s; glyph 2 starts at 0.16, peaks at 0.36 and
// lands at 0.56.
float TextEffect::Hop(size_t index, size_t count, float t) {
  const float cycle = GLYPH_DELAY * static_cast<float>(count) + BOUNCE_SECONDS + WAVE_PAUSE;
  const float local = std::fmod(t, cycle) - GLYPH_DELAY * static_cast<float>(index);
  if (local < 0 || local > BOUNCE_SECONDS) return 0;
  return BOUNCE_HEIGHT * std::sin(std::numbers::pi_v<float> * local / BOUNCE_SECONDS);
}

float TextEffect::LiftAt(size_t byte) const {
  for (size_t i = 0; i < m_GlyphStarts.size(); ++i)
    if (m_GlyphStarts[i] == byte) return Hop(i, m_GlyphStarts.size(), m_Time);
  return 0;
}

void TextEffect::Refresh() {
  Text* text = GetNode()->GetComponent<Text>();
  if (!text) return;
  if (m_GlyphStarts.empty()) return text->SetGlyphLift({});
  // Indexed by byte offset; the offsets ascend, so the last one sets the size.
  std::vector<float> lift(m_GlyphStarts.back() + 1, 0.0f);
  for (size_t i = 0; i < m_GlyphStarts.size(); ++i) lift[m_GlyphStarts[i]] = Hop(i, m_GlyphStarts.size(), m_Time);
  text->SetGlyphLift(std::move(lift));
}

void TextEffect::Update() {
  if (m_GlyphStarts.empty()) return;
  m_Time += Time::unscaledDeltaTime();
  Refresh();
}

}  // namespace engine::ui
