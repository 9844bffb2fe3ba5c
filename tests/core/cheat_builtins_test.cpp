// The developer panel's field editor and its own commands, pressed as the panel presses them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "core/CheatCode.h"
#include "core/LogViewer.h"
#include "core/ShowFPS.h"
#include "data/Game.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Node.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Time.h"
#include "engine/platform/FakeAdMediationSdk.h"
#include "engine/platform/PlatformSdks.h"
#include "tests/support/DevBuild.h"
#include "tests/support/TempDataDir.h"

namespace {

using ZEV::CheatCode;

// Labels come in the panel's order, so tests can compare both the content and the sequence.
std::vector<std::string> Labels(const CheatCode& cheat) {
  std::vector<std::string> out;
  for (const auto& e : cheat.GetEntries()) out.push_back(e->buttonText);
  return out;
}

// Matches the full label, including any value after the colon. A missing label gives the number of
// entries, which is higher than every real position.
size_t IndexOf(const CheatCode& cheat, const std::string& label) {
  const auto labels = Labels(cheat);
  return static_cast<size_t>(std::find(labels.begin(), labels.end(), label) - labels.begin());
}

TEST(FieldEditor, ToggleHidesTheClassEntriesThenAppendsThemAtTheEnd) {
  CheatCode cheat;
  auto game = std::make_shared<ZEV::Game>();
  cheat.AddCheatCodeFromObject("Game", game, nullptr);
  cheat.AddCheatCodeButton("After", [](auto&) {});
  // The two entries that are not fields are the class's toggle and "After".
  const size_t fields = cheat.GetEntries().size() - 2;
  ASSERT_GT(fields, 10u);
  EXPECT_LT(IndexOf(cheat, "Game/abVersion"), IndexOf(cheat, "After"));

  // Hiding takes every field entry out of the panel and parks it in the dictionary under the class
  // name. Only the toggle, relabelled with its state, and "After" are left.
  EXPECT_TRUE(cheat.Press("Toggle Game Params"));
  EXPECT_EQ(Labels(cheat), (std::vector<std::string>{"Toggle Game Params: False", "After"}));
  EXPECT_EQ(cheat.dictionaryCheatCodeFromObject["Game"].size(), fields);

  EXPECT_TRUE(cheat.Press("Toggle Game Params: False"));
  EXPECT_EQ(cheat.GetEntries().size(), fields + 2);
  EXPECT_GT(IndexOf(cheat, "Game/abVersion"), IndexOf(cheat, "After")) << "back at the end";
  EXPECT_NE(cheat.GetCheatCodeParam("Toggle Game Params: True"), nullptr);
  // Showing again moves the entries out of the dictionary. If they also stayed there, they would
  // exist twice.
  EXPECT_TRUE(cheat.dictionaryCheatCodeFromObject["Game"].empty());
}

TEST(FieldEditor, BoolsFlipAndRelabelNumbersAndTextTakeOneInputSecretsAreNeverOffered) {
  CheatCode cheat;
  auto game = std::make_shared<ZEV::Game>();
  // Set before the object is added, so the text would turn up in an input field if the token were
  // offered. The loops below check labels and input values separately.
  game->accessToken = "tok-secret";
  int changes = 0;
  cheat.AddCheatCodeFromObject("Game", game, [&] { ++changes; });
  for (const auto& label : Labels(cheat)) EXPECT_EQ(label.find("accessToken"), std::string::npos);
  for (const auto& e : cheat.GetEntries())
    for (const auto& in : e->inputParams) EXPECT_NE(in.value, "tok-secret");

  // The starting value is read from the object, so the test holds whichever default the field has.
  const bool before = game->isSeaArtOnly;
  const std::string start = std::string("Game/isSeaArtOnly: ") + (before ? "True" : "False");
  const std::string flipped = std::string("Game/isSeaArtOnly: ") + (before ? "False" : "True");
  // The label carries the current value, so each flip is pressed under a different text: first the
  // starting label, then the flipped one.
  ASSERT_TRUE(cheat.Press(start));
  EXPECT_NE(game->isSeaArtOnly, before);
  ASSERT_TRUE(cheat.Press(flipped));
  EXPECT_EQ(game->isSeaArtOnly, before);
  EXPECT_NE(cheat.GetCheatCodeParam(start), nullptr) << "the label follows the value";

  auto* level = cheat.GetCheatCodeParam("Game/maxReloadImage");
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->inputParams.size(), 1u);
  EXPECT_TRUE(level->inputParams[0].label.empty());
  const int32_t kept = game->maxReloadImage;
  // The whole text must be a number; the leading 7 is not taken on its own. The field keeps its
  // value, and the input shows the refusal in place of the typed text.
  level->inputParams[0].value = "7x";
  cheat.Press("Game/maxReloadImage");
  EXPECT_EQ(game->maxReloadImage, kept);
  EXPECT_EQ(level->inputParams[0].value, CheatCode::NOT_A_NUMBER);
  level->inputParams[0].value = "7";
  cheat.Press("Game/maxReloadImage");
  EXPECT_EQ(game->maxReloadImage, 7);

