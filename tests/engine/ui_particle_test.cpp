// The particle stand-in: a burst that plays out on scaled time and draws a square per particle.
#include <gtest/gtest.h>

#include "engine/kernel/SceneChanges.h"
#include "engine/kernel/Time.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/ParticleSystem.h"
#include "ui_fixture.h"

namespace {

class ParticleTest : public UiFixture {};

TEST_F(ParticleTest, ABurstFliesForItsLifetimeAndStopsOnItsOwn) {
  auto* rect = engine::ui::CreateNode(root, "Confetti");
  auto* burst = rect->GetNode()->AddComponent<engine::ui::ParticleSystem>();
  // A fixed seed makes the squares fly the same way on every run.
  burst->rng.Seed(7);
  burst->count = 10;
  Start();
  EXPECT_FALSE(burst->IsPlaying());

  burst->Play();
  EXPECT_TRUE(burst->IsPlaying());
  Frames(29);
  // Counted right before a single frame, so the difference must come from that frame.
  const uint64_t before = engine::SceneChanges::Count();
  Frames(1);
  EXPECT_NE(engine::SceneChanges::Count(), before) << "a window redraws while the squares move";
  engine::ui::DrawList list;
  ui->BuildDrawList(list);
  int squares = 0;
  // Picks items by their source, so whatever else the canvas draws is not counted.
  for (const auto& item : list.items) squares += item.source == burst ? 1 : 0;
  EXPECT_EQ(squares, 10);
  EXPECT_FALSE(burst->raycastTarget);

  // Thirty frames have already run, so this goes half a second past the lifetime at 60 frames a
  // second.
  Frames(static_cast<int>(burst->lifetime * 60));
  EXPECT_FALSE(burst->IsPlaying()) << "a burst ends after its lifetime";
  EXPECT_EQ(burst->LiveCount(), 0u);
  const uint64_t ended = engine::SceneChanges::Count();
  Frames(5);
  EXPECT_EQ(engine::SceneChanges::Count(), ended) << "an ended burst keeps an idle window idle";

  burst->Play();
  // Must drop the live squares at once, as no frame runs before the checks.
  burst->Stop();
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_EQ(burst->LiveCount(), 0u);
}

}  // namespace
