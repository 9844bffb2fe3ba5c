// The spam-reply sets: the shipped file, a sheet's rows into lines, a random line, and the editor
// import that the running game cannot do.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ConfigLoader.h"
#include "core/GameConfig.h"
#include "core/Pool.h"
#include "core/SpamHindrance.h"
#include "data/Game.h"
#include "devtools/GoogleSheetUtility.h"
#include "support/LogCapture.h"

namespace core_test {
namespace {

// Checks the reply sets from two sides: the configuration that ships with the game, and sets built
// by hand on the stack. Log echo is off while a test runs, and tear-down clears the pool because
// one test writes a version into the pooled Game.
class SpamHindranceTest : public ::testing::Test {
protected:
  void SetUp() override { engine::Log::SetEcho(false); }
  void TearDown() override {
    ZEV::Pool::ClearAll();
    engine::Log::SetEcho(true);
  }
};

TEST_F(SpamHindranceTest, TheShippedSetsLoadInVersionOrderAndTheRunStatePicksOne) {
  auto config = ZEV::ConfigLoader::LoadGameConfig();
  // Index 1 is read further down, so the test must stop here if fewer than two sets were loaded.
  ASSERT_GE(config->listSpamHindrances.size(), 2u);
  for (const auto& set : config->listSpamHindrances) {
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->listMsgs.empty());
  }
  // The version serves as a zero-based index: version 1 picks the second set in the list, not the
  // first.
  ZEV::Pool::Get<ZEV::Game>()->spamHindranceVersion = 1;
  EXPECT_EQ(config->spamHindrance(), config->listSpamHindrances[1]);
}

TEST_F(SpamHindranceTest, ASheetsRowsGiveTheirFirstCellsInOrder) {
  // The second message is quoted because it holds a comma; it must stay one cell, or the set would
  // get only "One".
  const auto csv = ZEV::GoogleSheetUtility::ReadCsv("Message,Note\nHold on!,a\n\"One, at a time\",b\nBreathe,c\n");
  ASSERT_TRUE(csv.ok());
  ZEV::GoogleSheetUtility::Rows data(csv.rows.begin() + 1, csv.rows.end());  // the importer skips the header
  ZEV::SpamHindrance set;
  // The old line must be gone afterwards: loading rows replaces the list and does not append to
  // it.
  set.listMsgs = {"old"};
  set.LoadFromRows(data);
  EXPECT_EQ(set.listMsgs, (std::vector<std::string>{"Hold on!", "One, at a time", "Breathe"}));
}

TEST_F(SpamHindranceTest, RandomMsgDrawsFromTheListAndAnEmptyListGivesNothingWithAWarning) {
  ZEV::SpamHindrance one;
  one.listMsgs = {"Only this"};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(one.RandomMsg(), "Only this");

  ZEV::SpamHindrance three;
  three.listMsgs = {"a", "b", "c"};
  std::set<std::string> seen;
  // With an even draw, one given line out of three is missed 200 times with a chance of (2/3)^200,
  // so a missing line means a broken draw.
  for (int i = 0; i < 200; ++i) seen.insert(three.RandomMsg());
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

  sorrel_test::LogCapture log;
  ZEV::SpamHindrance none;
  EXPECT_EQ(none.RandomMsg(), "");
  EXPECT_TRUE(log.Contains("no reply lines"));
}

TEST_F(SpamHindranceTest, OutsideTheEditorTheImportLogsTheImportersErrorAndChangesNothing) {
  sorrel_test::LogCapture log;
  ZEV::SpamHindrance set;
  set.urlMsgs = "https://sheets.example.org/export?format=csv";
  set.listMsgs = {"kept"};
  set.LoadFromGoogleDoc();
  set.RefactorDataAfterLoad();
  EXPECT_EQ(set.listMsgs, std::vector<std::string>{"kept"});
  EXPECT_TRUE(log.Contains(ZEV::GoogleSheetUtility::EDITOR_ONLY));
}

}  // namespace
}  // namespace core_test
