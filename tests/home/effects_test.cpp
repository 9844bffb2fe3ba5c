// The small effects and UI helpers: the coin burst's timeline, confetti, the flip-book, the
// turning node, the photo offset on phones and tablets, the tag button and the UI positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DeviceHelper.h"
#include "core/EventList.h"
#include "engine/kernel/Time.h"
#include "engine/media/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/AutoRotate.h"
#include "home/ButtonTag.h"
#include "home/ConfettiGroup.h"
#include "home/EffectCoinGroup.h"
#include "home/GameUIExtension.h"
#include "home/LoopFrames.h"
#include "home/RawImageOffset.h"
#include "home_fixture.h"

namespace home_test {
namespace {

namespace GP = ZEV::EventList::GamePlay;
using QT58::GameUIExtension;

// Each test builds its nodes under the fixture's root, calls Build to start the scene, then steps
// the app and reads the components' public state. Some state outlives a scene, namely the tablet
// override and the photo offset shared by all cards, so this base class clears it after each test.
// The derived fixtures add what one effect needs: CoinBurstTest keeps its own clock and records
// when coins, gold and the save event arrive, and PhotoOffsetTest makes cards with chosen
// proportions.
class EffectsTest : public HomeFixture {
protected:
  void TearDown() override {
    ZEV::DeviceHelper::SetTabletForTests(std::nullopt);
    // The offset is static, so a gap left by one card test would be the starting value of the
    // next; APictureWithoutWidthChangesNothing relies on finding it still infinite.
    ZEV::RawImageOffset::ResetOffset();
    HomeFixture::TearDown();
  }
  // Only the size of the picture matters: the flip-book test reads the width as the picture's
  // index, and the photo tests use the proportions.
  static std::shared_ptr<engine::media::Sprite> Picture(int w, int h) {
    return engine::media::Sprite::Create(engine::media::Texture::Solid(w, h, engine::Color::White()));
  }
};

// Measures a burst on a hand-kept clock in which -1 means "not yet", so that each moment is
// written down once, the first time it is seen.
class CoinBurstTest : public EffectsTest {
protected:
  void SetUp() override {
    EffectsTest::SetUp();
    engine::Node* area = engine::ui::CreateStretchedNode(root, "Coins")->GetNode();
    burst = area->AddComponent<ZEV::EffectCoinGroup>();
    auto* coin = engine::ui::CreateImage(area, "Coin");
    coin->SetSprite(config->economyDataConfig->spr_currencyCoin);
    coin->GetRectTransform()->SetSizeDelta({60, 60});
    coin->GetNode()->SetActive(false);
    burst->coinPrefab = coin->GetNode();
    // This runs inside a step, before Play adds that step to the clock, so goldAt can read 10 ms
    // less than the landing time of the same step. The tolerance of 0.015 s in the tests covers
    // that.
    burst->actionAddGold = [this](int gold) {
      golds.push_back(gold);
      goldAt = clock;
    };
    Build();
  }
  // Steps by 10 ms, writing down when each coin lands and when "SAVE_DATA" comes.
  void Play(float seconds) {
    for (float t = 0; t < seconds; t += 0.01f) {
      app->Step(0.01f);
      clock += 0.01f;
      // A coin counts as landed once its node is inactive. Both tests ask for ten coins, which
      // keeps landed and m_ListCoin the same length.
      for (size_t k = 0; k < burst->m_ListCoin.size(); ++k)
        if (landed[k] < 0 && !burst->m_ListCoin[k]->ActiveSelf() && started) landed[k] = clock;
      if (saveAt < 0 && events->Count(ZEV::EventList::SAVE_DATA) > 0) saveAt = clock;
    }
  }
  // The records are cleared after ShowEffect, not before, so whatever an earlier burst left
  // behind, or the call itself raised, is not counted. A count made after Play covers only what
  // came while stepping.
  void Show(int gold, int coins) {
    burst->ShowEffect(gold, coins, {540, 400}, {900, 1700});
    started = true;
    clock = 0;
    landed.assign(static_cast<size_t>(coins), -1.0f);
    saveAt = goldAt = -1;
    golds.clear();
    events->heard.clear();
  }

