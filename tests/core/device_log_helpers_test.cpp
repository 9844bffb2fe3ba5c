// Version comparison, text cutting, vector log lines, the support-log capture, the tablet rule,
// the camera extent, the keyboard stand-in and record JSON.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Camera.h"
#include "core/CameraHelper.h"
#include "core/CompareVersion.h"
#include "core/DeviceHelper.h"
#include "core/KeyboardHelper.h"
#include "core/LogHelper.h"
#include "core/NumberFormatter.h"
#include "core/SaveLog.h"
#include "engine/ui/UiSystem.h"
#include "engine/kernel/Application.h"
#include "engine/kernel/App.h"
#include "core/StringHelper.h"
#include "core_fixture.h"
#include "engine/kernel/Clock.h"
#include "engine/kernel/Node.h"

namespace core_test {
namespace {

using ZEV::CompareVersion;

// Each test gets a new fixture object, but the helpers under test keep much of their state in
// statics. Tests that touch such state put it back before they end.
class HelpersTest : public CoreFixture {};

TEST_F(HelpersTest, CompareVersionTable) {
  struct Row {
    const char* version;
    const char* other;
    bool higher, lower, equal;
  };
  const Row rows[] = {
      {"1.10", "1.9", true, false, false},   {"1.2", "1.2.0", false, true, false},
      {"1.2.0", "1.2", true, false, false},  {"2.0.1.5", "2.0.1.5", false, false, true},
      {"0.9", "1.0", false, true, false},    {"1.2.3", "1.2.10", false, true, false},
      {"3.0", "2.99.99.99", true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.version) + " vs " + r.other);
    EXPECT_EQ(CompareVersion::IsHigher(r.version, r.other), r.higher);
    EXPECT_EQ(CompareVersion::IsLower(r.version, r.other), r.lower);
    EXPECT_EQ(CompareVersion::IsEqual(r.version, r.other), r.equal);
    // The two inclusive checks are derived from the strict columns, so a row makes sense only with
    // exactly one of its three flags set.
    EXPECT_EQ(CompareVersion::IsHigherOrEqual(r.version, r.other), r.higher || r.equal);
    EXPECT_EQ(CompareVersion::IsLowerOrEqual(r.version, r.other), r.lower || r.equal);
  }
}

TEST_F(HelpersTest, MalformedVersionsLogAndCompareFalse) {
  // A valid version has two to four parts, and each part is plain digits that fit an int. A sign,
  // a letter, a trailing space, a doubled dot, a fifth part or a number such as 99999999999 makes
  // the text malformed.
  const char* bad[] = {"", "1", "1..2", "1.2.3.4.5", "1.x", "-1.2", "1.2 ", "v1.2", "1.99999999999"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Cleared for each text, so the error found below belongs to this text and not to the one
    // before.
    logs.clear();
    EXPECT_FALSE(CompareVersion::IsHigher(text, "1.0"));
    // This is false as well as IsHigher, so with a malformed version a caller can't take "not
    // higher" to mean "lower or equal".
    EXPECT_FALSE(CompareVersion::IsLowerOrEqual(text, "1.0"));
    EXPECT_FALSE(CompareVersion::IsEqual("1.0", text));
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.front().type, engine::LogType::Error);
  }
}

TEST_F(HelpersTest, StringHelperTable) {
  using ZEV::StringHelper;
  // The parentheses go together with their content, while the space before them stays. A pair with
  // nothing inside, or a parenthesis without its partner, leaves the text as it was.
  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Item (22)"), "Item ");
  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Item ()"), "Item ()");
  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Item 22)"), "Item 22)");
  EXPECT_EQ(StringHelper::RemoveBetweenParenthesis("Item (22"), "Item (22");
  // Just the first pair is removed; the later [y] survives.
  EXPECT_EQ(StringHelper::RemoveBetweenString("a[x]b[y]c", "[", "]"), "ab[y]c");

  EXPECT_EQ(StringHelper::GetBetweenString("key=abc;x", "key=", ";", false), "abc");
  EXPECT_EQ(StringHelper::GetBetweenString("key=abc;x", "key=", ";", true), "key=abc;");
  EXPECT_EQ(StringHelper::GetBetweenString("key=abc;x", "key=", "", false), "abc;x");
  EXPECT_EQ(StringHelper::GetBetweenString("key=abc;x", "key=", "", true), "key=abc;x");
  EXPECT_EQ(StringHelper::GetBetweenString("key=abc;x", "nope", ";", false), "");
  EXPECT_EQ(StringHelper::GetBetweenString("key=abc", "key=", ";", false), "");
  // The end marker is looked for after the start marker. The semicolon at index 1 comes before
  // "key=" and is skipped, which leaves "b".
  EXPECT_EQ(StringHelper::GetBetweenString("a;key=b;", "key=", ";", false), "b");

  // Bound as a reference, so the address check below compares the stored string itself and not a
  // local copy.
  const std::string& n = StringHelper::GetNumber(-42);
  EXPECT_EQ(n, "-42");
  EXPECT_EQ(&StringHelper::GetNumber(-42), &n);  // made once
}

