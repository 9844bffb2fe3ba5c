// The configuration assets as shipped, the module holder and the developer command registry.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/CheatCode.h"
#include "core/ConfigLoader.h"
#include "core/GameConfig.h"
#include "core/ModuleController.h"
#include "core/Pool.h"
#include "core/TimeOut.h"
#include "core_fixture.h"
#include "data/Game.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "modules_fixture.h"

namespace core_test {
namespace {

using C = ZEV::PlayerSecret::CurrencyType;

TEST(ConfigAssets, ShippedValuesLoad) {
  engine::Log::SetEcho(false);
  auto config = ZEV::ConfigLoader::LoadGameConfig();
  ASSERT_TRUE(config);
  const auto& names = config->listNameConfig->names;
  EXPECT_GE(names.size(), 50u);
  // A set drops duplicates, so equal sizes prove that no name is listed twice.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  const std::string name = config->listNameConfig->GetRandomNewNameGF();
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());

  const auto& economy = config->economyDataConfig->config;
  // The counts here are lower bounds, so the shipped lists can grow without a change to the test.
  EXPECT_GE(economy.slotGirlfriendCost.size(), 3u);
  // Pointers are asserted before they are followed, so a missing asset ends the test with a
  // message and not a crash.
  ASSERT_NE(config->economyDataConfig->GalleryCost(0), nullptr);
  ASSERT_TRUE(economy.chatCostConfig);
  EXPECT_NE(economy.chatCostConfig->FindPrice(C::gold), nullptr);
  EXPECT_NE(economy.chatCostConfig->FindPrice(C::energy), nullptr);
  ASSERT_TRUE(economy.generate1PictureCost && economy.generate2PictureCost && economy.energyRefillConfig);
  EXPECT_GT(economy.energyMax, 0);

  EXPECT_GE(config->morvoPromptConfig->fakePrompts.size(), 3u);
  // The styles are kept as JSON text and parsed here; the count stored in that text must be kept
  // in step with the number of rows by hand.
  auto styles = engine::Json::Parse(config->morvoStyleConfig->jsonStyleResponse);
  ASSERT_TRUE(styles);
  EXPECT_GE((*styles)["data"]["rows"].size(), 3u);
  EXPECT_EQ((*styles)["data"]["count"], (*styles)["data"]["rows"].size());

