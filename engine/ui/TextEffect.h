#pragma once
// A per-glyph animation of the Text on the same node, driven by inline tags in the text it is
// given: glyphs inside "<bounce>...</bounce>" hop one after another, in a wave that repeats. The
// Text shows the text without these tags (its own rich-text tags pass through). The wave runs on
// unscaled time, so a paused game still shows her typing. Main thread only.
#include <string>
#include <vector>

#include "engine/kernel/Behaviour.h"

namespace engine::ui {

class Text;

class TextEffect : public Behaviour {
public:
  static constexpr float BOUNCE_HEIGHT = 10;    // canvas units at the top of a hop
  static constexpr float BOUNCE_SECONDS = 0.4f;  // one glyph's hop
  static constexpr float GLYPH_DELAY = 0.08f;    // between the starts of neighbouring glyphs
  static constexpr float WAVE_PAUSE = 0.5f;      // after the last glyph, before the wave repeats

  // Takes the tagged text: the Text shows it without the effect tags.
  void SetText(const std::string& tagged);
  // The wave starts again from its first glyph.
  void RestartEffectTime() { m_Time = 0; }
  // Lifts the glyphs for the current time now (Update does it every frame).
  void Refresh();
  float EffectTime() const { return m_Time; }
  // The lift of the glyph at byte offset byte of the shown text, at the current time.
  float LiftAt(size_t byte) const;
  // The byte ranges [begin, end) of the shown text that bounce.
  struct Range {
    size_t begin = 0, end = 0;
  };
  const std::vector<Range>& Ranges() const { return m_Ranges; }

  void Update() override;

private:
  // The lift of the glyph numbered index (0 first) of a range of count glyphs at time t.
  static float Hop(size_t index, size_t count, float t);

  std::vector<Range> m_Ranges;
  std::vector<size_t> m_GlyphStarts;  // byte offsets of the bouncing glyphs, in order
  float m_Time = 0;
};

}  // namespace engine::ui