TEST_F(HelpersTest, LogHelperLinesAndTexts) {
  // With a title the helper writes three log lines: the title, then one per component. Without a
  // title it returns the vector as text, as the later calls show.
  ZEV::LogHelper::Log(engine::Vec2{1.5f, -2}, "pos");
  ASSERT_EQ(logs.size(), 3u);
  EXPECT_EQ(logs[0].message, "pos");
  EXPECT_EQ(logs[1].message, "x: 1.5");
  EXPECT_EQ(logs[2].message, "y: -2");
  EXPECT_EQ(ZEV::LogHelper::Log(engine::Vec2{0.25f, 3}), "(0.25, 3)");
  EXPECT_EQ(ZEV::LogHelper::Log(ZEV::Vector3{1, 2, 3.5f}), "(1, 2, 3.5)");
}

TEST_F(HelpersTest, SupportLogCaptureKeepsNewestAndNoSecrets) {
  using ZEV::SaveLog;
  SaveLog::GetLog().clear();
  // The second argument sets the clock 3600 seconds ahead of UTC. The stamp expected below is
  // therefore 23:13:20, which proves that the capture writes local time.
  auto clock = std::make_shared<engine::ManualClockSource>(
      engine::TimePoint{std::chrono::seconds(1700000000)}, 3600);  // 2023-11-14 22:13:20 UTC
  engine::Clock::SetSource(clock);
  SaveLog::StartCapture();

  engine::Log::Warning("low balance");
  // This line and the next two are dropped whole, not stored with the value masked. The Error line
  // is dropped too, so a high level doesn't save a line that mentions a credential.
  engine::Log::Info("login ok, token=abc123");
  engine::Log::Info("Authorization: Bearer xyz");
  engine::Log::Error("api_key missing");

  ASSERT_EQ(SaveLog::GetLog().size(), 1u);
  const ZEV::Logs& line = SaveLog::GetLog().front();
  EXPECT_EQ(line.condition, "low balance");
  EXPECT_EQ(line.type, engine::LogType::Warning);
  EXPECT_EQ(line.dateTime, "11/14/2023 23:13:20");
  // The log type is written as its number, 2 for a warning, and the stack trace is written
  // although it is empty.
  EXPECT_EQ(ZEV::NumberFormatter::JsonSerialize(line),
            R"({"condition":"low balance","stackTrace":"","type":2,"dateTime":"11/14/2023 23:13:20"})");

  for (size_t i = 0; i < SaveLog::MAX_LINES + 10; ++i)
    SaveLog::AddLog({"line " + std::to_string(i), "", engine::LogType::Log, ""});
  EXPECT_EQ(SaveLog::GetLog().size(), SaveLog::MAX_LINES);
  EXPECT_EQ(SaveLog::GetLog().back().condition, "line " + std::to_string(SaveLog::MAX_LINES + 9));
  EXPECT_EQ(SaveLog::GetLog().front().condition, "line 10");

  // Capture has to end before the next message, so the newest stored line is still the last one
  // from the loop.
  SaveLog::StopCapture();
  engine::Log::Info("after stop");
  EXPECT_NE(SaveLog::GetLog().back().condition, "after stop");
  // The clock source and the captured lines are static, so both are reset here to keep them out of
  // later tests.
  engine::Clock::SetSource(nullptr);
  SaveLog::GetLog().clear();
}