  ZEV::EffectCoinGroup* burst = nullptr;
  std::vector<int> golds;
  std::vector<float> landed;
  float clock = 0, goldAt = -1, saveAt = -1;
  bool started = false;
};

// Coin k lands at 0.15 + 0.02 * (k + 1) + 0.5 s: coin 0 at 0.67 s and coin 9 at 0.85 s. The gold
// is expected at the first of these times and the save event at the last.
TEST_F(CoinBurstTest, CoinsScatterThenLandOneByOneAndTheGoldComesWithTheFirst) {
  Show(50, 10);
  EXPECT_EQ(burst->m_ListCoin.size(), 10u);
  EXPECT_TRUE(engine::Tweens::IsTweening(burst->TWEEN_ID()));
  Play(1.0f);
  for (size_t k = 0; k < 10; ++k) EXPECT_NEAR(landed[k], 0.15f + 0.02f * static_cast<float>(k + 1) + 0.5f, 0.015f) << k;
  EXPECT_EQ(golds, std::vector<int>{50});
  EXPECT_NEAR(goldAt, 0.67f, 0.015f);
  EXPECT_NEAR(saveAt, 0.85f, 0.015f);
  EXPECT_EQ(events->Count(ZEV::EventList::SAVE_DATA), 1);
}

// The second burst starts at 0.5 s, before the first coin of the first burst would land at 0.67 s.
// Had the first burst survived, its 10 gold would turn up about 0.17 s into the second Play.
TEST_F(CoinBurstTest, ASecondBurstKillsTheFirstAndStartsEveryCoinAgain) {
  Show(10, 10);
  Play(0.5f);
  Show(20, 10);
  for (const auto& coin : burst->m_ListCoin) {
    // No step has run since the second Show, so the coins must stand exactly on the start point,
    // wherever the first burst had scattered them.
    const engine::Vec2 at = coin->GetComponent<engine::ui::RectTransform>()->WorldPosition();
    EXPECT_EQ(at, (engine::Vec2{540, 400}));
  }
  Play(1.0f);
  EXPECT_EQ(golds, std::vector<int>{20}) << "the first burst never paid";
  EXPECT_EQ(events->Count(ZEV::EventList::SAVE_DATA), 1);
  EXPECT_EQ(burst->m_ListCoin.size(), 10u) << "the coins are reused";
}

TEST_F(EffectsTest, ConfettiPlaysEachChildHalfASecondApartAndStopsAtOnce) {
  engine::Node* node = engine::ui::CreateStretchedNode(root, "Confetti")->GetNode();
  auto* confetti = node->AddComponent<ZEV::ConfettiGroup>();
  // A fixed seed makes the random places the same on every run.
  confetti->rng.Seed(3);
  std::vector<engine::ui::ParticleSystem*> bursts;
  for (int i = 0; i < 3; ++i)
    bursts.push_back(engine::ui::CreateNode(node, "Burst")->GetNode()->AddComponent<engine::ui::ParticleSystem>());
  Build();
  confetti->ShowConfetti();
  EXPECT_TRUE(bursts[0]->IsPlaying());
  EXPECT_FALSE(bursts[1]->IsPlaying());
  Run(0.5f);
  EXPECT_TRUE(bursts[1]->IsPlaying());
  for (auto* b : bursts) {
    const engine::Vec2 p = b->GetRectTransform()->LocalPosition();
    EXPECT_GE(p.x, confetti->areaX.first);
    EXPECT_LE(p.x, confetti->areaX.second);
    EXPECT_GE(p.y, confetti->areaY.first);
    EXPECT_LE(p.y, confetti->areaY.second);
  }
  // Only 0.5 s have passed, so the third burst's turn, at 1 s, is still to come. Running another
  // second goes past it and shows that stopping also cancels the starts that were waiting.
  confetti->StopConfetti();
  Run(1);
  for (auto* b : bursts) EXPECT_FALSE(b->IsPlaying());
}

TEST_F(EffectsTest, TheFlipBookShowsItsPicturesInTurnAtMostOncePerFrameTime) {
  auto* image = engine::ui::CreateImage(root, "Frames");
  auto* frames = image->GetNode()->AddComponent<ZEV::LoopFrames>();
  // Picture i is i + 1 pixels wide, so the width less one tells which picture is shown; a missing
  // sprite would read as -1.
  for (int i = 0; i < 4; ++i) frames->listFrames.push_back(Picture(i + 1, 1));
  Build();  // its first frame shows picture 0
  std::vector<int> shown{static_cast<int>(image->GetSprite()->Width()) - 1};
  for (int i = 0; i < 9; ++i) {
    // A little more than a frame time, so that rounding never leaves a step just short of the next
    // picture.
    app->Step(1.0f / 60.0f + 0.0001f);
    shown.push_back(static_cast<int>(image->GetSprite() ? image->GetSprite()->Width() : 0) - 1);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));
  app->Step(0.001f);
  // Ten pictures have been shown from a list of four, the last of them picture 1, so m_Count
  // stands at 2, the one to show next.
  EXPECT_EQ(frames->m_Count, 2) << "not again within 1/60 s";
  frames->fps = 0;
  app->Step(1);
  EXPECT_EQ(frames->m_Count, 2) << "an fps of 0 shows nothing new (and divides by nothing)";
}

// The speed is 90 degrees a second about z, and the turn includes the frame that Build runs as
// well as the second that follows.
TEST_F(EffectsTest, AutoRotateTurnsAboutTheScreenAxis) {
  auto* rect = engine::ui::CreateNode(root, "Spinner");
  auto* spin = rect->GetNode()->AddComponent<ZEV::AutoRotate>();
  spin->rotateVector.z = 90;
  Build();
  Run(1);
  EXPECT_NEAR(rect->RotationZ(), 90 + 90 * FRAME, 0.01f);  // the start frame turned too
}

class PhotoOffsetTest : public EffectsTest {
protected:
  // A card whose frame is 400 wide and `height` high, its frame picture `w` x `h` pixels.
  ZEV::RawImageOffset* Card(float height, int w, int h) {
    auto* frame = engine::ui::CreateImage(root, "Frame");
    frame->GetRectTransform()->SetSizeDelta({400, height});
    // Zero width gives a sprite that exists but has no picture, which is a different case from no
    // sprite at all.
    frame->SetSprite(w > 0 ? Picture(w, h) : std::make_shared<engine::media::Sprite>());
    auto* photo = engine::ui::CreateNode(frame->GetNode(), "Photo");
    auto* offset = frame->GetNode()->AddComponent<ZEV::RawImageOffset>();
    offset->frameImage = frame;
    offset->frame = frame->GetRectTransform();
    offset->photo = photo;
    return offset;
  }
  static float PhotoY(ZEV::RawImageOffset* card) { return card->photo->AnchoredPosition().y; }
};

// The gap is half the frame's height less half the picture's height at the frame's width. All
// cards are set up before any is checked: tall comes before shorter brings the smaller gap of 160,
// yet its photo must end at -160 too.
TEST_F(PhotoOffsetTest, APhoneKeepsTheSmallestPositiveGapForEveryCard) {
  ZEV::DeviceHelper::SetTabletForTests(false);
  // Half heights 300 and 260; the pictures at 400 wide are 200 high (half 100): gaps 200 and 160.
  auto* tall = Card(600, 400, 200);
  auto* shorter = Card(520, 400, 200);
  auto* taller = Card(800, 400, 200);  // gap 300: not smaller
  Build();
  for (auto* card : {tall, shorter, taller}) card->Init();
  EXPECT_FLOAT_EQ(ZEV::RawImageOffset::offset, 160);
  for (auto* card : {tall, shorter, taller}) EXPECT_FLOAT_EQ(PhotoY(card), -160);
}

// The first card gives 300 - 100 = 200 and its photo moves to -200. The second gives -50, which is
// neither skipped nor compared with 200, so its photo moves up by 50.
TEST_F(PhotoOffsetTest, ATabletTakesTheLastGapWhateverItsSign) {
  ZEV::DeviceHelper::SetTabletForTests(true);
  auto* card = Card(600, 400, 200);
  auto* wide = Card(100, 400, 200);  // gap 50 - 100 = -50
  Build();
  card->Init();
  EXPECT_FLOAT_EQ(PhotoY(card), -200);
  wide->Init();
  EXPECT_FLOAT_EQ(ZEV::RawImageOffset::offset, -50);
  EXPECT_FLOAT_EQ(PhotoY(wide), 50);
}

// Without a width there are no proportions to work out a height from, so the shared offset keeps
// its infinite reset value and the photo stays where it was.
TEST_F(PhotoOffsetTest, APictureWithoutWidthChangesNothing) {
  auto* card = Card(600, 0, 0);
  Build();
  card->Init();
  EXPECT_TRUE(std::isinf(ZEV::RawImageOffset::offset));
  EXPECT_FLOAT_EQ(PhotoY(card), 0);
}

TEST_F(EffectsTest, ATagButtonFindsItsButtonAndLabelOnce) {
  engine::ui::Button* button = ZEV::ScreenLayout::AddButton(root, "Tag", "Cute", {0, 0});
  auto* tag = button->gameObject()->AddComponent<ZEV::ButtonTag>();
  Build();
  EXPECT_EQ(tag->btn(), button);
  ASSERT_NE(tag->title(), nullptr);
  EXPECT_EQ(tag->title()->GetText(), "Cute");
  EXPECT_EQ(tag->title(), tag->title());
}

TEST_F(EffectsTest, ThePointerIsOverTheUiOnlyWhenAUiNodeIsHit) {
  Build();
  EXPECT_FALSE(GameUIExtension::IsPointerOverUIElement()) << "nothing under the pointer";
  EXPECT_FALSE(GameUIExtension::IsPointerOverUIElement({}));
  auto* backdrop = engine::ui::CreateImage(root, "Backdrop");
  backdrop->GetRectTransform()->Stretch();
  // The backdrop was added after the scene had started; a frame passes before the pointer moves
  // over it.
  app->Step(FRAME);
  ui->Events().PointerMove(100, 100);
  const auto hits = GameUIExtension::GetEventSystemRaycastResults();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(GameUIExtension::IsPointerOverUIElement(hits));
  // The list is not empty here, so the answer has to come from the node itself and not from the
  // number of hits.
  engine::Node* other = Scene().CreateRoot("World");
  EXPECT_FALSE(GameUIExtension::IsPointerOverUIElement({other})) << "a node off the UI layer";
}

TEST_F(EffectsTest, WorldPointsMapOntoTheCanvasAroundItsCentre) {
  Build();
  // No camera: half height 5 world units, the canvas's aspect; the canvas pivot is its centre.
  struct Case {
    engine::Vec2 world, canvasPoint;
  };
  for (const Case& c : {Case{{0, 0}, {0, 0}}, Case{{0, 5}, {0, 960}}, Case{{-2.8125f, -2.5f}, {-540, -480}}}) {
    const engine::Vec2 got = GameUIExtension::WorldToCanvasPosition(canvas, nullptr, c.world);
    EXPECT_NEAR(got.x, c.canvasPoint.x, 0.01f);
    EXPECT_NEAR(got.y, c.canvasPoint.y, 0.01f);
  }
}

// The bool after the callback tells how to read the start: true takes it as a world point, so (0,
// 0) becomes the canvas centre (540, 960); false takes it as a canvas position. The node is put
// there at once, before any step, and a null callback is accepted.
TEST_F(EffectsTest, AFlyingUiNodeStartsWhereToldAndEndsOnItsTarget) {
  auto* icon = engine::ui::CreateNode(root, "Icon");
  Build();
  int done = 0;
  // From the camera's world origin (the canvas centre) to a canvas point in 0.5 s.
  GameUIExtension::DoUIFlyEffect(icon, {0, 0}, {100, 1800}, 0.5f, [&] { ++done; }, true, canvas, nullptr);
  EXPECT_EQ(icon->WorldPosition(), (engine::Vec2{540, 960}));
  Run(0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(icon->WorldPosition(), (engine::Vec2{100, 1800}));
  GameUIExtension::DoUIFlyEffect(icon, {10, 20}, {30, 40}, 0.2f, nullptr, false, canvas, nullptr);
  EXPECT_EQ(icon->WorldPosition(), (engine::Vec2{10, 20})) << "a canvas position as it is";
  Run(0.3f);
  EXPECT_EQ(icon->WorldPosition(), (engine::Vec2{30, 40}));
}

// The two nodes differ in parent, size and pivot. With its pivot in the corner, the centre of b
// lies 25 units from its pivot on both axes, so copying a's position would not line them up.
TEST_F(EffectsTest, SwitchToRectTransformPutsOneCentreOverTheOther) {
  auto* a = engine::ui::CreateNode(root, "A");
  a->SetAnchoredPosition({-300, 200});
  a->SetSizeDelta({100, 80});
  auto* holder = engine::ui::CreateNode(root, "Holder");
  holder->SetAnchoredPosition({200, -100});
  auto* b = engine::ui::CreateNode(holder->GetNode(), "B");
  b->SetPivot({0, 0});
  b->SetSizeDelta({50, 50});
  Build();
  b->SetAnchoredPosition(GameUIExtension::SwitchToRectTransform(a, b));
  const engine::Vec2 bCentre = b->TransformPoint(b->GetRect().Center());
  EXPECT_NEAR(bCentre.x, a->WorldPosition().x, 0.01f);
  EXPECT_NEAR(bCentre.y, a->WorldPosition().y, 0.01f);
}

}  // namespace
}  // namespace home_test
