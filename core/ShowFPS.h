#pragma once
// The frame-time overlay: a smoothed frame duration and its rate, drawn outlined along the top
// edge (moved down by topOffset of the height) over everything. Runs while its node is active.
#include <string>

#include "engine/kernel/Behaviour.h"

struct ImDrawList;

namespace ZEV {

class ShowFPS : public engine::Behaviour {
public:
  static inline float topOffset = 0;
  float deltaTime = 0;

  // The text once in borderColor at every whole-pixel offset of the square ring borderWidth
  // around (x, y), then in innerColor at (x, y). Colours are packed as the developer GUI packs them.
  static void DrawTextWithOutline(ImDrawList* list, float x, float y, float fontSize, const std::string& text,
                                  unsigned borderColor, unsigned innerColor, int borderWidth);
  // "{ms} ms ({fps} fps)"; a zero duration shows 0 fps.
  static std::string Caption(float deltaTime);

  void Update() override;
};

}  // namespace ZEV