  auto* prompt = cheat.GetCheatCodeParam("Game/seaartPrompt");
  ASSERT_NE(prompt, nullptr);
  // For a text field an empty input is a valid value and clears the field, unlike a number that
  // can't be read.
  prompt->inputParams[0].value = "";
  cheat.Press("Game/seaartPrompt");
  EXPECT_EQ(game->seaartPrompt, "");
  // Two flips, the accepted 7 and the emptied prompt make four; the refused "7x" does not report a
  // change.
  EXPECT_EQ(changes, 4);
}

TEST(FieldEditor, AddingAgainReplacesEveryEntryOfTheClassAndBindsTheNewObject) {
  CheatCode cheat;
  auto first = std::make_shared<ZEV::Game>();
  cheat.AddCheatCodeFromObject("Game", first, nullptr);
  const size_t count = cheat.GetEntries().size();
  // The flip leaves an entry with a changed label and the toggle then parks all fields. Adding
  // again has to clear away both kinds, or the count would grow.
  cheat.Press(std::string("Game/isSeaArtOnly: ") + (first->isSeaArtOnly ? "True" : "False"));
  cheat.Press("Toggle Game Params");
  auto second = std::make_shared<ZEV::Game>();
  cheat.AddCheatCodeFromObject("Game", second, nullptr);
  EXPECT_EQ(cheat.GetEntries().size(), count) << "no stale copies bound to the old object";
  EXPECT_TRUE(cheat.dictionaryCheatCodeFromObject["Game"].empty());
  auto* e = cheat.GetCheatCodeParam("Game/maxReloadImage");
  ASSERT_NE(e, nullptr);
  e->inputParams[0].value = "3";
  cheat.Press("Game/maxReloadImage");
  // The press writes into the second object, which shows that the entry is bound to the newest
  // one.
  EXPECT_EQ(second->maxReloadImage, 3);
}

class Builtins : public ::testing::Test {
public:
  // Awake adds the built-in commands. Start is left to the test that needs it, because it adds one
  // more entry.
  void SetUp() override {
    engine::Log::SetEcho(false);
    cheat.Awake();
  }
  // Time scale, log filter and echo are global, so they are put back here, or a test that changed
  // them would affect the ones that follow.
  void TearDown() override {
    engine::Time::SetTimeScale(1);
    engine::Log::SetFilter(engine::LogType::Log);
    engine::Log::SetEcho(true);
  }
  // Declared before the panel, so the temporary directory is there first and is removed only after
  // the panel has been destroyed.
  sorrel_test::TempDataDir dir{"cheat-builtins"};
  CheatCode cheat;
};

