// The developer panel driven as a developer does: taps through the UI's input into the developer
// GUI's passes, stepped frames, the access code typed into the prompt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/CheatCode.h"
#include "engine/imgui/ImGuiLayer.h"
#include "engine/io/Crypto.h"
#include "engine/kernel/App.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/UiSystem.h"
#include "engine/io/Files.h"
#include "tests/support/DevBuild.h"
#include "tests/support/TempDataDir.h"

namespace {

// The UI system and the developer layer both get this size, so a widget's rectangle can be tapped
// at the same coordinates.
constexpr float W = 540, H = 960;
using State = ZEV::CheatCode::ShowCheatCodeState;

// Events enter through the UI system and take effect when a frame is stepped, so the helpers step
// the App themselves and a test can check the panel's state straight after them.
class CheatPanel : public ::testing::Test {
public:
  void SetUp() override {
    engine::Log::SetEcho(false);
    ui = std::make_unique<engine::ui::UiSystem>(app);
    layer = std::make_unique<engine::ImGuiLayer>(app, static_cast<int>(W), static_cast<int>(H));
    ui->SetScreenSize({W, H});
    cheat = app.GetScene().CreateRoot("Modules")->AddChild("CheatCode")->AddComponent<ZEV::CheatCode>();
    cheat->onCheatCodeOpen.AddListener([this] { ++opened; });
    cheat->onCheatCodeClose.AddListener([this] { ++closed; });
    // One frame runs before the first tap, so a test starts with the component already in the
    // running scene.
    app.Step(1.0f / 60);
  }
  // The scene is emptied while the layer and the UI system still exist, so components can reach
  // both as they are destroyed. Both were built on the App, so they go before it.
  void TearDown() override {
    app.GetScene().Clear();
    layer.reset();
    ui.reset();
    engine::Log::SetEcho(true);
  }
  // Press and release each get a frame of their own, so the panel sees them as two separate states
  // of the pointer.
  void Tap(float x, float y) {
    ui->Events().PointerDown(x, y);
    app.Step(1.0f / 60);
    ui->Events().PointerUp(x, y);
    app.Step(1.0f / 60);
  }
  // The default point is 20 pixels in from the bottom left corner, as y grows downwards.
  void Taps(int n, float x = 20, float y = H - 20) {
    for (int i = 0; i < n; ++i) Tap(x, y);
  }
  // The rectangle comes from the layer, so the widget must have been laid out in an earlier frame;
  // after a change of state or search text, step once first. ASSERT_TRUE leaves only this helper,
  // and the calling test runs on with the failure recorded.
  void Press(const std::string& label) {
    auto rect = layer->WidgetRect(label);
    ASSERT_TRUE(rect) << label;
    Tap(rect->x + rect->width / 2, rect->y + rect->height / 2);
  }
  // The press gives the field the focus that the text then goes to. Text is added to what the
  // field holds, not put in its place.
  void Type(const std::string& label, const std::string& text) {
    Press(label);
    ui->Events().TextInput(text);
    app.Step(1.0f / 60);
    app.Step(1.0f / 60);
  }

