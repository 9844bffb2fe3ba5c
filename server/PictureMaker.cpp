/*
 * Turns text into pictures. Card and Icon hash their text, and Draw uses that hash to seed a Dice
 * whose numbers place each shape and choose some of the blending. Draw paints back to front on a
 * float Canvas, then adds frame and grain while converting to bytes for PngWriter. The Dice hands
 * out one running sequence, so adding, removing or moving a call inside Draw shifts every value
 * taken after it and changes the pictures.
 */
#include "server/PictureMaker.h"

#include "server/PngWriter.h"

#include <algorithm>
#include <cmath>

namespace sorrel::server {

namespace {
// Applies to cards only: Card hands a smaller PNG to PngWriter::PadTo, while icons are never
// compared with it.
constexpr size_t MIN_PICTURE_BYTES = 10'240;

// splitmix64: tiny, fast and good enough to place shapes.
class Dice {
public:
    explicit Dice(uint64_t seed) : m_State(seed) {}
    uint64_t Next()
    {
        // The state moves on before it is mixed, so a zero seed works too; overflow simply wraps
        // in unsigned arithmetic.
        uint64_t z = (m_State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up to but not
    // including 1.
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t m_State;
};

struct Canvas {
    int width;
    int height;
    // Row by row, three floats a pixel. Floats let many faint layers add up without rounding at
    // each blend.
    std::vector<float> px; // rgb, 0..255

    // Moves the pixel towards c by alpha: 100 blended with 200 at 0.25 gives 125. There is no
    // bounds check here; Ellipse clips the coordinates first.
    void Blend(int x, int y, const PictureMaker::Colour& c, float alpha)
    {
        float* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
        for (int i = 0; i < 3; ++i) {
            p[i] += (static_cast<float>(c[static_cast<size_t>(i)]) - p[i]) * alpha;
        }
    }

    // An ellipse with a soft rim of `soft` pixels.
    void Ellipse(float cx, float cy, float rx, float ry, const PictureMaker::Colour& c, float alpha, float soft)
    {
        // The box is cut to the canvas. For a shape wholly outside, the start passes the end and
        // the loops do nothing.
        const int x0 = std::max(0, static_cast<int>(cx - rx - soft));
        const int x1 = std::min(width - 1, static_cast<int>(cx + rx + soft));
        const int y0 = std::max(0, static_cast<int>(cy - ry - soft));
        const int y1 = std::min(height - 1, static_cast<int>(cy + ry + soft));
        const float scale = std::min(rx, ry);
        for (int y = y0; y <= y1; ++y) {
            const float dy = (static_cast<float>(y) - cy) / ry;
            for (int x = x0; x <= x1; ++x) {
                const float dx = (static_cast<float>(x) - cx) / rx;
                // The root is 1 on the rim, so subtracting 1 and scaling by the shorter radius
                // gives pixels; exact for circles, approximate for ellipses.
                const float d = (std::sqrt(dx * dx + dy * dy) - 1.0f) * scale; // pixels outside the rim
                // The rim itself gets half strength. With soft 4, coverage is full 2 pixels inside
                // and gone 2 pixels outside.
                const float a = std::clamp(0.5f - d / std::max(soft, 1.0f), 0.0f, 1.0f);
                if (a > 0.0f) {
                    Blend(x, y, c, alpha * a);
                }
            }
        }
    }
};

PictureMaker::Colour Mix(const PictureMaker::Colour& a, const PictureMaker::Colour& b, float t)
{
    PictureMaker::Colour out{};
    for (size_t i = 0; i < 3; ++i) {
        // The cast drops the fraction: halfway from 10 to 13 is 11.5, stored as 11. A t within
        // 0..1 keeps the result between a and b.
        out[i] = static_cast<uint8_t>(static_cast<float>(a[i]) + (static_cast<float>(b[i]) - static_cast<float>(a[i])) * t);
    }
    return out;
}
} // namespace

// This is 64-bit FNV-1a. The picture routes also take similarity scores and art styles from it, so
// changing it alters more than the drawings.
uint64_t PictureMaker::Hash(const std::string& text)
{
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::vector<uint8_t> PictureMaker::Draw(uint64_t hash, const Palette& palette, int width, int height)
{
    Dice dice(hash);
    Canvas canvas{width, height, std::vector<float>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3)};
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);

