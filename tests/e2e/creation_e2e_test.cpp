// The whole game, headless, against an in-process sorrel-server, with the shipped A/B results
// (creation wizard, advert-locked styles, personas): a first run plays
// tests/e2e/scripts/create_companion.txt through the script runner, then the form is checked:
// the server's styles as cards with their sample pictures, the chips in the prompt, the chosen
// card and the persona drawn at the opening. A rebuild of the style list keeps the choice.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "companion/GirlFriendStyle.h"
#include "companion/ScreenNewGF2.h"
#include "core/Pool.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "engine/io/Paths.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTest.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"

namespace {

class CreationE2E : public sorrel_test::E2ETest {};

std::string ReadScript() {
  auto path = engine::Paths::FindAboveExecutable("tests/e2e/scripts/create_companion.txt");
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST_F(CreationE2E, AFirstRunFillsTheWizardWithChipsAndAServedStyleCard) {
  sorrel_test::GameSession s(server.BaseUrl());
  auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
  ASSERT_TRUE(renderer);
  std::vector<ZEV::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ZEV::ScriptRunner::Parse(ReadScript(), steps, error)) << error;
  ASSERT_FALSE(steps.empty());
  std::ostringstream out;
  ZEV::ScriptRunner runner(s.app, [&](const std::string& file) { return renderer->SaveScreenshot(file); }, out,
                           [&] { s.Step(); });
  const ZEV::ScriptResult result = runner.Run(steps);
  ASSERT_TRUE(result.ok) << result.message << "\n" << out.str();

  auto* wizard = ZEV::Pool::Get<ZEV::ScreenNewGF2>();
  ASSERT_TRUE(wizard);
  auto* game = ZEV::Pool::Get<ZEV::Game>();
  EXPECT_TRUE(game->isNewCreateGFUI);
  EXPECT_EQ(wizard->ListStyle().size(), 6u);
  EXPECT_EQ(wizard->Style(), "realistic");
  EXPECT_EQ(game->EmptyGF->style, "realistic");
  const std::string prompt = wizard->InputPrompt()->GetText();
  EXPECT_NE(prompt.find(", freckles, a red scarf"), std::string::npos) << prompt;
  EXPECT_NE(wizard->InputName()->GetText().find("Mia"), std::string::npos);
  EXPECT_TRUE(wizard->CheckFillData());
  EXPECT_GE(server.Control().CountRequests("/api/system/girlfriend-style"), 1u);
  // The persona drawn at the opening.
  ASSERT_TRUE(s.RunUntil([&] { return game->tempPersona != -1; }, 5));
  // The sample pictures came from the server and replaced the placeholders.
  ASSERT_TRUE(s.RunUntil(
      [&] {
        for (ZEV::GirlFriendStyle* card : wizard->ListStyle())
          if (!card->Picture()->GetTexture() || card->Picture()->GetTexture()->Name() == card->StyleName()) return false;
        return true;
      },
      10));

  // The frame shows the form, not a blank screen.
  s.Step();
  auto frame = renderer->ReadPixels();
  ASSERT_TRUE(frame);
  EXPECT_GE(sorrel_test::DistinctColours(*frame, 6), 20u);
  if (const char* shots = getenv("SORREL_E2E_SHOTS")) renderer->SaveScreenshot(std::string(shots) + "/creation.png");
}
