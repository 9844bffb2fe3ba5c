/*
 * Measures and cuts UTF-8 by looking at the high bits of each byte. Prefix takes the expected
 * length from SequenceLength and checks the continuation bytes itself.
 */
#include "engine/io/Utf8.h"

namespace engine {

size_t Utf8::SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

size_t Utf8::CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (char c : text)
    if (!IsContinuation(c)) ++count;
  return count;
}

std::string Utf8::Prefix(std::string_view text, size_t maxCodePoints) {
  std::string out;
  // A sequence has at most four bytes, which bounds the result.
  out.reserve(text.size() < maxCodePoints * 4 ? text.size() : maxCodePoints * 4);
  size_t count = 0;
  for (size_t i = 0; i < text.size() && count < maxCodePoints;) {
    const size_t len = SequenceLength(static_cast<unsigned char>(text[i]));
    bool whole = len > 0 && i + len <= text.size();
    for (size_t k = 1; whole && k < len; ++k) whole = IsContinuation(text[i + k]);
    if (!whole) {
      // Skipping a single byte lets reading resume at once: in E2 42 43 only E2 is dropped, and
      // "BC" is kept.
      ++i;
      continue;
    }
    out.append(text.substr(i, len));
    ++count;
    i += len;
  }
  return out;
}

}  // namespace engine
