// The file "game.bin", its two tables, upgrades of old files and the row records.
#include <cctype>
#include <filesystem>

#include "StoreFixture.h"

namespace {

using sorrel_test::StoreTest;
using ZEV::ChatMessageInfo;
using ZEV::MsgStatus;

using Columns = std::vector<std::pair<std::string, std::string>>;

// Checks the two tables in the store's file from outside, by reading columns and rows with plain
// SQL next to the group's own calls. Tests of old files create the table first and call Init
// afterwards, since Init is the step that adds the missing columns. The remaining tests cover how
// messages become rows, how the status is kept in two columns, and what happens when the file is
// deleted or cannot be made. The helper here returns column names as stored but lowers the type
// names, so only the types are compared without regard to case.
Columns ColumnsOf(engine::DbSession& s, const std::string& table) {
  Columns out;
  for (const auto& c : s.Columns(table)) {
    std::string type = c.declaredType;  // SQLite reports its own type names in capitals
    for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    out.emplace_back(c.name, type);
  }
  return out;
}

TEST_F(StoreTest, FreshFileHasBothTablesWithTheirColumnsInOrder) {
  Init();
  EXPECT_EQ(ZEV::SqliteHelper::DatabasePath(), dir.Path() / "game.bin");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "game.bin"));
  auto chat = Sql([](engine::DbSession& s) { return ColumnsOf(s, "ChatMessageInfo"); });
  auto image = Sql([](engine::DbSession& s) { return ColumnsOf(s, "ImageInfo"); });
  EXPECT_EQ(chat, (Columns{{"id", "integer"},
                           {"botId", "bigint"},
                           {"isUser", "integer"},
                           {"message", "varchar"},
                           {"isReaded", "integer"},
                           {"listEmojiId", "varchar"},
                           {"isResponeReport", "integer"},
                           {"statusSave", "integer"},
                           {"Status", "integer"}}));
  EXPECT_EQ(image, (Columns{{"id", "integer"},
                            {"imageId", "bigint"},
                            {"source", "varchar"},
                            {"imageUrl", "varchar"},
                            {"ecpm", "varchar"},
                            {"style", "varchar"},
                            {"seed", "varchar"},
                            {"similarity", "varchar"},
                            {"isNudeTrigger", "integer"},
                            {"isDuplicateTrigger", "integer"},
                            {"prompt", "varchar"},
                            {"originPrompt", "varchar"},
                            {"requestPrompt", "varchar"},
                            {"negativePrompt", "varchar"}}));
  // The column list does not tell whether ids are autoincremented, so the statement stored by
  // SQLite is searched for it.
  auto sql = Sql([](engine::DbSession& s) {
    return s.Scalar("SELECT sql FROM sqlite_master WHERE name = 'ChatMessageInfo'").AsText().value_or("");
  });
  EXPECT_NE(sql.find("\"id\" integer primary key autoincrement not null"), std::string::npos);
  auto rows = Sql([](engine::DbSession& s) { return s.Scalar("SELECT COUNT(*) FROM ChatMessageInfo").AsInt64(); });
  EXPECT_EQ(rows, 0);
}