TEST_F(Builtins, ComeInOrder) {
  SORREL_DEV_BUILD_ONLY();
  const auto labels = Labels(cheat);
  const std::vector<std::string> order = {CheatCode::SHOW_LOG_VIEWER, "Show FPS", "Toggle Debug Log", "Time Scale", "RESET Player Data!!!!!",
                                          CheatCode::FORCE_CRASH, CheatCode::CREATE_EXCEPTION,
                                          "RESET Player Data but same AB test", "Applovin Verbose Log: 0",
                                          "Set count inter ad", "Set count reward ad", CheatCode::SHOW_MEDIATION_DEBUGGER,
                                          "Adjust Sandbox: 0"};
  EXPECT_EQ(labels, order);
  cheat.Start();
  EXPECT_EQ(Labels(cheat).back(), CheatCode::SET_REV_ALL_AD) << "added when the panel starts";
  EXPECT_EQ(cheat.GetCheatCodeParam(CheatCode::SET_REV_ALL_AD)->inputParams.at(0).value, "0") << "no hub: no revenue";
}

TEST_F(Builtins, TheMediationDebuggerOpensOnlyOnceTheAdvertSdkIsInitialised) {
  // Shared with the platform layer, so the test can change the flag and read the counter on the
  // same object the command uses.
  auto sdk = std::make_shared<engine::FakeAdMediationSdk>();
  engine::PlatformSdks::SetAdMediation(sdk);
  // Before initialisation the press has no effect: the counter stays at 0, and the request isn't
  // kept for later either, since the final count is 1 and not 2.
  cheat.Press(CheatCode::SHOW_MEDIATION_DEBUGGER);
  EXPECT_EQ(sdk->mediationDebuggerShows, 0);
  sdk->initialized = true;
  cheat.Press(CheatCode::SHOW_MEDIATION_DEBUGGER);
  EXPECT_EQ(sdk->mediationDebuggerShows, 1);
  // Clears the global slot so that later tests don't find this fake.
  engine::PlatformSdks::SetAdMediation(nullptr);
}

TEST_F(Builtins, DebugLogSwitchesBetweenWarningsAndEverything) {
  // Error is neither of the two levels the switch uses. From there the first press goes to
  // Warning, the disabled state, and the second to Log.
  engine::Log::SetFilter(engine::LogType::Error);
  cheat.Press("Toggle Debug Log");
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Warning);
  EXPECT_NE(cheat.GetCheatCodeParam("Debug Log: disabled"), nullptr);
  // The fallback of -1 separates a stored 0 from a preference that was never written.
  EXPECT_EQ(engine::Prefs::GetInt("engineLogger.logEnabled", -1), 0);
  cheat.Press("Debug Log: disabled");
  EXPECT_EQ(engine::Log::Filter(), engine::LogType::Log);
  EXPECT_NE(cheat.GetCheatCodeParam("Debug Log: enabled"), nullptr);
  EXPECT_EQ(engine::Prefs::GetInt("engineLogger.logEnabled", -1), 1);
}

TEST_F(Builtins, SwitchesAndCountersAreStoredPreferences) {
  // The number in the label is the stored state, so the second press has to use the label ending
  // in 1.
  cheat.Press("Applovin Verbose Log: 0");
  EXPECT_EQ(engine::Prefs::GetInt("APPLOVIN_VERBOSE_LOGGING"), 1);
  cheat.Press("Applovin Verbose Log: 1");
  EXPECT_EQ(engine::Prefs::GetInt("APPLOVIN_VERBOSE_LOGGING", -1), 0);
  EXPECT_NE(cheat.GetCheatCodeParam("Applovin Verbose Log: 0"), nullptr);
  cheat.Press("Adjust Sandbox: 0");
  EXPECT_EQ(engine::Prefs::GetInt("ADJUST_SAND_BOX"), 1);
  cheat.GetCheatCodeParam("Set count inter ad")->inputParams[0].value = "4";
  cheat.Press("Set count inter ad");
  EXPECT_EQ(engine::Prefs::GetInt("EventCount.show_full_ad"), 4);
  // Text that is not a number writes nothing at all: the key stays absent and does not become 0.
  cheat.GetCheatCodeParam("Set count reward ad")->inputParams[0].value = "four";
  cheat.Press("Set count reward ad");
  EXPECT_FALSE(engine::Prefs::HasKey("EventCount.show_reward_ad"));
}