  // Declared first and so destroyed last: the UI system and the layer were constructed with a
  // reference to it.
  engine::App app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  std::unique_ptr<engine::ImGuiLayer> layer;
  ZEV::CheatCode* cheat = nullptr;
  int opened = 0, closed = 0;
};

TEST_F(CheatPanel, EighthCountedTapOpensThePromptAMissStartsAgain) {
  SORREL_DEV_BUILD_ONLY();
  Taps(7);
  Tap(W / 2, H / 2);  // a miss
  // If the miss had not cleared the seven, this tap would be the eighth and open the prompt. It is
  // the first of a new run instead, and the next seven complete it.
  Taps(1);
  EXPECT_EQ(cheat->showCheatCodeState(), State::Hide);
  Taps(7);
  EXPECT_EQ(cheat->showCheatCodeState(), State::ShowPasswordInput);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(layer->WidgetRect("code"));
  // The game's own UI stops reacting while the panel is open, yet the helpers can go on sending
  // input through the same object, as the developer widgets still receive it.
  EXPECT_FALSE(engine::ui::UiSystem::Current()->Events().Enabled());
}

TEST_F(CheatPanel, CornersCountTogetherAndFollowTheFlags) {
  SORREL_DEV_BUILD_ONLY();
  struct Case {
    int32_t flags;
    float offset;
    float x, y;  // the tap, origin top-left
    bool counts;
  };
  // Taken together the cases fit one bit per corner: 2 top right, 4 bottom left, 8 bottom right.
  // So 6 takes the first two and 12 the last two. A tap at 0.35 * 960 = 336 misses the default top
  // band but lies within 40 %, which reaches 384.
  const Case cases[] = {
      {6, 0, W - 10, 10, true},          // top right
      {6, 0, 10, 10, false},             // top left is off by default
      {6, 0, W - 10, 0.35f * H, false},  // below the top band
      {6, 0.2f, W - 10, 0.35f * H, true},  // the band grows to 40 %
      {12, 0, 10, H - 10, true},         // bottom left
      {12, 0, W - 10, H - 10, true},     // bottom right
      {12, 0, W - 10, 10, false},        // top corners left out
  };
  for (const auto& c : cases) {
    cheat->positionActivate = c.flags;
    cheat->topOffset = c.offset;
    // Each case has to start hidden, or a prompt opened by the case before would pass for its own
    // result.
    cheat->SetCheatCodeState(State::Hide);
    // OnTap is called directly with the screen size, so the corner test runs without frames or
    // pointer events.
    for (int i = 0; i < 8; ++i) cheat->OnTap(i % 2 ? c.x : c.x, c.y, W, H);
    EXPECT_EQ(cheat->showCheatCodeState() == State::ShowPasswordInput, c.counts) << c.flags << " " << c.x << "," << c.y;
  }
  // Alternating enabled corners count together.
  cheat->positionActivate = 6;
  cheat->topOffset = 0;
  cheat->SetCheatCodeState(State::Hide);
  // Even taps land at (530, 10) and odd ones at (10, 950): four in each corner, which opens the
  // prompt only if both feed one count.
  for (int i = 0; i < 8; ++i) cheat->OnTap(i % 2 ? 10 : W - 10, i % 2 ? H - 10 : 10, W, H);
  EXPECT_EQ(cheat->showCheatCodeState(), State::ShowPasswordInput);
}

TEST_F(CheatPanel, TheCodeOpensTheListAndThreeTapsReopenIt) {
  SORREL_DEV_BUILD_ONLY();
  Taps(8);
  ASSERT_EQ(cheat->showCheatCodeState(), State::ShowPasswordInput);
  const int openedBefore = opened, closedBefore = closed;
  // No button confirms the code: the text alone moves the panel on, with the spaces around it
  // ignored.
  Type("code", "  " + ZEV::CheatCode::TodayCode() + " ");
  EXPECT_EQ(cheat->showCheatCodeState(), State::ShowCheatCode);
  EXPECT_EQ(opened, openedBefore);  // prompt -> list is no opening
  EXPECT_EQ(closed, closedBefore);
  // The typed code must not stay in the field, where the next opening would find it.
  EXPECT_TRUE(cheat->m_PasswordInputEditString.empty());
  Press("Close");
  EXPECT_EQ(cheat->showCheatCodeState(), State::Hide);
  EXPECT_TRUE(engine::ui::UiSystem::Current()->Events().Enabled());
  // Once a code has been accepted, three taps are enough and they lead straight to the list, past
  // the prompt.
  Taps(3);
  EXPECT_EQ(cheat->showCheatCodeState(), State::ShowCheatCode);
}

TEST_F(CheatPanel, EntriesRunFromTheirWidgets) {
  int pressed = 0, picked = -1;
  std::string typed;
  cheat->AddCheatCodeButton("RESET Player Data!!!!!", [&](auto&) { ++pressed; });
  cheat->AddCheatCodeButtonWithInput("Set Level", [&](auto& p) { typed = p.inputParams[0].value; },
                                     {ZEV::CheatCode::InputParam{"", "1"}});
  std::vector<std::string> options;
  for (int i = 0; i < 11; ++i) options.push_back("option " + std::to_string(i));
  cheat->AddCheatCodeButtonWithDropdown("Many", [&](auto& p) { picked = p.dropdownParam->value; }, options, 0);
  cheat->SetCheatCodeState(State::ShowCheatCode);
  app.Step(1.0f / 60);
  Press("RESET Player Data!!!!!");
  EXPECT_EQ(pressed, 1);
  // A field's widget is named after its entry and its index, so this is the first field of "Set
  // Level".
  Type("Set Level/0", "5");
  Press("Set Level");
  EXPECT_EQ(typed, "15");  // the typed text follows what the field held
  cheat->m_InputSearchString = "many";  // the list below the built-in entries runs off the screen
  app.Step(1.0f / 60);
  Press("Many");
  auto* many = cheat->GetCheatCodeParam("Many")->dropdownParam.get();
  EXPECT_TRUE(many->isShowOption);
  EXPECT_FLOAT_EQ(many->dropdownRect.x, W / 2);
  const auto first = layer->WidgetRect("Many#0"), tenth = layer->WidgetRect("Many#9"), last = layer->WidgetRect("Many#10");
  ASSERT_TRUE(first && tenth && last);
  EXPECT_FLOAT_EQ(tenth->y - first->y, 9 * 0.9f * 40) << "options 0.9 B high";
  // Ten options of 36 make the open list 360 high. The check below allows one pixel for rounding.
  const float listBottom = first->y + 10 * 0.9f * 40;
  EXPECT_GE(last->y, listBottom - 1) << "the eleventh lies below the ten shown; the list scrolls to it";
  Press("Many#3");
  EXPECT_EQ(picked, 3);
  // Choosing an option runs the callback and also closes the list.
  EXPECT_FALSE(cheat->GetCheatCodeParam("Many")->dropdownParam->isShowOption);
}

TEST(CheatRegistryOrder, AReplacedLabelMovesToTheEndAndSearchIgnoresCase) {
  // The registry is used here without a node, an App or a frame, so these checks do not depend on
  // drawing.
  ZEV::CheatCode cheat;
  cheat.AddCheatCodeButton("RESET Player Data!!!!!", nullptr);
  cheat.AddCheatCodeButton("Set Level", nullptr);
  cheat.AddCheatCodeButton("RESET Player Data!!!!!", nullptr);
  // Adding a label again drops the old entry and appends the new one, so the count stays at 2 and
  // the order changes.
  ASSERT_EQ(cheat.GetEntries().size(), 2u);
  EXPECT_EQ(cheat.GetEntries().back()->buttonText, "RESET Player Data!!!!!");
  for (const char* search : {"RESET", "reset"}) {
    cheat.m_InputSearchString = search;
    auto shown = cheat.VisibleEntries();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->buttonText, "RESET Player Data!!!!!");
  }
}

