// The whole game, headless, against an in-process sorrel-server, with the shipped A/B tests: a
// new install is drawn into the active test and reports it; the run state carries every result;
// the next runs report nothing, build the same run state and report the level; a developer's
// variant pick applies at once and is kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "core/CheatCode.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Prefs.h"
#include "engine/media/Texture.h"
#include "engine/platform/DesktopAnalyticsSdk.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTest.h"
#include "services/ABTestControllerBase.h"
#include "services/ServiceData.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

// Plays three game sessions in turn against one server and one data folder, each in its own block
// so that it ends before the next begins and the chosen variant has to come back from what was
// kept. drawn remembers the first run's variant for the later comparisons. NewAnalyticsLines hands
// over just the lines added since the last read, so the first run's draw is not taken for a new
// one.
constexpr const char* ACCEPT = "Loading/PopupTerms/MainPanel/BtnAccept";
constexpr const char* TEST_KEY = "AB_20230717";

bool Shown(const char* path) { return engine::ui::IsShown(nullptr, path); }

class ABTestE2E : public sorrel_test::E2ETest {
protected:
  // The analytics lines written since the last call.
  std::vector<engine::JsonNode> NewAnalyticsLines() {
    std::ifstream in(dir.Path() / "analytics" / engine::DesktopAnalyticsSdk::FILE_NAME);
    std::vector<engine::JsonNode> lines;
    std::string line;
    for (size_t n = 0; std::getline(in, line); ++n)
      if (n >= m_LinesSeen) lines.push_back(engine::JsonNode::parse(line));
    m_LinesSeen += lines.size();
    return lines;
  }
  // Returns the first match, or null. The pointer aims into lines, so the vector has to outlive
  // it; a temporary will do only for a null check.
  static const engine::JsonNode* Find(const std::vector<engine::JsonNode>& lines, const std::string& kind,
                                      const std::string& name) {
    for (const auto& l : lines)
      if (l.value("kind", "") == kind && l.value("name", "") == name) return &l;
    return nullptr;
  }
  // Called after the draw, after the restart and after the pick of the other variant, so these
  // values must not differ between the two variants.
  static void ExpectResultsOfEveryTest(const ZEV::Game& g) {
    EXPECT_TRUE(g.isNewCreateGFUI);
    EXPECT_TRUE(g.isHaveChatPersonalities);
    EXPECT_FLOAT_EQ(g.timeDelayFullAdsChat, 30);
    EXPECT_TRUE(g.isAdsUnlockModel);
    EXPECT_FALSE(g.isSpamHindrance);
    EXPECT_FALSE(g.isSeaArtByEcpm);
  }
  static std::string VariantName() { return ZEV::Pool::Get<ZEV::ServiceData>()->abVersionName; }

  size_t m_LinesSeen = 0;
};

}  // namespace

TEST_F(ABTestE2E, ANewInstallIsDrawnOnceAndEveryRunAppliesTheSameVariantUntilADeveloperPicksAnother) {
  std::string drawn;
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown(ACCEPT); }, 5)) << "terms popup";
    s.Run(1);
    ASSERT_TRUE(engine::ui::Click(nullptr, ACCEPT));
    ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenNewGF2"); }, 15)) << "the newer creation screen";

    const auto lines = NewAnalyticsLines();
    const auto* event = Find(lines, "event", TEST_KEY);
    ASSERT_NE(event, nullptr) << "the draw is reported";
    drawn = (*event)["params"]["version"].get<std::string>();
    ASSERT_TRUE(drawn == "AB_20230717_v1" || drawn == "AB_20230717_v2") << drawn;
    // The variant's last digit is its number: AB_20230717_v2 gives '2' - '0', so the event carries
    // 2.
    EXPECT_DOUBLE_EQ((*event)["params"]["value"].get<double>(), drawn.back() - '0');
    const auto* property = Find(lines, "user_property", "AB_Version");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ((*property)["value"], drawn);
    ExpectResultsOfEveryTest(*ZEV::Pool::Get<ZEV::Game>());
    EXPECT_EQ(VariantName(), drawn);

    // What the player sees is drawn, not blank.
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app);
    ASSERT_TRUE(renderer);
    s.Step();
    const auto path = dir.Path() / "first-screen.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    if (const char* keep = getenv("SORREL_E2E_SHOT")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
    auto shot = engine::media::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_GT(sorrel_test::DistinctColours(*shot, 16), 3u);
  }
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenStart"); }, 15)) << "start screen";
    const auto lines = NewAnalyticsLines();
    EXPECT_EQ(Find(lines, "event", TEST_KEY), nullptr) << "no second draw";
    EXPECT_EQ(Find(lines, "user_property", "AB_Version"), nullptr);
    const auto* level = Find(lines, "event", "play_level");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ((*level)["params"]["level"], 1);
    ExpectResultsOfEveryTest(*ZEV::Pool::Get<ZEV::Game>());
    EXPECT_EQ(VariantName(), drawn);

    // The developer picks the other variant: stored and applied at once.
    ZEV::CheatCode* cheat = _ZEVModules::ModuleController::cheatCode.Get();
    ASSERT_NE(cheat, nullptr);
    // Kept for the comparison of addresses alone; the pick replaces the run state, so nothing is
    // read through it afterwards.
    auto* before = ZEV::Pool::Get<ZEV::Game>();
    // Picks count from 0 and variant names from 1: after v1 was drawn, other is 1, which selects
    // v2.
    const int other = drawn == "AB_20230717_v1" ? 1 : 0;
    ASSERT_TRUE(cheat->Pick(ZEV::ABTestControllerBase::CHEAT_AB_VERSION, other));
    EXPECT_NE(ZEV::Pool::Get<ZEV::Game>(), before) << "a fresh run state";
    ExpectResultsOfEveryTest(*ZEV::Pool::Get<ZEV::Game>());
    EXPECT_EQ(VariantName(), "AB_20230717_v" + std::to_string(other + 1));
    s.Run(0.5f);
  }
  {
    sorrel_test::GameSession s(server.BaseUrl());
    ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenStart"); }, 15)) << "start screen";
    // Covers more than this run: the second one last read the file before the pick, so a draw
    // event raised by the pick would show up here too.
    EXPECT_EQ(Find(NewAnalyticsLines(), "event", TEST_KEY), nullptr);
    EXPECT_NE(VariantName(), drawn) << "the pick is kept";
    EXPECT_EQ(ZEV::Pool::Get<ZEV::Game>()->abVersion, VariantName().back() - '0');
  }
}