TEST_F(Builtins, TimeScaleTakesOnlyFiniteNonNegativeNumbers) {
  struct Case {
    const char* text;
    float scale;
  };
  // The cases build on each other: after 0.5 is accepted, each refused text must leave 0.5 in
  // place. Zero comes last and is accepted, since only negative and non-finite values are refused.
  const Case cases[] = {{"2", 2}, {"0.5", 0.5f}, {"-1", 0.5f}, {"inf", 0.5f}, {"nan", 0.5f}, {"x", 0.5f}, {"0", 0}};
  auto* entry = cheat.GetCheatCodeParam("Time Scale");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->inputParams[0].value, "2");
  for (const auto& c : cases) {
    // The input is filled anew in each round, so nothing left over from the case before can affect
    // this one.
    entry->inputParams[0].value = c.text;
    cheat.Press("Time Scale");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale) << c.text;
  }
}

TEST_F(Builtins, CreateExceptionThrowsEachKindOnceThePassHasEnded) {
  SORREL_DEV_BUILD_ONLY();
  // Picking only records which kind to throw; the throw itself comes from RaisePendingException,
  // so it does not break out of the pass that handles the press.
  EXPECT_TRUE(cheat.Pick(CheatCode::CREATE_EXCEPTION, 0));
  // Caught by hand because the message is checked as well as the type; the failure line is reached
  // only when nothing was thrown.
  try {
    cheat.RaisePendingException();
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cheat Code Exception");
  }
  cheat.Pick(CheatCode::CREATE_EXCEPTION, 1);
  EXPECT_THROW(cheat.RaisePendingException(), std::out_of_range);
  cheat.Pick(CheatCode::CREATE_EXCEPTION, 2);
  EXPECT_THROW(cheat.RaisePendingException(), std::logic_error);
  // Throwing also clears the request, so a further call does nothing.
  EXPECT_NO_THROW(cheat.RaisePendingException()) << "once";
}

TEST(FrameTimeOverlay, CaptionAndTheSwitchOfItsInactiveChild) {
  // 0.02 s is 20 ms, and 1 / 0.02 gives 50 frames a second. A frame time of 0 has to be handled
  // apart and shows 0 fps.
  EXPECT_EQ(ZEV::ShowFPS::Caption(0.02f), "20.0 ms (50 fps)");
  EXPECT_EQ(ZEV::ShowFPS::Caption(0), "0.0 ms (0 fps)") << "no division by zero";
  engine::Log::SetEcho(false);
  engine::App app;
  engine::Node* node = app.GetScene().CreateRoot("CheatCode");
  auto* cheat = node->AddComponent<CheatCode>();
  engine::Node* fps = node->AddChild("ShowFPS");
  fps->AddComponent<ZEV::ShowFPS>();
  // The overlay starts switched off, so the command has to find an inactive child in order to show
  // it.
  fps->SetActive(false);
  auto* viewer = node->AddChild("LogViewer")->AddComponent<ZEV::LogViewer>();
  app.GetScene().Activate();
  app.Step(1.0f / 60);
  cheat->Awake();
  ASSERT_TRUE(cheat->Press("Show FPS"));
  EXPECT_TRUE(fps->ActiveSelf());
  // The label changes with the state, so the same entry is now pressed as "Hide FPS".
  ASSERT_TRUE(cheat->Press("Hide FPS"));
  EXPECT_FALSE(fps->ActiveSelf());

  engine::Log::Info("a line for the viewer");
  // The panel is opened first so that the later check means something: opening the log viewer has
  // to close the panel.
  cheat->SetCheatCodeState(CheatCode::ShowCheatCodeState::ShowCheatCode);
  ASSERT_TRUE(cheat->Press(CheatCode::SHOW_LOG_VIEWER));
  EXPECT_TRUE(viewer->isOpen);
  EXPECT_EQ(cheat->showCheatCodeState(), CheatCode::ShowCheatCodeState::Hide);
  ASSERT_FALSE(viewer->Lines().empty());
  // The viewer puts a letter for the log type before the text, here "I" for an info line.
  EXPECT_EQ(viewer->Lines().back(), "I a line for the viewer");
  app.GetScene().Clear();
  engine::Log::SetEcho(true);
}

}  // namespace
