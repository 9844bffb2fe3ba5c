/*
 * Simulates one burst of squares on the CPU and draws each as a filled rectangle. Play builds all
 * particles at once, Update moves them until m_Age reaches lifetime and then calls Stop, and
 * AppendDraw derives fade and width from the state Update left. Whatever alters the picture bumps
 * SceneChanges.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/SceneChanges.h"
#include "engine/kernel/Time.h"

namespace engine::ui {

ParticleSystem::ParticleSystem() {
  raycastTarget = false;
  colors = {Color::FromBytes(0xF2, 0xB7, 0x05), Color::FromBytes(0xE0, 0x5A, 0x47), Color::FromBytes(0x4B, 0x7A, 0x6B),
            Color::FromBytes(0x5B, 0x8D, 0xEF)};
}

void ParticleSystem::Play() {
  m_Particles.clear();
  m_Age = 0;
  // With a count of 0 or less nothing is spawned and the system does not count as playing.
  m_Playing = count > 0;
  SceneChanges::Bump();
  constexpr float PI = 3.14159265358979f;
  for (int i = 0; i < count; ++i) {
    // Upward and outward, within 60 degrees of straight up.
    const float angle = PI * 0.5f + rng.Range(-PI / 3, PI / 3);
    const float v = speed * rng.Range(0.45f, 1.0f);
    Particle p;
    p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
    p.color = colors.empty() ? GetColor() : colors[static_cast<size_t>(i) % colors.size()];
    p.spin = rng.Value();
    m_Particles.push_back(p);
  }
}

void ParticleSystem::Stop() {
  if (!m_Particles.empty()) SceneChanges::Bump();
  m_Particles.clear();
  m_Playing = false;
}

void ParticleSystem::Update() {
  if (!m_Playing) return;
  const float dt = Time::deltaTime();
  m_Age += dt;
  if (m_Age >= lifetime) {
    Stop();
    return;
  }
  for (Particle& p : m_Particles) {
    p.velocity.y += gravity * dt;
    // The min keeps the factor from going negative on a very long frame, which would reverse the
    // velocity.
    p.velocity = p.velocity * (1.0f - std::min(1.0f, 1.2f * dt));  // air drag
    p.position = p.position + p.velocity * dt;
    // Wrapping at 1 shows no jump, because the absolute cosine in AppendDraw has the same value at
    // spin 0 and 1.
    p.spin = std::fmod(p.spin + dt * 2.5f, 1.0f);
  }
  SceneChanges::Bump();  // moving squares: every frame draws anew
}

void ParticleSystem::AppendDraw(const DrawContext& ctx, DrawList& out) const {
  if (m_Particles.empty()) return;
  // Opaque for the first 60% of the lifetime, then linear to nothing: with 1.6 s the fade starts
  // at 0.96 s and is half done at 1.28 s.
  const float fade = 1.0f - std::clamp((m_Age - lifetime * 0.6f) / (lifetime * 0.4f), 0.0f, 1.0f);
  const Vec2 centre = ctx.rect.Center();
  for (const Particle& p : m_Particles) {
    DrawItem item;
    item.source = this;
    item.kind = DrawKind::Fill;
    Color c = p.color * GetColor() * Tint();
    c.a *= ctx.alpha * fade;
    item.color = c;
    // A square seen turning: its width swings between a sliver and its full size.
    const float w = size * (0.25f + 0.75f * std::fabs(std::cos(p.spin * 3.14159265358979f)));
    ctx.Place(item, Rect(centre.x + p.position.x - w * 0.5f, centre.y + p.position.y - size * 0.5f, w, size));
    out.items.push_back(item);
  }
}

}  // namespace engine::ui