// The input is trimmed and lower-cased before it is hashed, so the stored hash must be made from
// the lower-case text. Empty input is refused.
TEST(CheatAccessCode, TrimmedLowerCasedAndMatchedByHash) {
  SORREL_DEV_BUILD_ONLY();
  ::setenv("SORREL_DEV_PANEL_CODE_SHA256", engine::Crypto::Sha256Hex("open sesame").c_str(), 1);
  EXPECT_TRUE(ZEV::CheatCode::IsAccessCode("  Open SESAME \n"));
  EXPECT_FALSE(ZEV::CheatCode::IsAccessCode("open sesame!"));
  EXPECT_FALSE(ZEV::CheatCode::IsAccessCode(""));
  ::unsetenv("SORREL_DEV_PANEL_CODE_SHA256");
  // The same text fails as soon as the variable is gone, so the variable is looked up on each
  // check and not remembered.
  EXPECT_FALSE(ZEV::CheatCode::IsAccessCode("open sesame"));
  const std::string today = ZEV::CheatCode::TodayCode();
  ASSERT_EQ(today.size(), 6u);  // tests build the developer tools
  EXPECT_TRUE(ZEV::CheatCode::IsAccessCode(today));
}

}  // namespace

TEST(CheatAccessCode, TheSettingsFileGivesAHashTheEnvironmentWinsOverIt) {
  sorrel_test::TempDataDir dir("cheat-settings");
  engine::Log::SetEcho(false);
  const auto settings = dir.Path() / "settings.json";
  const std::string hash = engine::Crypto::Sha256Hex("from file");
  struct Case {
    std::string text;
    std::string expected;
  };
  // Spaces around the hash are trimmed. A string too short to be a SHA-256 hash, a number, text
  // that is not JSON and an absent key each read as an empty string, not as an error.
  const Case cases[] = {{"{\"devPanelCodeSha256\": \" " + hash + " \"}", hash},
                        {"{\"devPanelCodeSha256\": \"abc\"}", ""},
                        {"{\"devPanelCodeSha256\": 5}", ""},
                        {"not json", ""},
                        {"{}", ""}};
  for (const auto& c : cases) {
    ASSERT_TRUE(engine::Files::WriteAtomic(settings, c.text));
    EXPECT_EQ(ZEV::CheatCode::ReadSettingsCodeHash(settings), c.expected) << c.text;
  }
  // This is a static shared by the whole process, so it is cleared at the end; otherwise later
  // tests would accept this code too.
  ZEV::CheatCode::settingsCodeHash = hash;
  EXPECT_TRUE(ZEV::CheatCode::IsAccessCode(" From File"));
  ::setenv("SORREL_DEV_PANEL_CODE_SHA256", engine::Crypto::Sha256Hex("from env").c_str(), 1);
  // The environment's hash replaces the one from the file and is not tried beside it, so the
  // file's code stops working while the variable is set.
  EXPECT_FALSE(ZEV::CheatCode::IsAccessCode("from file"));
  EXPECT_TRUE(ZEV::CheatCode::IsAccessCode("from env"));
  ::unsetenv("SORREL_DEV_PANEL_CODE_SHA256");
  ZEV::CheatCode::settingsCodeHash.clear();
  engine::Log::SetEcho(true);
}