TEST_F(StoreTest, OldFileGainsMissingColumnsKeepsRowsAndExtraColumns) {
  // An earlier version's table: no read flag, no report flag, no status, and a column of its own.
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) {
    // Made before Init, so that Init finds a table already there and has to extend it.
    s.Execute(
        "CREATE TABLE \"ChatMessageInfo\" (\"id\" integer primary key autoincrement not null, \"botId\" bigint, "
        "\"isUser\" integer, \"message\" varchar, \"listEmojiId\" varchar, \"oldNote\" varchar)");
    s.Execute("INSERT INTO ChatMessageInfo (botId, isUser, message, oldNote) VALUES (5, 1, 'hello', 'keep')");
    s.Execute("INSERT INTO ChatMessageInfo (botId, isUser, message, oldNote) VALUES (5, 0, 'hi', 'keep2')");
  }));
  Init();
  auto cols = Sql([](engine::DbSession& s) { return ColumnsOf(s, "ChatMessageInfo"); });
  std::vector<std::string> names;
  for (const auto& c : cols) names.push_back(c.first);
  // SQLite can only append a column, so the added ones come after oldNote and the order differs
  // from a fresh file. Rows of such a file can't be read by column position.
  EXPECT_EQ(names, (std::vector<std::string>{"id", "botId", "isUser", "message", "listEmojiId", "oldNote", "isReaded",
                                             "isResponeReport", "statusSave", "Status"}));

  AddCompanion(5);
  auto page = Value(group->GetListChatMessage(5, false));
  ASSERT_EQ(page->data.size(), 2u);
  EXPECT_EQ(page->data[0]->message, "hello");
  EXPECT_TRUE(page->data[0]->isUser);
  EXPECT_FALSE(page->data[0]->isReaded);
  EXPECT_FALSE(page->data[0]->isResponeReport);
  EXPECT_EQ(page->data[0]->Status(), MsgStatus::None);
  // This column was in the old table but the inserts left it out; its NULL reads as no text, not
  // as an empty one.
  EXPECT_FALSE(page->data[0]->listEmojiId.has_value());
  // Both rows count as unread because the added flag is NULL and reads as false.
  EXPECT_EQ(ZEV::GamePlayGroup::CountUnread(*page), 2);

  // Old rows hold NULL in the new flag: marking read must still find them.
  Ok(group->SetOldChatReaded(5));
  auto stored = StoredRows(5);
  // A condition such as isReaded = 0 does not match NULL in SQL, so an update built on it alone
  // would leave both rows unread.
  EXPECT_TRUE(stored[0].isReaded && stored[1].isReaded);
  auto extra = Sql([](engine::DbSession& s) { return s.Scalar("SELECT oldNote FROM ChatMessageInfo WHERE message = 'hello'").AsText(); });
  EXPECT_EQ(extra, "keep");
}

// SQLite compares column names without regard to case: a table whose columns were written in
// another case has them all, and adding any of them again would fail the whole start-up.
TEST_F(StoreTest, AMixedCaseOldTableGainsNoColumnTwice) {
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) {
    s.Execute(
        "CREATE TABLE \"ChatMessageInfo\" (\"ID\" integer primary key autoincrement not null, \"BotId\" bigint, "
        "\"ISUSER\" integer, \"Message\" varchar, \"IsReaded\" integer)");
    s.Execute("INSERT INTO ChatMessageInfo (BotId, ISUSER, Message, IsReaded) VALUES (5, 1, 'hello', 1)");
  }));
  Init();
  auto cols = Sql([](engine::DbSession& s) { return ColumnsOf(s, "ChatMessageInfo"); });
  std::vector<std::string> names;
  for (const auto& c : cols) names.push_back(c.first);
  // The five old columns keep their own spelling and only the four that are really missing are
  // added, nine in all.
  EXPECT_EQ(names, (std::vector<std::string>{"ID", "BotId", "ISUSER", "Message", "IsReaded", "listEmojiId",
                                             "isResponeReport", "statusSave", "Status"}));
  AddCompanion(5);
  auto page = Value(group->GetListChatMessage(5, false));
  ASSERT_EQ(page->data.size(), 1u);
  EXPECT_EQ(page->data[0]->message, "hello");
  // The flag was stored as 1 under another spelling; true shows that the value was found and not
  // taken for a missing column.
  EXPECT_TRUE(page->data[0]->isReaded);
}

TEST_F(StoreTest, IdsGrowAndAreNeverReused) {
  Init();
  AddCompanion(1);
  Seed(1, 3);
  auto before = StoredRows(1);
  // Removes the row with the highest id, the one case in which SQLite without autoincrement would
  // hand the same id out again.
  Ok(group->DeleteChat(1, before.back().id));
  Ok(group->AddChatContent(1, Msg("again")));
  auto after = StoredRows(1);
  // Three rows seeded, one deleted and one added leave three.
  ASSERT_EQ(after.size(), 3u);
  EXPECT_GT(after.back().id, before.back().id);
}

