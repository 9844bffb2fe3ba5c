#pragma once
// A small stand-in for a particle effect: Play sends a burst of coloured squares out of the
// node's centre that fly up and out, fall and fade over their lifetime; Stop clears them at once.
// Drawn in the node's own space, on scaled time, without catching raycasts.
#include <vector>

#include "engine/kernel/Random.h"
#include "engine/media/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Vec2.h"

namespace engine::ui {

class ParticleSystem : public Graphic {
public:
  ParticleSystem();

  // Starts a new burst (a running one starts over).
  void Play();
  void Stop();
  // A burst is flying.
  bool IsPlaying() const { return m_Playing; }
  size_t LiveCount() const { return m_Particles.size(); }

  void Update() override;
  void AppendDraw(const DrawContext& ctx, DrawList& out) const override;

  int count = 24;
  float lifetime = 1.6f;    // seconds
  float speed = 900;        // canvas units per second, the fastest start
  float gravity = -1400;    // canvas units per second squared
  float size = 22;          // canvas units
  std::vector<Color> colors;
  Rng rng;

private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color color;
    float spin = 0;  // 0..1: how square-on it faces, flickering as it turns
  };

  std::vector<Particle> m_Particles;
  float m_Age = 0;
  bool m_Playing = false;
};

}  // namespace engine::ui
