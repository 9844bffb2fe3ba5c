/*
 * Paints pictures pixel by pixel: a gradient between two colours, then three discs blended over
 * it. Both lists run a fixed palette table through Draw with a rising seed. Nothing is random, so
 * each start yields the same pictures.
 */
#include "home/LoadingArt.h"

#include <array>
#include <cmath>
#include <string>

namespace ZEV {

namespace {

struct Palette {
  engine::Color top;
  // The alpha of accent sets how strongly a disc covers the gradient.
  engine::Color bottom;
  engine::Color accent;
};

constexpr std::array<Palette, 4> LOADING_PALETTES = {{
    {{0.99f, 0.80f, 0.75f, 1}, {0.55f, 0.36f, 0.62f, 1}, {1, 1, 1, 0.18f}},
    {{0.62f, 0.85f, 0.93f, 1}, {0.20f, 0.33f, 0.55f, 1}, {1, 0.95f, 0.80f, 0.20f}},
    {{0.98f, 0.91f, 0.70f, 1}, {0.86f, 0.45f, 0.47f, 1}, {1, 1, 1, 0.16f}},
    {{0.74f, 0.90f, 0.78f, 1}, {0.29f, 0.48f, 0.42f, 1}, {1, 1, 0.9f, 0.18f}},
}};

constexpr std::array<Palette, 2> MAINTENANCE_PALETTES = {{
    {{0.85f, 0.88f, 0.92f, 1}, {0.45f, 0.50f, 0.60f, 1}, {1, 0.85f, 0.4f, 0.35f}},
    {{0.93f, 0.87f, 0.80f, 1}, {0.58f, 0.45f, 0.40f, 1}, {1, 1, 1, 0.30f}},
}};

float Mix(float a, float b, float t) { return a + (b - a) * t; }

engine::Color Over(engine::Color base, engine::Color top) {
  return {Mix(base.r, top.r, top.a), Mix(base.g, top.g, top.a), Mix(base.b, top.b, top.a), 1};
}

}  // namespace

std::shared_ptr<engine::media::Texture> LoadingArt::Draw(int w, int h, engine::Color top, engine::Color bottom,
                                                         engine::Color accent, int seed) {
  auto texture = std::make_shared<engine::media::Texture>(w, h);
  // Disc centres and radii follow the seed, so each palette gets its own arrangement.
  struct Disc {
    float x, y, r;
  };
  std::array<Disc, 3> discs{};
  for (int i = 0; i < 3; ++i) {
    // For seed 1 and i = 0, k is 7 and the fractions are 0.59, 0.27 and 0.61. At 216 x 384 that
    // puts the disc near (119.7, 130.2) with radius 65.2. For seeds from 0 up, centres stay within
    // 20 to 80 percent of the width and 15 to 85 percent of the height.
    float k = static_cast<float>(seed * 7 + i * 13);
    discs[static_cast<size_t>(i)] = {w * (0.2f + 0.6f * std::fmod(k * 0.37f, 1.0f)),
                                     h * (0.15f + 0.7f * std::fmod(k * 0.61f, 1.0f)),
                                     w * (0.18f + 0.2f * std::fmod(k * 0.23f, 1.0f))};
  }
  for (int y = 0; y < h; ++y) {
    // A picture one row high would divide by zero, so it takes the top colour.
    float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0;
    engine::Color row{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 1};
    for (int x = 0; x < w; ++x) {
      engine::Color c = row;
      for (const Disc& d : discs) {
        float dx = static_cast<float>(x) - d.x;
        float dy = static_cast<float>(y) - d.y;
        // Where discs overlap the accent is applied once per disc, so the overlap looks denser.
        if (dx * dx + dy * dy <= d.r * d.r) c = Over(c, accent);
      }
      texture->SetPixel(x, y, c);
    }
  }
  return texture;
}

std::vector<std::shared_ptr<engine::media::Texture>> LoadingArt::LoadingBackgrounds() {
  std::vector<std::shared_ptr<engine::media::Texture>> list;
  int seed = 1;
  for (const Palette& p : LOADING_PALETTES) {
    auto texture = Draw(WIDTH, HEIGHT, p.top, p.bottom, p.accent, seed);
    texture->SetName("LoadingBackground" + std::to_string(seed++));
    list.push_back(std::move(texture));
  }
  return list;
}

std::vector<std::shared_ptr<engine::media::Sprite>> LoadingArt::MaintenancePictures() {
  std::vector<std::shared_ptr<engine::media::Sprite>> list;
  int seed = 11;
  for (const Palette& p : MAINTENANCE_PALETTES) {
    // Built before the call below, which advances seed; name and drawing thus share the same
    // number.
    std::string name = "Maintenance" + std::to_string(seed);
    list.push_back(engine::media::Sprite::Create(Draw(350, 180, p.top, p.bottom, p.accent, seed++), name));
  }
  return list;
}

}  // namespace ZEV
