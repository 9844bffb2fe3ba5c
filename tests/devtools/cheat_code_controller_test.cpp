// The game's developer commands: what "Set Level" takes as a level, the server address, the keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/API.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "devtools/CheatCodeController.h"
#include "engine/io/Prefs.h"
#include "engine/kernel/Log.h"
#include "tests/support/TempDataDir.h"

// The level starts at 7 in each case, so a refused text must leave 7 behind. Negative numbers are
// accepted, but a leading blank, trailing letters, a fraction and a number too large for int32_t
// are not.
TEST(SetLevelText, OnlyAWholeIntegerChangesTheLevel) {
  struct Case {
    const char* text;
    bool ok;
    int32_t level;
  };
  const Case cases[] = {{"5", true, 5}, {"-3", true, -3}, {"", false, 7}, {"5a", false, 7},
                        {" 5", false, 7}, {"2.5", false, 7}, {"99999999999", false, 7}};
  for (const auto& c : cases) {
    int32_t level = 7;
    EXPECT_EQ(ZEV::CheatCodeController::ParseLevel(c.text, level), c.ok) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
  }
}

TEST(ServerAddressCommand, OnlyAHostIsStoredAndEverythingElseKeepsThePreferences) {
  sorrel_test::TempDataDir dir("server-address");
  engine::Log::SetEcho(false);
  const char* bad[] = {"http://x", "a b", "host/path", "-x", "exa mple.com"};
  for (const char* text : bad) {
    // Written again on each pass, so a refused text that wiped the preferences is reported for
    // itself and not for the ones after it.
    engine::Prefs::SetString("kept", "1");
    EXPECT_FALSE(ZEV::CheatCodeController::SetServerAddress(text)) << text;
    EXPECT_EQ(engine::Prefs::GetString("kept"), "1") << "nothing wiped for " << text;
  }
  // Blanks around the address are trimmed, while a blank inside it, as in "a b", is refused.
  EXPECT_TRUE(ZEV::CheatCodeController::SetServerAddress("  192.168.1.20 "));
  EXPECT_FALSE(engine::Prefs::HasKey("kept")) << "the choice starts afresh";
  EXPECT_EQ(engine::Prefs::GetString(ZEV::API::KEY_CHEAT_SERVER_ADDRESS), "192.168.1.20");
  // The address and this flag are found after the wipe, so both have to be written once the old
  // preferences are gone.
  EXPECT_EQ(engine::Prefs::GetInt("engineLogger.logEnabled"), 1);
  engine::Log::SetEcho(true);
}

TEST(LevelKeys, RightRaisesLeftLowersAndStopsAtOne) {
  auto shared = std::make_shared<ZEV::PlayerSecret>();
  // OnLevelKey takes no player argument and finds it through the pool, so the object has to be
  // registered before the first key.
  ZEV::Pool::Set(shared);
  auto& player = *shared;
  player.level = 2;
  ZEV::CheatCodeController::OnLevelKey(engine::ui::Key::Left);
  EXPECT_EQ(player.level, 1);
  ZEV::CheatCodeController::OnLevelKey(engine::ui::Key::Left);
  EXPECT_EQ(player.level, 1);
  ZEV::CheatCodeController::OnLevelKey(engine::ui::Key::Enter);
  EXPECT_EQ(player.level, 1);
  ZEV::CheatCodeController::OnLevelKey(engine::ui::Key::Right);
  EXPECT_EQ(player.level, 2);
  // The pool is shared by the whole process, and clearing it keeps this player from reaching other
  // tests.
  ZEV::Pool::ClearAll();
}
