// The whole game, headless, against an in-process sorrel-server, with the shipped A/B results
// (creation wizard, advert-locked styles, personas): a first run plays
// tests/e2e/scripts/create_companion.txt through the script runner — the form with chips and a
// served style card, the persona list, two pictures at their price, a fresh pair, a persona
// re-rolled behind a rewarded advert, picture 2 deselected, OK — and ends on her profile; her card
// is on the start screen, also in the next run. Failed picture requests and a failed creation
// show a message, charge nothing and leave the screen usable: faults on generation and on both
// search sources, and on the creation itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/GirlFriendStyle.h"
#include "companion/PictureRequest.h"
#include "companion/ScreenNewGF2.h"
#include "companion/ScreenResultMulti.h"
#include "core/Pool.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PersonalityGF.h"
#include "data/PlayerSecret.h"
#include "engine/io/Json.h"
#include "engine/media/Texture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTest.h"
#include "support/E2ETest.h"
#include "support/FrameColours.h"
#include "support/GameSession.h"
#include "support/PlayScript.h"

namespace {

constexpr const char* WIZARD = "UI/ScreenNewGF2";
constexpr const char* MULTI = "UI/ScreenResultMulti";
constexpr const char* PROFILE = "UI/ScreenMainMenu";
constexpr const char* GENERATE = "/api/girlfriend/generate-image";
constexpr const char* SEARCH = "/api/image/random-pick";
constexpr const char* ART = "/api/v1/artwork/list";
constexpr const char* CREATE = "/api/girlfriend";

bool Shown(const std::string& path) { return engine::ui::IsShown(nullptr, path); }
std::string Text(const std::string& path) { return engine::ui::ShownText(nullptr, path).value_or(""); }

// A start-screen card shows a long name in its running overflow label (the name twice, apart)
// instead of its name label; the hidden label keeps whatever it held.
std::string CardName(const std::string& card) {
  if (Shown(card + "/NameTxt")) return Text(card + "/NameTxt");
  std::string running = Text(card + "/NameTxtOverflow");
  return running.substr(0, running.find("    "));
}

// The toast on screen now, or "".
std::string ToastText() {
  auto* toasts = ZEV::Pool::Get<ZEV::ToastGroup>();
  ZEV::ToastNotify* toast = toasts ? toasts->Notify() : nullptr;
  if (!toast || !toast->gameObject()->ActiveInHierarchy() || !toast->TxtContent()) return "";
  return toast->TxtContent()->GetText();
}

class CreationE2E : public sorrel_test::E2ETest {
protected:
  double ServerGold() {
    return server.Balance(ZEV::Pool::Get<ZEV::PlayerSecret>()->userId, "gold").value_or(-1);
  }
  // A first run up to the wizard, its form filled (a name, a chip, a style card).
  void FillTheWizard(sorrel_test::GameSession& s) {
    ASSERT_TRUE(s.RunUntil([] { return Shown("Loading/PopupTerms/MainPanel/BtnAccept"); }, 5)) << "terms";
    ASSERT_TRUE(engine::ui::Click(nullptr, "Loading/PopupTerms/MainPanel/BtnAccept"));
    ASSERT_TRUE(s.RunUntil([] { return Shown(std::string(WIZARD) + "/Styles/Content/Card_realistic"); }, 15));
    s.Run(2);  // the opening settles
    ASSERT_TRUE(engine::ui::Type(nullptr, std::string(WIZARD) + "/InputName", "Mia"));
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/Pages/Content/Page0/Chip_look_freckles"));
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(WIZARD) + "/Styles/Content/Card_realistic"));
    s.Run(1);
    ASSERT_TRUE(ZEV::Pool::Get<ZEV::ScreenNewGF2>()->CheckFillData());
    ASSERT_EQ(ZEV::Pool::Get<ZEV::ScreenNewGF2>()->Style(), "realistic");
  }
  // Taps the button and steps until the busy popup has come and gone.
  void TapAndSettle(sorrel_test::GameSession& s, const std::string& path) {
    ASSERT_TRUE(engine::ui::Click(nullptr, path)) << path;
    s.Run(0.2f);
    ASSERT_TRUE(s.RunUntil([] { return !Shown("UI/Popups/PopupLoading"); }, 30)) << "the request settles";
  }
};

}  // namespace

