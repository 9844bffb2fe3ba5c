#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sorrel::server {

// Draws the server's pictures: an abstract portrait card (a gradient sky, soft light circles, a
// head-and-shoulders silhouette, a frame and a fine grain) in a style's palette. The same
// prompt, style and seed always give the same bytes. Stateless and safe on any thread.
class PictureMaker {
public:
    using Colour = std::array<uint8_t, 3>;
    using Palette = std::array<Colour, 5>;

    static constexpr int CARD_WIDTH = 360;
    static constexpr int CARD_HEIGHT = 540;

    // A PNG of CARD_WIDTH x CARD_HEIGHT; always larger than 9,999 bytes.
    static std::string Card(const std::string& prompt, const Palette& palette, const std::string& seed);
    // A small square PNG for persona icons and similar.
    static std::string Icon(const std::string& key, const Palette& palette, int side = 128);

    static uint64_t Hash(const std::string& text);

private:
    static std::vector<uint8_t> Draw(uint64_t hash, const Palette& palette, int width, int height);
};

} // namespace sorrel::server