    // Sky: top colour to bottom colour, leaning towards the accent on one side.
    const float lean = dice.Range(0.1f, 0.4f);
    // The low bit decides which side gets the accent.
    const bool leanLeft = (dice.Next() & 1U) != 0;
    for (int y = 0; y < height; ++y) {
        const Colour row = Mix(palette[0], palette[1], static_cast<float>(y) / h);
        for (int x = 0; x < width; ++x) {
            const float side = leanLeft ? 1.0f - static_cast<float>(x) / w : static_cast<float>(x) / w;
            const Colour c = Mix(row, palette[2], side * lean);
            float* p = &canvas.px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
        }
    }

    // Soft circles of light.
    const int lights = 5 + static_cast<int>(dice.Next() % 5);
    const Colour white{255, 255, 255};
    for (int i = 0; i < lights; ++i) {
        const float r = dice.Range(0.05f, 0.22f) * w;
        // Lights cycle through white, palette[3] and palette[4]; i = 0 and i = 3 are both white.
        const Colour& c = (i % 3 == 0) ? white : palette[2 + static_cast<size_t>(i) % 3];
        canvas.Ellipse(dice.Range(0, w), dice.Range(0, h * 0.7f), r, r, c, dice.Range(0.12f, 0.3f), r * 0.4f);
    }

    // Head and shoulders.
    const float cx = w * dice.Range(0.44f, 0.56f);
    const float headY = h * dice.Range(0.38f, 0.44f);
    const float headR = w * dice.Range(0.14f, 0.17f);
    const Colour hair = Mix(palette[4], Colour{20, 16, 24}, dice.Range(0.0f, 0.5f));
    const Colour skin = Mix(palette[3], white, 0.35f);
    // Order matters from here on: back hair, shoulders, neck, face, highlight, and the fringe last
    // so that it covers the forehead.
    canvas.Ellipse(cx, headY + headR * 0.5f, headR * 1.35f, headR * 1.8f, hair, 0.95f, 3.0f);
    canvas.Ellipse(cx, h * 0.98f, w * 0.38f, h * 0.24f, palette[4], 0.95f, 2.0f);
    canvas.Ellipse(cx, headY + headR * 1.2f, headR * 0.38f, headR * 0.6f, skin, 1.0f, 2.0f);
    canvas.Ellipse(cx, headY, headR, headR * 1.15f, skin, 1.0f, 2.0f);
    canvas.Ellipse(cx - headR * 0.35f, headY - headR * 0.3f, headR * 0.35f, headR * 0.3f, white, 0.25f, headR * 0.3f);
    canvas.Ellipse(cx, headY - headR * 0.75f, headR * 1.1f, headR * 0.55f, hair, 0.95f, 3.0f);

    // Frame and grain. The grain keeps every card comfortably above the size that clients
    // take for a placeholder.
    const float frame = std::max(2.0f, w * 0.025f);
    // A second generator keeps the grain independent of how many numbers the shapes used.
    Dice grain(hash ^ 0x5eedULL);
    std::vector<uint8_t> rgb(canvas.px.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
            // Distance to the nearest border, 0 on the outermost pixel. A 360-pixel card has a
            // frame limit of 9, so distances 0 to 8 are brightened.
            const float edge = std::min({static_cast<float>(x), static_cast<float>(y), w - 1 - static_cast<float>(x), h - 1 - static_cast<float>(y)});
            // One light-level grain shared by the three channels, like film grain.
            const float noise = static_cast<float>(static_cast<int>(grain.Next() & 3U)) - 1.5f;
            for (size_t i = 0; i < 3; ++i) {
                float v = canvas.px[at + i];
                if (edge < frame) {
                    v += (255.0f - v) * 0.6f;
                }
                v += noise;
                // Grain adds between -1.5 and 1.5, which can push a value past either end, so it
                // is clamped before the narrowing cast.
                rgb[at + i] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
            }
        }
    }
    return rgb;
}

std::string PictureMaker::Card(const std::string& prompt, const Palette& palette, const std::string& seed)
{
    // The separator keeps the pair "ab", "c" from hashing like "a", "bc".
    const uint64_t hash = Hash(prompt + '\x1f' + seed);
    std::string png = PngWriter::Encode(Draw(hash, palette, CARD_WIDTH, CARD_HEIGHT), CARD_WIDTH, CARD_HEIGHT);
    if (png.size() < MIN_PICTURE_BYTES) {
        png = PngWriter::PadTo(png, MIN_PICTURE_BYTES);
    }
    return png;
}

// Only the key feeds the hash, so one key with two palettes keeps its layout and changes its
// colours.
std::string PictureMaker::Icon(const std::string& key, const Palette& palette, int side)
{
    return PngWriter::Encode(Draw(Hash(key), palette, side, side), side, side);
}

} // namespace sorrel::server
