// Spreadsheet exports read into rows, headers matched to members, and the name list imported.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/GoogleSheetUtility.h"
#include "engine/io/Files.h"
#include "engine/kernel/Log.h"
#include "core/SpamHindrance.h"
#include "engine/io/Json.h"
#include "services/AdjustAnalyticEventConfig.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestData.h"

namespace {

using ZEV::GoogleSheetUtility;
using Rows = GoogleSheetUtility::Rows;

// A line break ends a row only outside quotes, and a break at the very end adds no empty row.
// Inside quotes, commas and breaks belong to the cell, CRLF included, and a doubled quote stands
// for one: "say ""hi""" reads as say "hi". A row of two commas is three empty cells.
TEST(CsvReader, QuotesLineBreaksCrlfAndBom) {
  struct Case {
    const char* name;
    std::string text;
    Rows rows;
  };
  const Case cases[] = {
      {"plain", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
      {"no final break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"crlf", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"bom", "\xEF\xBB\xBFx,y\n", {{"x", "y"}}},
      {"quoted comma", "\"a,b\",c\n", {{"a,b", "c"}}},
      {"doubled quotes", "\"say \"\"hi\"\"\"\n", {{"say \"hi\""}}},
      {"break inside quotes", "\"one\ntwo\",x\n", {{"one\ntwo", "x"}}},
      {"crlf inside quotes kept", "\"one\r\ntwo\"\r\n", {{"one\r\ntwo"}}},
      {"empty cells", ",,\n", {{"", "", ""}}},
      {"empty quoted", "\"\",a\n", {{"", "a"}}},
  };
  for (const auto& c : cases) {
    const auto result = GoogleSheetUtility::ReadCsv(c.text);
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
    EXPECT_EQ(result.rows, c.rows) << c.name;
  }
}

// Rows and columns count from 1, and a column is a cell, not a character. A quote left open is
// reported at the cell where it began, so the first case gives row 2, column 2. The others are a
// quote in the middle of an unquoted cell and text after a closing quote.
TEST(CsvReader, BrokenQuotesAreErrorsWithRowAndColumn) {
  struct Case {
    const char* text;
    size_t row, column;
  };
  const Case cases[] = {{"a,b\nc,\"open\n", 2, 2}, {"a,b\"c\n", 1, 2}, {"\"a\"x,b\n", 1, 1}};
  for (const auto& c : cases) {
    const auto result = GoogleSheetUtility::ReadCsv(c.text);
    EXPECT_FALSE(result.ok()) << c.text;
    // The good first row of the first case is discarded too, so a caller never gets part of a
    // sheet.
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.row, c.row) << c.text;
    EXPECT_EQ(result.column, c.column) << c.text;
  }
}

TEST(SheetCells, HeadersBoolsAndChangeCounts) {
  // Headers are lower-cased, lose their blanks and drop the first bracketed part only, which is
  // why "a (b) (c)" keeps "(c)".
  EXPECT_EQ(GoogleSheetUtility::NormaliseHeader("Min Level (days)"), "minlevel");
  EXPECT_EQ(GoogleSheetUtility::NormaliseHeader("  Max Count  "), "maxcount");
  EXPECT_EQ(GoogleSheetUtility::NormaliseHeader("a (b) (c)"), "a(c)");
  // Only false, 0, no and blank cells count as false, whatever their case or surrounding blanks.
  // Other text, such as "x", is true.
  for (const char* no : {"false", " FALSE ", "0", "No", "", "  "}) EXPECT_FALSE(GoogleSheetUtility::CellIsTrue(no)) << no;
  for (const char* yes : {"true", "1", "yes", "x"}) EXPECT_TRUE(GoogleSheetUtility::CellIsTrue(yes)) << yes;
  // Two added entries count as 2, and one replaced entry counts as 1, not as a removal plus an
  // addition.
  EXPECT_EQ(GoogleSheetUtility::CalculateChange({"a", "b", "c"}, {"a", "b", "c", "d", "e"}), 2);
  EXPECT_EQ(GoogleSheetUtility::CalculateChange({"a", "b"}, {"a", "x"}), 1);
  EXPECT_EQ(GoogleSheetUtility::CalculateChange({}, {"a"}), 1);
}

TEST(SheetDownload, TheRunningGameHasNoEditor) {
  engine::Log::SetEcho(false);
  std::string error;
  bool completed = false;
  // The error is read straight after the call, so the error callback has to run before
  // DownLoadCsvEditor returns. It captures locals by reference and must not be kept for later.
  GoogleSheetUtility::DownLoadCsvEditor("https://example.invalid/sheet", true, [&](Rows) { completed = true; },
                                        [&](const std::string& e) { error = e; });
  EXPECT_FALSE(completed);
  EXPECT_EQ(error, GoogleSheetUtility::EDITOR_ONLY);
  engine::Log::SetEcho(true);
}

TEST(SheetImport, NamesAreSortedAndABadFileLeavesTheAssetUntouched) {
  sorrel_test::TempDataDir dir("sheet-import");
  const auto asset = dir.Path() / "names.json";
  // The asset exists beforehand with a docUrl, because the import has to replace the names and
  // keep the other members.
  ASSERT_TRUE(engine::Files::WriteAtomic(asset, R"({"docUrl": "kept", "names": ["Old"]})"));
  ASSERT_EQ(GoogleSheetUtility::ImportSheet(sorrel_test::TestDataDir() + "/sheets/names.csv", "names", dir.Path()), 0);
  const auto written = engine::Files::ReadAll(asset);
  ASSERT_TRUE(written);
  EXPECT_NE(written->find("\"docUrl\": \"kept\""), std::string::npos);
  // Matches the file text itself, so it checks the order of the names and also the layout of one
  // name per line with four spaces of indent.
  EXPECT_NE(written->find("\"Aiko\",\n    \"Mia\",\n    \"Zoe\""), std::string::npos) << *written;

  const auto broken = dir.Path() / "broken.csv";
  // The quote before Una is never closed, so reading the sheet fails before there is anything to
  // write.
  ASSERT_TRUE(engine::Files::WriteAtomic(broken, "Name\n\"Una\n"));
  EXPECT_NE(GoogleSheetUtility::ImportSheet(broken, "names", dir.Path()), 0);
  // The target name is unknown here as well. This call only has to fail and leave the asset alone.
  EXPECT_NE(GoogleSheetUtility::ImportSheet(broken, "nothing", dir.Path()), 0);
  EXPECT_EQ(engine::Files::ReadAll(asset), written) << "untouched";
}

TEST(SheetImport, TheAnalyticEventTableTakesItsColumnsByExactHeaders) {
  sorrel_test::TempDataDir dir("sheet-import-events");
  const auto asset = dir.Path() / "analytic_events.json";
  // The old entry must disappear, since the import replaces the whole list, while the sheet
  // address next to it must survive.
  ASSERT_TRUE(engine::Files::WriteAtomic(
      asset, R"({"adjustEventConfigUrl": "https://sheet.invalid/kept", "listData": [{"gameEvent": "old_event"}]})"));
  const std::string sheet = sorrel_test::TestDataDir() + "/sheets/analytic_events.csv";
  ASSERT_EQ(GoogleSheetUtility::ImportSheet(sheet, "analytic_events", dir.Path()), 0);
  const auto written = engine::Files::ReadAll(asset);
  ASSERT_TRUE(written);
  ZEV::AdjustAnalyticEventConfig table;
  // Loads the result through the config's own loader, so the written file is also shown to be
  // readable by the class that uses it.
  ASSERT_TRUE(table.LoadFromFile(asset));
  EXPECT_EQ(table.adjustEventConfigUrl, "https://sheet.invalid/kept");
  ASSERT_EQ(table.listData.size(), 2u) << "the row without an event is left out";
  const auto& first = table.listData[0];
  EXPECT_EQ(first.gameEvent, "rev_inter_5");
  EXPECT_EQ(first.android.adjustEventId, "tok5a") << "cells are trimmed";
  EXPECT_TRUE(first.android.isPushEventFirebase);
  EXPECT_TRUE(first.android.isAdjustRev);
  EXPECT_EQ(first.iOS.adjustEventId, "tok5i");
  EXPECT_FALSE(first.iOS.isPushEventFirebase) << "only TRUE is true";
  const auto& second = table.listData[1];
  EXPECT_EQ(second.gameEvent, "rev_all_ad_50_cent");
  EXPECT_FALSE(second.android.isPushEventFirebase);
  EXPECT_TRUE(second.iOS.isAdjustRev);

  const auto headerOnly = dir.Path() / "header.csv";
  // The only data row has a blank event cell, so it is left out in spite of its token. That leaves
  // no events, and the import fails instead of writing an empty table over the good one.
  ASSERT_TRUE(engine::Files::WriteAtomic(headerOnly, "Event,Adjust Android\n , tok\n"));
  EXPECT_NE(GoogleSheetUtility::ImportSheet(headerOnly, "analytic_events", dir.Path()), 0);
  EXPECT_EQ(engine::Files::ReadAll(asset), written) << "no events: the table is left as it was";
}

TEST(SheetImport, ASpamReplySetTakesTheFirstCellOfEveryRowAndOnlyThatSetChanges) {
  sorrel_test::TempDataDir dir("sheet-import-spam");
  const auto asset = dir.Path() / "spam_hindrance.json";
  ASSERT_TRUE(engine::Files::WriteAtomic(
      asset, R"([{"urlMsgs": "a", "listMsgs": ["one", "two"]}, {"urlMsgs": "b", "listMsgs": ["three"]}])"));
  const auto sheet = dir.Path() / "spam.csv";
  // The header row and the Note column must not end up among the replies. The quoted reply
  // contains a comma and has to stay one message.
  ASSERT_TRUE(engine::Files::WriteAtomic(sheet, "Message,Note\nSlow down!,x\n\"Wait, please\",y\n"));
  // The number after the slash counts from 0, so "spam/1" is the second set, the one whose address
  // is "b".
  ASSERT_EQ(GoogleSheetUtility::ImportSheet(sheet, "spam/1", dir.Path()), 0);
  std::vector<std::shared_ptr<ZEV::SpamHindrance>> sets;
  const auto written = engine::Files::ReadAll(asset);
  ASSERT_TRUE(written);
  auto node = engine::Json::Parse(*written);
  ASSERT_TRUE(node);
  engine::Json::FromNode(*node, sets);
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0]->listMsgs, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(sets[1]->listMsgs, (std::vector<std::string>{"Slow down!", "Wait, please"}));
  EXPECT_EQ(sets[1]->urlMsgs, "b") << "the sheet address stays";
  // With two sets the valid numbers are 0 and 1, so 2 is out of range. The other targets have no
  // number, something that is not a number, or no slash at all.
  for (const char* target : {"spam/2", "spam/", "spam/x", "spam"})
    EXPECT_NE(GoogleSheetUtility::ImportSheet(sheet, target, dir.Path()), 0) << target;
  EXPECT_EQ(engine::Files::ReadAll(asset), written) << "untouched";
}

struct SheetRow {
  // Starts at -1 and not 0, so that a blank cell read as 0 can be told apart from a member that
  // was never set.
  int32_t minLevel = -1;
  bool isOn = false;
  float weight = 0;
  std::string text;
  // The import matches normalised sheet headers against these names and writes through the member
  // pointers. The table is built on the first call and shared after that, so the returned
  // reference stays valid.
  static const engine::JsonTable<SheetRow>& JsonTable() {
    static const auto table = engine::JsonTable<SheetRow>()
                                  .Field("minLevel", &SheetRow::minLevel)
                                  .Field("isOn", &SheetRow::isOn)
                                  .Field("weight", &SheetRow::weight)
                                  .Field("text", &SheetRow::text);
    return table;
  }
};

TEST(SheetImport, RowsBecomeElementsThroughTheMemberTable) {
  engine::Log::SetEcho(false);
  // "Note" matches no member and is ignored, and weight has no column, which is no error. A row is
  // skipped when all its mapped cells are blank, which drops the "only unmapped" row and the one
  // of blanks. The "yes" row stays because of isOn and the "4" row because of minLevel, so five
  // data rows give three elements.
  const Rows rows = {{"Min Level (days)", "Is On", "Note", "TEXT"},
                     {"3", "false", "x", "a"},
                     {"", "", "only unmapped", ""},
                     {"", " ", "", "  "},
                     {"", "yes", "", "b"},
                     {"4"}};
  const Rows copy = rows;
  // Starts with one element, so a result of 3 and not 4 shows that the list is replaced and not
  // appended to.
  std::vector<SheetRow> list(1);
  bool completed = false;
  ASSERT_TRUE(GoogleSheetUtility::ParseCSVToScriptableObject(rows, list, [&](bool ok) { completed = ok; }, "Test"));
  EXPECT_TRUE(completed);
  EXPECT_EQ(rows, copy) << "the caller's rows stay as they were";
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].minLevel, 3);
  EXPECT_FALSE(list[0].isOn) << "\"false\" reads as false";
  EXPECT_EQ(list[0].text, "a");
  EXPECT_EQ(list[1].minLevel, 0) << "a blank number is 0";
  EXPECT_TRUE(list[1].isOn);
  EXPECT_EQ(list[2].minLevel, 4);
  EXPECT_EQ(list[2].text, "") << "a short row reads blank cells";

  std::string error;
  // The row in the error counts the header as row 1, so "two" is in row 3. The "1" before it was a
  // good number, yet the list keeps its three elements, so nothing is handed over until every row
  // has been read. The completion callback may be null.
  EXPECT_FALSE(GoogleSheetUtility::ParseCSVToScriptableObject(Rows{{"minLevel"}, {"1"}, {"two"}}, list, nullptr, "Test",
                                                              &error));
  EXPECT_EQ(error, "row 3, column 1: not a number");
  EXPECT_EQ(list.size(), 3u) << "untouched";
  engine::Log::SetEcho(true);
}

}  // namespace