TEST_F(CreationE2E, AFirstRunCreatesHerFromTheWizardAndHerCardStaysForTheNextRun) {
  std::string herName;
  {
    sorrel_test::GameSession s(server.BaseUrl());
    auto renderer = engine::SdlRenderer::CreateOffscreen(s.app, 540, 960);
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(sorrel_test::PlayScript(s, *renderer, "tests/e2e/scripts/create_companion.txt"));

    // The form as the script left it.
    auto* wizard = ZEV::Pool::Get<ZEV::ScreenNewGF2>();
    auto* game = ZEV::Pool::Get<ZEV::Game>();
    auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
    ASSERT_TRUE(wizard && game && player);
    EXPECT_TRUE(game->isNewCreateGFUI);
    EXPECT_TRUE(game->isHaveChatPersonalities);
    EXPECT_TRUE(game->isAdsUnlockModel);
    EXPECT_EQ(wizard->ListStyle().size(), 6u);
    EXPECT_EQ(wizard->Style(), "realistic");
    const std::string prompt = wizard->InputPrompt()->GetText();
    EXPECT_NE(prompt.find(", freckles, a red scarf"), std::string::npos) << prompt;
    EXPECT_GE(server.Control().CountRequests("/api/system/girlfriend-style"), 1u);
    for (ZEV::GirlFriendStyle* card : wizard->ListStyle())
      EXPECT_TRUE(card->Picture()->GetTexture()) << card->StyleKey();

    // Two pairs at 15 gold each: 200 -> 185 -> 170, on the server and in the game; both asked
    // with isRegenerate false, from the remembered prompt and style.
    ASSERT_TRUE(s.RunUntil([&] { return ServerGold() == 170 && player->GetCurrency(ZEV::PlayerSecret::CurrencyType::gold) == 170; }, 5))
        << ServerGold();
    const auto asks = server.Control().RequestsTo(GENERATE);
    ASSERT_EQ(asks.size(), 2u);
    for (const auto& ask : asks) {
      auto body = engine::JsonNode::parse(ask.body, nullptr, false);
      EXPECT_EQ(body.value("isRegenerate", true), false);
      EXPECT_EQ(body.value("size", 0), 2);
      EXPECT_EQ(body.value("style", ""), "realistic");
      EXPECT_EQ(body.value("prompt", ""), prompt);
    }

    // She was made from picture 1 only, with the re-rolled persona.
    ASSERT_EQ(player->listGirlFriend.size(), 1u);
    auto her = player->listGirlFriend.front();
    herName = her->firstName;
    EXPECT_NE(herName.find("Mia"), std::string::npos);
    EXPECT_EQ(her->style, "realistic");
    EXPECT_EQ(her->personaKey, game->tempPersona);
    EXPECT_EQ(her->CountImages(), 1);
    EXPECT_EQ(player->curGF, her);
    EXPECT_EQ(server.Control().CountRequests(CREATE), 1u);

    // Her profile: her name on the persona panel, her picture, her persona.
    EXPECT_TRUE(Shown(PROFILE));
    EXPECT_EQ(Text(std::string(PROFILE) + "/Characteristic/TxtGFName"), herName);
    const ZEV::PersonalityGF* persona = nullptr;
    for (const auto& p : game->listServerPersonality)
      if (p->key == her->personaKey) persona = p.get();
    ASSERT_TRUE(persona);
    // One re-roll counted, unless it drew four stars under the reset rule.
    EXPECT_EQ(player->countCharacteristicNewEgo, persona->star == 4 && game->is4StarResetCountPersona ? 1 : 2);
    EXPECT_EQ(Text(std::string(PROFILE) + "/Characteristic/Info/CharName"), persona->name);
    ASSERT_TRUE(s.RunUntil(
        [] {
          auto* photo = engine::ui::FindNode(nullptr, std::string(PROFILE) + "/PhotoFrame/MainPhoto");
          return photo && photo->GetComponent<engine::ui::RawImage>()->GetTexture();
        },
        5));
    s.Step();
    auto frame = renderer->ReadPixels();
    ASSERT_TRUE(frame);
    EXPECT_GE(sorrel_test::DistinctColours(*frame, 6), 20u) << "the profile is drawn";
    if (const char* shots = getenv("SORREL_E2E_SHOTS")) renderer->SaveScreenshot(std::string(shots) + "/creation.png");

    // Her card on the start screen.
    ASSERT_TRUE(engine::ui::Click(nullptr, std::string(PROFILE) + "/BtnBack"));
    ASSERT_TRUE(s.RunUntil([] { return Shown("UI/ScreenStart"); }, 3));
    EXPECT_EQ(CardName("UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard"), herName);
  }

  // The next run opens on the start screen, her card in place.
  sorrel_test::GameSession next(server.BaseUrl());
  ASSERT_TRUE(next.RunUntil([] { return Shown("UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard"); }, 15));
  EXPECT_EQ(CardName("UI/ScreenStart/Scroller/Content/GF 0/GFCard1/GFCard"), herName);
  EXPECT_FALSE(Shown(WIZARD));
}

