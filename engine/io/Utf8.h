#pragma once
// UTF-8 text measured in code points, the unit a person counts as characters.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
  static bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
  // Length of the sequence that starts with this byte; 0 for a byte no sequence starts with.
  static size_t SequenceLength(unsigned char lead);
  // Code points, counting every byte that is not a continuation byte.
  static size_t CountCodePoints(std::string_view text);
  // The first maxCodePoints whole sequences of text; a sequence is never split, and bytes that
  // form no sequence (stray continuations, a cut-off tail) are left out, so the result is always
  // well-formed.
  static std::string Prefix(std::string_view text, size_t maxCodePoints);
};

}  // namespace engine
