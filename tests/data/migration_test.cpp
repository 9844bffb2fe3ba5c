// The start-up migrations of older player records into the local database.
#include <fstream>
#include <sstream>

#include "StoreFixture.h"
#include "support/TestData.h"
#include "engine/io/Json.h"

namespace {

using sorrel_test::StoreTest;

// A file that cannot be opened gives an empty string and no error here, so a wrong name shows up
// later, where the text is used.
std::string Fixture(const std::string& name) {
  std::ifstream in(sorrel_test::TestDataDir() + "/fixtures/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the migrations on stored records and compares the database before and after. The helpers
// reread everything by query, so an expectation checks rows rather than what a migration reported.
class MigrationTest : public StoreTest {
protected:
  // Replaces the player record with one read from stored text, as a start-up would.
  void LoadRecord(const std::string& json) {
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // the previous player record.
    auto read = engine::Json::FromJson<ZEV::PlayerSecret>(json, "PlayerData");
    ASSERT_TRUE(read.Ok()) << read.error;
    player = std::make_shared<ZEV::PlayerSecret>(std::move(*read.value));
    // Pool must get the new object too. With the member alone replaced, the test and any code that
    // asks Pool would look at two different records.
    ZEV::Pool::Set(player);
  }
  // The backend client's start-up steps that touch the store, in their order.
  void RunChain() {
    // The database has to be open before either migration can write rows to it.
    Ok(group->InitSqliteDatabase());
    Ok(group->RefactorDataV1());
    Ok(group->RefactorDataV2());
  }
  // State of the database in a form that compares as a whole, so that one EXPECT_EQ shows whether
  // a second migration changed anything.
  struct Snapshot {
    int64_t chatRows, imageRows, userVersion;
    std::string sequence;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() {
    return Sql([](engine::DbSession& s) {
      std::string seq;
      // SQLite keeps the highest id handed out per AUTOINCREMENT table here. Rows that were
      // deleted and inserted again would leave the counts equal but raise these numbers, so the
      // snapshot still differs.
      for (const auto& r : s.Query("SELECT name, seq FROM sqlite_sequence ORDER BY name"))
        seq += r.Get("name").AsText().value_or("") + "=" + r.Get("seq").AsText().value_or("") + ";";
      return Snapshot{s.Scalar("SELECT COUNT(*) FROM ChatMessageInfo").AsInt64(),
                      s.Scalar("SELECT COUNT(*) FROM ImageInfo").AsInt64(), s.UserVersion(), seq};
    });
  }
  // Ordering by id gives the pictures in the order they were inserted, which the tests rely on. A
  // null URL reads as an empty string.
  std::vector<std::string> ImageUrls() {
    return Sql([](engine::DbSession& s) {
      std::vector<std::string> out;
      for (const auto& r : s.Query("SELECT imageUrl FROM ImageInfo ORDER BY id")) out.push_back(r.Get("imageUrl").AsText().value_or(""));
      return out;
    });
  }
};

TEST_F(MigrationTest, AFreshInstallEndsWithAnEmptyListAndNoRows) {
  RunChain();
  // No value differs from an empty list: it marks the old layout as gone, which is why has_value()
  // is checked and not empty().
  EXPECT_FALSE(player->listGFs.has_value());
  EXPECT_FALSE(player->listStoryGF.has_value());
  EXPECT_TRUE(player->listGirlFriend.empty());
  EXPECT_EQ(Take().chatRows, 0);
  EXPECT_EQ(Take().imageRows, 0);
}

TEST_F(MigrationTest, FirstLayoutCompanionsAndPicturesMoveOnce) {
  LoadRecord(Fixture("player_layout1.json"));
  Init();
  auto existing = std::make_shared<ZEV::ImageInfo>();
  // Stored before the migration and also present in the old record. It keeps its place as the
  // first row below, and the migration adds the other four without a second copy.
  existing->imageUrl = "https://pics/2.png";
  Ok(group->AddImageInfo(existing));

  Ok(group->RefactorDataV1());
  EXPECT_EQ(ImageUrls(), (std::vector<std::string>{"https://pics/2.png", "https://pics/1.png", "https://pics/3.png",
                                                    "https://pics/4.png", "https://pics/5.png"}));
  ASSERT_EQ(player->listGirlFriend.size(), 2u);
  const auto& ann = *player->listGirlFriend[0];
  EXPECT_EQ(ann.id, 101);
  EXPECT_EQ(ann.listImageUrl, (std::vector<std::string>{"https://pics/1.png", "https://pics/2.png", "https://pics/3.png"}));
  EXPECT_EQ(ann.avatar, "https://pics/1.png");
  EXPECT_EQ(player->listGirlFriend[1]->avatar, "https://pics/4.png");
  EXPECT_FALSE(player->listGFs.has_value());
  EXPECT_FALSE(player->listStoryGF.has_value());
  EXPECT_GE(saves, 1);  // saved at once: a restart must not find the old layout again

  // The row carries the details of the old picture object, not just its URL.
  auto row = Value(group->FindImageInfo("https://pics/3.png"));
  EXPECT_EQ(row.imageId, 3);
  EXPECT_EQ(row.seed, "1003");
  EXPECT_TRUE(row.isNudeTrigger);

  // The second run finds no old layout in the record, so row counts, version and sequence must all
  // stay equal.
  const auto before = Take();
  Ok(group->RefactorDataV1());
  EXPECT_EQ(Take(), before);
}

TEST_F(MigrationTest, SecondLayoutChatMovesForKnownCompanionsOnly) {
  LoadRecord(Fixture("player_layout2.json"));
  RunChain();
  auto rows = StoredRows(201);
  ASSERT_EQ(rows.size(), 12u);
  // Order, text and read state are checked per message: the first six are read and the other six
  // unread. Ids must rise strictly, because StoredRows() sorts by id and would otherwise show the
  // history out of order.
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].message, "legacy message " + std::to_string(i + 1));
    EXPECT_EQ(rows[i].isReaded, i < 6);
    EXPECT_EQ(rows[i].Status(), ZEV::MsgStatus::None);
    if (i > 0) {
      EXPECT_GT(rows[i].id, rows[i - 1].id);
    }
  }
  EXPECT_EQ(rows[2].listEmojiId, "[1]");
  // The record also holds chat for 999, which has no companion. That chat gets no rows.
  EXPECT_TRUE(StoredRows(999).empty());
  const auto gf = player->GetGirlFriend(201);
  EXPECT_EQ(gf->countChat, 12);
  EXPECT_EQ(gf->countSent, 7);
  EXPECT_FALSE(player->HasFullChatContents());
  EXPECT_GE(saves, 1);
  // A later message follows the migrated ones.
  Ok(group->AddChatContent(201, Msg("new")));
  // rows was read before the new message was added, so its last id still belongs to the twelfth
  // migrated message.
  EXPECT_GT(StoredRows(201).back().id, rows.back().id);
}

TEST_F(MigrationTest, TheChainRunTwiceChangesTheDatabaseOnce) {
  LoadRecord(Fixture("player_layout1.json"));
  // Combines the companions and pictures of one layout with the chat of the other, so a single
  // chain has work for both migrations.
  player->SetFullChatContents(engine::Json::FromJson<ZEV::PlayerSecret>(Fixture("player_layout2.json")).value->fullChatContents());
  // Chat moves for known companions only, and the first fixture brings 101 and 102. Without this
  // entry the twelve messages for 201 would not be stored.
  AddCompanion(201);
  RunChain();
  const auto first = Take();
  EXPECT_EQ(first.chatRows, 12);
  EXPECT_EQ(first.imageRows, 5);
  RunChain();
  EXPECT_EQ(Take(), first);
}

TEST_F(MigrationTest, ACrashBetweenCommitAndSaveStoresTheChatOnlyOnce) {
  const std::string stored = Fixture("player_layout2.json");
  LoadRecord(stored);
  RunChain();
  ASSERT_EQ(StoredRows(201).size(), 12u);
  // The app ends before the record reaches the disk: the next start reads the old record again.
  ZEV::SqliteHelper::Close();
  // The database file still holds the twelve rows while the record again holds the old chat. The
  // second chain must notice the stored rows, yet still set the count and drop the old chat from
  // the record.
  LoadRecord(stored);
  RunChain();
  EXPECT_EQ(StoredRows(201).size(), 12u);
  EXPECT_EQ(player->GetGirlFriend(201)->countChat, 12);
  EXPECT_FALSE(player->HasFullChatContents());
}

TEST_F(MigrationTest, ASavedMigratedRecordMigratesNothingMore) {
  LoadRecord(Fixture("player_layout2.json"));
  std::string saved;
  // Replaces the counting saver with one that keeps the record's text as it stands when the save
  // is asked for. If the save came before the old layout was cleared, the text would still contain
  // it and the reload below would migrate again.
  group->SetPlayerRecordSaver([&] { saved = engine::Json::ToJson(*player); });
  RunChain();
  ASSERT_FALSE(saved.empty());
  const auto before = Take();
  LoadRecord(saved);
  RunChain();
  EXPECT_EQ(Take(), before);
  EXPECT_EQ(player->GetGirlFriend(201)->countChat, 12);
}

TEST_F(MigrationTest, BothLayoutsInOneRecordMergeById) {
  LoadRecord(Fixture("player_layout1.json"));
  // Companion 101 now exists in both layouts, so the merge has to choose between them.
  auto current = AddCompanion(101);
  current->firstName = "Ann (current)";
  AddCompanion(300);
  RunChain();
  std::vector<int64_t> ids;
  for (const auto& gf : player->listGirlFriend) ids.push_back(gf->id);
  // Current companions keep their places and unknown old ones are appended: 101 and 300 were
  // there, 102 comes last.
  EXPECT_EQ(ids, (std::vector<int64_t>{101, 300, 102}));
  EXPECT_EQ(player->GetGirlFriend(101)->firstName, "Ann (current)");
  // Pictures 1 to 3 belong to the old entry of 101, which lost to the current one, so they are not
  // stored. Pictures 4 and 5 come with 102.
  EXPECT_EQ(ImageUrls(), (std::vector<std::string>{"https://pics/4.png", "https://pics/5.png"}));
}

TEST_F(MigrationTest, AFailedMigrationRejectsWithAReasonAndKeepsTheOldLayout) {
  LoadRecord(Fixture("player_layout1.json"));
  Init();
  // Dropping the table makes the migration fail inside the database, after the record has been
  // read correctly.
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) { s.Execute("DROP TABLE ImageInfo"); }));
  auto v1 = Await(group->RefactorDataV1());
  ASSERT_TRUE(v1.Rejected());
  // rfind with start position 0 can match only at the beginning, so a result of 0 means that the
  // reason starts with this text. What follows it is left open.
  EXPECT_EQ(v1.reason.rfind("Data migration of companions and pictures failed: ", 0), 0u) << v1.reason;
  // The old layout must survive the failure, and no save may be asked for; otherwise the
  // companions could not be migrated on a later start.
  EXPECT_TRUE(player->listGFs.has_value());
  EXPECT_EQ(saves, 0);

  LoadRecord(Fixture("player_layout2.json"));
  Ok(ZEV::SqliteHelper::DB().Run([](engine::DbSession& s) { s.Execute("DROP TABLE ChatMessageInfo"); }));
  auto v2 = Await(group->RefactorDataV2());
  ASSERT_TRUE(v2.Rejected());
  EXPECT_EQ(v2.reason.rfind("Data migration of chat history failed: ", 0), 0u) << v2.reason;
  EXPECT_TRUE(player->HasFullChatContents());
  // Once the database works again, the same messages are migrated once.
  Init();
  // Init() ran again after the table was dropped, so the retry has a table to write to. Twelve
  // rows show that the failed attempt neither lost nor doubled a message.
  Ok(group->RefactorDataV2());
  EXPECT_EQ(StoredRows(201).size(), 12u);
}

}  // namespace