TEST_F(HelpersTest, TabletRuleTable) {
  struct Row {
    int w, h;
    float dpi;
    bool phone, tablet;
  };
  // The size is the pixel diagonal divided by the density: 1600x2560 has a diagonal of about 3019
  // pixels, and 3019 / 320 is about 9.4 inches. The 700x790 row at density 50 would come to about
  // 21 inches, so it is the pixel minimum that rules it out. A density of zero or less can't give
  // a size and means "not a tablet".
  const Row rows[] = {
      {1080, 1920, 420, true, false},  // about 5.2 inches
      {1600, 2560, 320, true, true},   // about 9.4 inches
      {1600, 2560, 0, true, false},    // no density reported
      {1600, 2560, -5, true, false},
      {700, 790, 50, true, false},     // below 800 pixels
      {1600, 2560, 320, false, false}, // not a phone platform
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h) + "@" + std::to_string(r.dpi));
    EXPECT_EQ(ZEV::DeviceHelper::IsTabletScreen(r.w, r.h, r.dpi, r.phone), r.tablet);
  }
  EXPECT_FALSE(ZEV::DeviceHelper::IsTablet());  // the desktop
  // On a phone platform the answer comes from the window's size and the display's density, once.
  engine::App app;
  engine::ui::UiSystem ui(app);
  engine::Application::SetPlatform("Android");
  for (const bool bigScreen : {true, false}) {
    // Drops the stored answer. Without this the second pass would get the answer of the first.
    ZEV::DeviceHelper::ResetForTests();
    ui.SetScreenSize(bigScreen ? engine::Vec2{1600, 2560} : engine::Vec2{1080, 1920});
    ui.SetScreenDpi(bigScreen ? 320 : 420);
    EXPECT_EQ(ZEV::DeviceHelper::IsTablet(), bigScreen);
    // The density changes without a reset, so the next call has to repeat the answer already
    // stored.
    ui.SetScreenDpi(bigScreen ? 420 : 320);
    EXPECT_EQ(ZEV::DeviceHelper::IsTablet(), bigScreen) << "computed once per run";
  }
  // The platform name and the stored answer outlive this test, so both are put back.
  engine::Application::SetPlatform("Linux");
  ZEV::DeviceHelper::ResetForTests();
}

TEST_F(HelpersTest, CameraExtent) {
  auto* cam = Scene().CreateRoot("Cam")->AddComponent<ZEV::Camera>();
  // The orthographic size is half the visible height: 4 gives a height of 8, and the aspect of 0.5
  // turns that into a width of 4 and a half width of 2.
  cam->orthographicSize = 4;
  cam->aspect = 0.5f;
  ZEV::CameraHelper::SetMainCam(ZEV::Camera::main());
  EXPECT_EQ(ZEV::CameraHelper::MainCam.Get(), cam);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::MainCamHeight, 8);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::MainCamHalfHeight, 4);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::MainCamWidth, 4);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::MainCamHalfWidth, 2);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::GetCamWidth(*cam), 4);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::GetCamHeight(*cam), 8);
  // Null is accepted and zeroes the height. It also keeps the static helper from holding on to a
  // camera of this test's scene.
  ZEV::CameraHelper::SetMainCam(nullptr);
  EXPECT_FLOAT_EQ(ZEV::CameraHelper::MainCamHeight, 0);
}

TEST_F(HelpersTest, KeyboardStandIn) {
  using ZEV::KeyboardHelper;
  EXPECT_EQ(KeyboardHelper::GetHeight(), 0);
  EXPECT_EQ(KeyboardHelper::GetHeight(true), 0);
  KeyboardHelper::StartListenKeyboardEvent();
  // The second number is an extra that is added on request: GetHeight(true) gives 600 + 120 = 720,
  // while the other two forms give 600.
  KeyboardHelper::SimulateKeyboard(600, 120);
  EXPECT_EQ(KeyboardHelper::GetHeight(), 600);
  EXPECT_EQ(KeyboardHelper::GetHeight(false), 600);
  EXPECT_EQ(KeyboardHelper::GetHeight(true), 720);
  // Hiding the keyboard clears the extra as well, so the full height is 0 and not 120.
  KeyboardHelper::SimulateKeyboard(0);
  EXPECT_EQ(KeyboardHelper::GetHeight(true), 0);
}

TEST_F(HelpersTest, KeyboardListenerHearsEachChangeOnce) {
  using ZEV::KeyboardHelper;
  std::vector<int> heard;
  // The lambda holds a reference to a local vector, so the listener must be removed before the
  // test returns.
  KeyboardHelper::SetHeightListener([&heard](int h) { heard.push_back(h); });
  KeyboardHelper::SimulateKeyboard(900);
  KeyboardHelper::SimulateKeyboard(900, 50);  // same height: no change to report
  // A negative height counts as 0, and that is the value the listener hears.
  KeyboardHelper::SimulateKeyboard(-5);
  KeyboardHelper::SetHeightListener(nullptr);
  // Neither this call nor the next is heard, as the listener is gone. The final 0 leaves the
  // shared keyboard state closed.
  KeyboardHelper::SimulateKeyboard(300);
  KeyboardHelper::SimulateKeyboard(0);
  EXPECT_EQ(heard, (std::vector<int>{900, 0}));
}

}  // namespace
}  // namespace core_test