TEST_F(CreationE2E, FailedPictureRequestsShowAToastChargeNothingAndADoubleTapAsksOnce) {
  sorrel_test::GameSession s(server.BaseUrl());
  FillTheWizard(s);
  if (HasFatalFailure()) return;
  const double gold = ServerGold();
  ASSERT_GT(gold, 0);
  sorrel::server::RouteFault broken;
  broken.status = 500;
  server.Control().SetFault(GENERATE, broken);
  server.Control().SetFault(SEARCH, broken);
  server.Control().SetFault(ART, broken);
  server.Control().ClearRequests();

  // The busy popup's backdrop takes the second tap.
  const std::string gen2 = std::string(WIZARD) + "/BtnGen2";
  ASSERT_TRUE(engine::ui::Click(nullptr, gen2));
  s.Step();
  EXPECT_FALSE(engine::ui::Click(nullptr, gen2)) << "the second tap reaches the button";
  std::string toast;
  ASSERT_TRUE(s.RunUntil(
      [&] {
        if (std::string t = ToastText(); !t.empty()) toast = t;
        return !Shown("UI/Popups/PopupLoading") && toast == ZEV::PictureRequest::NO_RESULT;
      },
      30))
      << toast;
  EXPECT_EQ(server.Control().CountRequests(GENERATE), 1u);
  EXPECT_FALSE(Shown(MULTI));
  EXPECT_TRUE(Shown(WIZARD));
  EXPECT_EQ(ServerGold(), gold);

  // The form is still usable: with the server back, the next tap makes the pair.
  server.Control().ClearFaults();
  TapAndSettle(s, gen2);
  EXPECT_TRUE(Shown(MULTI));
}

TEST_F(CreationE2E, AFailedCreationShowsAMessageAndOkStaysUsable) {
  sorrel_test::GameSession s(server.BaseUrl());
  FillTheWizard(s);
  if (HasFatalFailure()) return;
  TapAndSettle(s, std::string(WIZARD) + "/BtnGen2");
  ASSERT_TRUE(Shown(MULTI));
  sorrel::server::RouteFault broken;
  broken.status = 500;
  broken.times = 1;
  server.Control().SetFault(CREATE, broken);

  const std::string ok = std::string(MULTI) + "/BtnOK";
  std::string toast;
  ASSERT_TRUE(engine::ui::Click(nullptr, ok));
  ASSERT_TRUE(s.RunUntil(
      [&] {
        if (std::string t = ToastText(); !t.empty()) toast = t;
        return !toast.empty() && !Shown("UI/Popups/PopupLoading") && !ZEV::Pool::Get<ZEV::ScreenResultMulti>()->IsSaving();
      },
      15));
  auto* player = ZEV::Pool::Get<ZEV::PlayerSecret>();
  EXPECT_TRUE(player->listGirlFriend.empty());
  EXPECT_TRUE(Shown(MULTI));
  EXPECT_TRUE(ZEV::Pool::Get<ZEV::ScreenResultMulti>()->btnOK->IsInteractable());

  // The second press makes her.
  TapAndSettle(s, ok);
  ASSERT_TRUE(s.RunUntil([] { return Shown(PROFILE); }, 10));
  EXPECT_EQ(player->listGirlFriend.size(), 1u);
  EXPECT_EQ(player->listGirlFriend.front()->CountImages(), 2) << "picture 2 made her, picture 1 joined her";
}