  // The fallback check below calls front(), which is undefined on an empty list.
  ASSERT_FALSE(config->listStyleImage.empty());
  // Placeholders and advert locks are keyed by the style's name, as the cards show it.
  EXPECT_EQ(config->GetDefaultStyleImage("Anime")->Name(), "Anime");
  // An unknown style gets the first image in the list, so the order of the list matters.
  EXPECT_EQ(config->GetDefaultStyleImage("no-such-style"), config->listStyleImage.front());
  EXPECT_TRUE(config->IsStyleAdsLock("Fantasy"));
  // The lookup of advert locks is case-sensitive: the name must be written just as the style has
  // it.
  EXPECT_FALSE(config->IsStyleAdsLock("fantasy"));
  EXPECT_FALSE(config->IsStyleAdsLock("Anime"));
  EXPECT_GE(config->defaultStoryGF.introduce.size(), 1u);
  EXPECT_EQ(config->defaultStoryGF.lastOptionId, -1);
  engine::Log::SetEcho(true);
}

TEST(ConfigAssets, EmptyListsAndMissingFiles) {
  engine::Log::SetEcho(false);
  ZEV::GameConfig config;
  // With no images there is no first one to fall back on, so the result is null and callers have
  // to check for it.
  EXPECT_EQ(config.GetDefaultStyleImage("x"), nullptr);
  EXPECT_EQ(config.listNameConfig->GetRandomNewNameGF(), "");
  // The config reads the version from the pooled Game. Clearing the pool first and last keeps
  // values of other tests out and this one's from leaking.
  ZEV::Pool::ClearAll();
  ZEV::Pool::Get<ZEV::Game>()->spamHindranceVersion = 3;
  // The list is empty, so 3 lies past its end and -1 before its start; both give null and not an
  // access out of range.
  EXPECT_EQ(config.spamHindrance(), nullptr);
  ZEV::Pool::Get<ZEV::Game>()->spamHindranceVersion = -1;
  EXPECT_EQ(config.spamHindrance(), nullptr);
  ZEV::Pool::ClearAll();
  ZEV::ConfigLoader::SetAssetsDir("/nonexistent-assets");
  auto fallback = ZEV::ConfigLoader::LoadGameConfig();
  // The directory is a process-wide setting, so it is put back before the first assertion that
  // could end the test early.
  ZEV::ConfigLoader::SetAssetsDir({});
  ASSERT_TRUE(fallback);
  // Loading without any files still returns a config object: its lists are empty and its numbers
  // keep their built-in defaults, such as 100 for energyMax.
  EXPECT_TRUE(fallback->listNameConfig->names.empty());
  EXPECT_EQ(fallback->economyDataConfig->config.energyMax, 100);
  EXPECT_EQ(ZEV::TimeOut::CHAT, 20);
  EXPECT_EQ(ZEV::TimeOut::GEN_IMG, 25);
  EXPECT_EQ(ZEV::TimeOut::SEARCH_IMG, 10);
  engine::Log::SetEcho(true);
}

TEST(ConfigAssets, PromptsCycleBeforeRepeating) {
  ZEV::ListPromptConfig prompts;
  prompts.fakePrompts = {"a", "b", "c"};
  std::set<std::string> seen;
  // Prompts are drawn from a temporary list and removed from it, so three draws from three prompts
  // must differ and leave that list empty.
  for (int i = 0; i < 3; ++i) seen.insert(prompts.GetFakeRandom());
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_TRUE(prompts.tempFakePrompts.empty());
  // The fourth draw refills the list with three and takes one, which leaves two. The size of 1 is
  // the length of the drawn string, "a", "b" or "c".
  EXPECT_EQ(prompts.GetFakeRandom().size(), 1u);
  EXPECT_EQ(prompts.tempFakePrompts.size(), 2u);
}

class ModuleHolderTest : public CoreFixture {
protected:
  // The module holder changes the process-wide log filter, so it is opened again for the tests
  // that follow.
  void TearDown() override {
    engine::Log::SetFilter(engine::LogType::Log);
    CoreFixture::TearDown();
  }
  // As a member it is created before SetUp and removed after TearDown, so the directory outlasts
  // the App.
  TempDataDir dir{"modules"};
};

TEST_F(ModuleHolderTest, SecondHolderDestroysItself) {
  engine::Node* first = Scene().CreateRoot("Modules");
  auto* cheat = first->AddChild("Cheat")->AddComponent<ZEV::CheatCode>();
  // The child is switched off on purpose: the holder has to find its modules among inactive
  // children too.
  first->Child(0)->SetActive(false);
  first->AddComponent<_ZEVModules::ModuleController>();
  engine::Node* second = Scene().CreateRoot("Modules2");
  second->AddChild("Cheat")->AddComponent<ZEV::CheatCode>();
  second->AddComponent<_ZEVModules::ModuleController>();
  app->Step(0.1f);
  // The second holder must not overwrite the static references, which still point to the first
  // holder and its module.
  EXPECT_EQ(_ZEVModules::ModuleController::cheatCode.Get(), cheat);
  EXPECT_EQ(_ZEVModules::ModuleController::instance.Get(), first->GetComponent<_ZEVModules::ModuleController>());
  EXPECT_TRUE(first->DontDestroyOnLoad());
  // The surplus holder takes its whole root node with it, including the module below, so one root
  // is left.
  EXPECT_EQ(Scene().Roots().size(), 1u);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

struct FilterCase {
  int stored;  // -1: absent
  bool plainPasses;
};

// Joins the module fixture with a parameter, so each case gets a fresh App and an own set-up.
class ModuleLogFilter : public ModuleHolderTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(ModuleLogFilter, DeviceFilter) {
  // The preference is written before the holder exists, as the holder applies it when it starts.
  // -1 writes nothing, which tests the default.
  if (GetParam().stored >= 0) engine::Prefs::SetInt(_ZEVModules::ModuleController::LOG_ENABLED_KEY, GetParam().stored);
  Scene().CreateRoot("Modules")->AddComponent<_ZEVModules::ModuleController>();
  app->Step(0.1f);
  // Plain lines pass only with a stored 1; an absent key acts like 0. The setting never holds back
  // warnings, errors or exceptions.
  EXPECT_EQ(engine::Log::IsAllowed(engine::LogType::Log), GetParam().plainPasses);
  EXPECT_TRUE(engine::Log::IsAllowed(engine::LogType::Warning));
  EXPECT_TRUE(engine::Log::IsAllowed(engine::LogType::Error));
  EXPECT_TRUE(engine::Log::IsAllowed(engine::LogType::Exception));
}

INSTANTIATE_TEST_SUITE_P(Prefs, ModuleLogFilter,
                         ::testing::Values(FilterCase{-1, false}, FilterCase{0, false}, FilterCase{1, true}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so -1 needs
                           // a word of its own: "Stored-1" would be refused.
                           return info.param.stored < 0 ? std::string("Absent") : "Stored" + std::to_string(info.param.stored);
                         });

TEST(CheatRegistry, EntriesAndFieldEditor) {
  ZEV::CheatCode cheat;
  int taps = 0;
  cheat.AddCheatCodeButton("Send Test Notification", [&](auto&) { ++taps; });
  cheat.AddCheatCodeButton("Send Test Notification", [&](auto&) { taps += 10; });
  EXPECT_EQ(cheat.GetEntries().size(), 1u);
  EXPECT_TRUE(cheat.Press("Send Test Notification"));
  // 10 and not 1 or 11: the second registration replaced the first callback, and one press runs
  // one callback.
  EXPECT_EQ(taps, 10);
  std::string typed;
  cheat.AddCheatCodeButtonWithInput("Set Test Notification", [&](auto& p) { typed = p.inputParams[0].value; },
                                    {ZEV::CheatCode::InputParam{"seconds", "5"}});
  // Writing to the registered parameter stands in for typing; the callback reads the value held at
  // the moment of the press.
  cheat.GetCheatCodeParam("Set Test Notification")->inputParams[0].value = "30";
  cheat.Press("Set Test Notification");
  EXPECT_EQ(typed, "30");
  int picked = -1;
  cheat.AddCheatCodeButtonWithDropdown("AB Test Version", [&](auto& p) { picked = p.dropdownParam->value; },
                                       {"v0", "v1"}, 0);
  EXPECT_EQ(cheat.GetCheatCodeParam("AB Test Version")->dropdownParam->value, 0);
  // Pick stores the chosen index before it runs the callback, which therefore reads 1 from the
  // parameter.
  cheat.Pick("AB Test Version", 1);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(cheat.GetCheatCodeParam("nothing"), nullptr);

  auto game = std::make_shared<ZEV::Game>();
  int changes = 0;
  cheat.AddCheatCodeFromObject("Game", game, [&] { ++changes; });
  // A bool becomes a button whose label contains its value. Each press flips the field and changes
  // the label, so the entry must then be looked up under its new name.
  ASSERT_NE(cheat.GetCheatCodeParam("Game/isMorvoServer: False"), nullptr) << "shown at once";
  EXPECT_EQ(cheat.GetCheatCodeParam("Game/EmptyGF"), nullptr);  // not an editable kind
  cheat.Press("Game/isMorvoServer: False");
  EXPECT_TRUE(game->isMorvoServer);
  EXPECT_NE(cheat.GetCheatCodeParam("Game/isMorvoServer: True"), nullptr);
  auto* ecpm = cheat.GetCheatCodeParam("Game/seaArtEcpm");
  ASSERT_NE(ecpm, nullptr);
  EXPECT_EQ(ecpm->inputParams[0].value, "10");
  // A number gets an input field filled with its current value; the object changes only when the
  // entry is pressed and the text is parsed.
  ecpm->inputParams[0].value = "2.5";
  cheat.Press("Game/seaArtEcpm");
  EXPECT_FLOAT_EQ(game->seaArtEcpm, 2.5f);
  // One change for the flipped bool and one for the number: filling the registry at the start does
  // not count.
  EXPECT_EQ(changes, 2);
  // The entries were shown from the start, so the first press of the toggle takes them away.
  cheat.Press("Toggle Game Params");
  EXPECT_EQ(cheat.GetCheatCodeParam("Game/isMorvoServer: True"), nullptr);
}

}  // namespace
}  // namespace core_test