TEST_F(StoreTest, RowsMadeFromMessagesStartWithoutStatus) {
  struct Case {
    int isUser;
    MsgStatus status;
    bool expectUser;
  };
  // The message holds its sender as a number: 0 is the bot, and both 1 and 2 must become a user
  // row. Each case also carries a status that the new row must drop.
  for (const Case& c : {Case{0, MsgStatus::Sending, false}, Case{1, MsgStatus::Error, true}, Case{2, MsgStatus::Sent, true}}) {
    const ZEV::ChatMessage m(c.isUser, "t", true, true, "[1]", c.status);
    const ChatMessageInfo row = ChatMessageInfo::GetNew(9, m);
    EXPECT_EQ(row.id, 0);
    EXPECT_EQ(row.botId, 9);
    EXPECT_EQ(row.isUser, c.expectUser) << c.isUser;
    EXPECT_EQ(row.IsBot(), !c.expectUser);
    EXPECT_TRUE(row.isReaded);
    EXPECT_TRUE(row.isResponeReport);
    EXPECT_EQ(row.listEmojiId, "[1]");
    EXPECT_EQ(row.Status(), MsgStatus::None);
    EXPECT_EQ(row.StatusSave(), MsgStatus::None);
  }
  Init();
  AddCompanion(9);
  Ok(group->AddChatContent(9, ZEV::ChatMessage(1, "x", true, false, "", MsgStatus::Sending)));
  // Read with SQL rather than through the record, to see that both columns hold 0 in the file
  // although the message was marked as sending.
  auto both = Sql([](engine::DbSession& s) {
    auto r = *s.QueryFirst("SELECT statusSave, Status FROM ChatMessageInfo");
    return std::vector<int64_t>{r.Get("statusSave").AsInt64(), r.Get("Status").AsInt64()};
  });
  EXPECT_EQ(both, (std::vector<int64_t>{0, 0}));
}

TEST_F(StoreTest, StatusIsWrittenToBothColumnsAndReadFromStatus) {
  ChatMessageInfo row;
  // One setter changes both fields, so the two can't drift apart when a row is written.
  row.SetStatusSave(MsgStatus::Sent);
  EXPECT_EQ(row.Status(), MsgStatus::Sent);
  const auto values = row.ToValues();
  // The values leave out the id, so positions count from botId at 0: statusSave is at 6 and Status
  // at 7. Sent is stored as 2.
  EXPECT_EQ(values[6].AsInt64(), 2);
  EXPECT_EQ(values[7].AsInt64(), 2);
  auto names = std::make_shared<const engine::DbRow::Names>(engine::DbRow::Names{"id", "statusSave", "Status"});
  // The two columns disagree here on purpose, 1 against 3. The result is Error, which is 3, so
  // Status decides and statusSave is ignored.
  const auto read = ChatMessageInfo::FromRow(engine::DbRow(names, {4, 1, 3}));
  EXPECT_EQ(read.Status(), MsgStatus::Error);
}

TEST_F(StoreTest, PageHasDataOnlyWithRows) {
  ZEV::ListChatMessageInfo empty(3, {});
  EXPECT_FALSE(empty.IsHaveData());
  EXPECT_FALSE(ZEV::ListChatMessageInfo().IsHaveData());
  // A single row made with default values is enough; the check looks at whether there are rows,
  // not at what they hold.
  ZEV::ListChatMessageInfo one(3, {std::make_shared<ChatMessageInfo>()});
  EXPECT_TRUE(one.IsHaveData());
}

TEST_F(StoreTest, DeleteDatabaseRemovesTheFileAndItsCompanions) {
  Init();
  AddCompanion(1);
  Seed(1, 2);
  // Makes sure there is a log file to remove; without it the check below would pass for that name
  // without proving anything.
  ASSERT_TRUE(std::filesystem::exists(dir.Path() / "game.bin-wal"));
  ZEV::SqliteHelper::DeleteDatabase();
  for (const char* name : {"game.bin", "game.bin-wal", "game.bin-shm", "game.bin-journal"})
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / name)) << name;
  ZEV::SqliteHelper::DeleteDatabase();  // nothing there: no error
  // The store must be usable again after the deletion: Init makes a new file, and the two seeded
  // rows are gone.
  Init();
  EXPECT_TRUE(StoredRows(1).empty());
}

TEST_F(StoreTest, InitRejectsWithAClearReasonWhenTheFileCannotBeMade) {
  // A folder with the name of the file keeps SQLite from opening or creating it.
  std::filesystem::create_directories(dir.Path() / "game.bin");
  auto o = Await(group->InitSqliteDatabase());
  ASSERT_TRUE(o.Rejected());
  // rfind with a start position of 0 can only match at the very beginning, so this tests the
  // prefix and leaves the rest of the reason open.
  EXPECT_EQ(o.reason.rfind("Local database unavailable: ", 0), 0u) << o.reason;
}

}  // namespace
