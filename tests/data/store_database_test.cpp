// The database handle and the table helper on real files: order, errors, WAL, schema upgrades.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "engine/async/Promise.h"
#include "engine/io/Database.h"
#include "engine/io/DbTable.h"
#include "engine/kernel/App.h"
#include "support/TempDataDir.h"

namespace {

using engine::Database;
using engine::DbSession;
using engine::DbTable;
using engine::DbValue;

// Runs the database handle against real files in a temporary folder. Jobs are queued with Run and
// their promises settle while the test drains the handle and steps the app, which Await does
// together. Most checks rest on one rule, that jobs run in the order they were asked for, so a
// test may leave earlier promises alone and await a later one. The table helper is tried through
// two declarations of one table, an old and a new one, to show how an existing file is brought up
// to date.
class DatabaseTest : public ::testing::Test {
protected:
  // Gives up after 100 rounds, so a promise that never settles comes back as a pending outcome and
  // fails the caller's check instead of hanging the run.
  template <typename T>
  engine::Outcome<T> Await(Database& db, const engine::Promise<T>& p) {
    for (int i = 0; i < 100 && p.IsPending(); ++i) {
      db.Drain();
      app.Step(0.02f);
    }
    return p.GetOutcome();
  }
  std::filesystem::path File() const { return dir.Path() / "t.db"; }

  sorrel_test::TempDataDir dir{"db"};
  engine::App app;
};

// Declares the same table name as Notes() but without isDone and owner and with a column Notes()
// does not know; a file made with it needs two columns added.
const DbTable& OldNotes() {
  static const DbTable t("Note", "id", {{"text", "varchar"}, {"legacy", "varchar"}});
  return t;
}
const DbTable& Notes() {
  static const DbTable t("Note", "id", {{"text", "varchar"}, {"isDone", "integer"}, {"owner", "bigint"}});
  return t;
}

TEST_F(DatabaseTest, JobsRunAndSettleInCallOrder) {
  Database db(File());
  std::vector<int> settled;
  std::vector<engine::Promise<int>> promises;
  for (int i = 0; i < 50; ++i)
    promises.push_back(db.Run([i](DbSession&) { return i; }).Then([&settled](const std::optional<int>& v) {
      settled.push_back(*v);
    }));
  // Awaiting the last promise is enough only if order holds; a job that settled late would leave
  // the list short of 50.
  Await(db, promises.back());
  ASSERT_EQ(settled.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(settled[i], i);
}

TEST_F(DatabaseTest, AWriteAskedBeforeAReadIsSeenByIt) {
  Database db(File());
  db.Run([](DbSession& s) { s.Execute("CREATE TABLE t (v integer)"); });
  db.Run([](DbSession& s) { s.Execute("INSERT INTO t (v) VALUES (?)", {7}); });  // not awaited
  // Neither job before this one is awaited, so reading 7 proves that both the table and the row
  // were there when this job ran.
  auto read = db.Run([](DbSession& s) { return s.Scalar("SELECT v FROM t").AsInt64(); });
  auto o = Await(db, read);
  ASSERT_TRUE(o.HasValue());
  EXPECT_EQ(*o.value, 7);
}

TEST_F(DatabaseTest, AFailingJobRejectsWithTheReasonAndTheNextStillRuns) {
  Database db(File());
  auto bad = db.Run([](DbSession& s) { s.Execute("SELECT * FROM missing_table"); });
  auto good = db.Run([](DbSession& s) { return s.Scalar("SELECT 1").AsInt64(); });
  // Only the later job is awaited; the failed one must have settled by then, and its reason must
  // carry SQLite's text naming the table.
  auto o = Await(db, good);
  ASSERT_TRUE(bad.GetOutcome().Rejected());
  EXPECT_NE(bad.GetOutcome().reason.find("missing_table"), std::string::npos);
  ASSERT_TRUE(o.HasValue());
}

TEST_F(DatabaseTest, OpensInWalModeAndCreatesTheFile) {
  Database db(File());
  auto mode = Await(db, db.Run([](DbSession& s) { return s.JournalMode(); }));
  EXPECT_EQ(mode.value.value_or(""), "wal");
  EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(DatabaseTest, AFileThatCannotOpenRejectsEveryJob) {
  std::filesystem::create_directories(File());  // a folder where the file should be
  Database db(File());
  auto first = Await(db, db.Open());
  // A second job is tried because a failed open must reject later work too, not just the first
  // request.
  auto second = Await(db, db.Run([](DbSession& s) { return s.Scalar("SELECT 1").AsInt64(); }));
  EXPECT_TRUE(first.Rejected());
  EXPECT_FALSE(first.reason.empty());
  EXPECT_TRUE(second.Rejected());
}

TEST_F(DatabaseTest, BoundTextIsNeverReadAsSql) {
  Database db(File());
  Await(db, db.Run([](DbSession& s) { Notes().Ensure(s); }));
  // Pasted into a statement, the quote would end the literal and the rest would drop the table.
  // Bound as a value it must come back character for character.
  const std::string evil = "x'); DROP TABLE Note; --";
  auto o = Await(db, db.Run([evil](DbSession& s) {
    Notes().Insert(s, {evil, 0, 1});
    return s.Scalar("SELECT text FROM Note WHERE text = ?", {evil}).AsText().value_or("");
  }));
  EXPECT_EQ(o.value.value_or(""), evil);
}

TEST_F(DatabaseTest, TransactionStoresAllOrNothing) {
  Database db(File());
  Await(db, db.Run([](DbSession& s) { Notes().Ensure(s); }));
  auto failed = Await(db, db.Run([](DbSession& s) {
    s.Transaction([&] {
      Notes().Insert(s, {"a", 0, 1});
      Notes().Insert(s, {"b", 0, 1});
      // Thrown after both inserts, so a count of 0 means they were rolled back. The exception's
      // own text becomes the reason of the rejected promise.
      throw std::runtime_error("stop");
    });
  }));
  auto count = Await(db, db.Run([](DbSession& s) { return s.Scalar("SELECT COUNT(*) FROM Note").AsInt64(); }));
  EXPECT_TRUE(failed.Rejected());
  EXPECT_EQ(failed.reason, "stop");
  EXPECT_EQ(count.value.value_or(-1), 0);
}

TEST_F(DatabaseTest, EnsureCreatesDeclaredColumnsInOrder) {
  Database db(File());
  auto cols = Await(db, db.Run([](DbSession& s) {
    Notes().Ensure(s);
    return s.Columns("Note");
  }));
  ASSERT_TRUE(cols.HasValue());
  std::vector<std::pair<std::string, std::string>> got;
  for (const auto& c : *cols.value) {
    std::string type = c.declaredType;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& ch : type) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    got.emplace_back(c.name, type);
  }
  EXPECT_EQ(got, (std::vector<std::pair<std::string, std::string>>{
                     {"id", "integer"}, {"text", "varchar"}, {"isDone", "integer"}, {"owner", "bigint"}}));
}

TEST_F(DatabaseTest, EnsureAddsMissingColumnsAndKeepsRowsAndExtraColumns) {
  Database db(File());
  Await(db, db.Run([](DbSession& s) {
    OldNotes().Ensure(s);
    OldNotes().Insert(s, {"old", "kept"});
  }));
  // Ensure returns how many columns it added: isDone and owner make 2, and the repeated call at
  // the end must give 0.
  auto added = Await(db, db.Run([](DbSession& s) { return Notes().Ensure(s); }));
  EXPECT_EQ(added.value.value_or(-1), 2);
  auto row = Await(db, db.Run([](DbSession& s) {
    // Dereferenced without a check, which relies on the row inserted above.
    return *s.QueryFirst("SELECT id, text, isDone, owner, legacy FROM Note");
  }));
  ASSERT_TRUE(row.HasValue());
  EXPECT_EQ(row.value->Get("text").AsText(), "old");
  // The old row holds NULL in an added column, not 0; the typed readers turn it into false and 0,
  // so callers need no special case.
  EXPECT_TRUE(row.value->Get("isDone").IsNull());
  EXPECT_FALSE(row.value->Get("isDone").AsBool());
  EXPECT_EQ(row.value->Get("owner").AsInt64(), 0);
  EXPECT_EQ(row.value->Get("legacy").AsText(), "kept");
  auto again = Await(db, db.Run([](DbSession& s) { return Notes().Ensure(s); }));
  EXPECT_EQ(again.value.value_or(-1), 0);
}

TEST_F(DatabaseTest, IdsAreNeverHandedOutAgain) {
  Database db(File());
  auto ids = Await(db, db.Run([](DbSession& s) {
    Notes().Ensure(s);
    const int64_t a = Notes().Insert(s, {"a", 0, 1});
    const int64_t b = Notes().Insert(s, {"b", 0, 1});
    // Deletes the highest id on purpose. A plain SQLite rowid table would give the next row the
    // largest id plus one, here 2 again; the new row must get a larger one.
    s.Execute("DELETE FROM Note WHERE id = ?", {b});
    const int64_t c = Notes().Insert(s, {"c", 0, 1});
    return std::vector<int64_t>{a, b, c};
  }));
  ASSERT_TRUE(ids.HasValue());
  EXPECT_LT((*ids.value)[0], (*ids.value)[1]);
  EXPECT_GT((*ids.value)[2], (*ids.value)[1]);
}

TEST_F(DatabaseTest, CloseLetsQueuedJobsFinishAndALaterJobReopens) {
  Database db(File());
  db.Run([](DbSession& s) { Notes().Ensure(s); });
  auto write = db.Run([](DbSession& s) { return Notes().Insert(s, {"x", 1, 2}); });
  // Called with two jobs possibly still waiting. The count of 1 below shows that the insert was
  // finished and that the next job opened the file again.
  db.Close();
  auto count = Await(db, db.Run([](DbSession& s) { return s.Scalar("SELECT COUNT(*) FROM Note").AsInt64(); }));
  Await(db, write);
  EXPECT_TRUE(write.GetOutcome().HasValue());
  EXPECT_EQ(count.value.value_or(-1), 1);
}

TEST(DbValueTest, NullReadsAsZeroFalseAndNoText) {
  const DbValue null;
  EXPECT_EQ(null.AsInt64(), 0);
  EXPECT_FALSE(null.AsBool());
  EXPECT_FALSE(null.AsText().has_value());
  // An empty optional becomes NULL, so optional texts can be bound as they are.
  EXPECT_EQ(DbValue(std::optional<std::string>{}), null);
  EXPECT_EQ(DbValue(true).AsInt64(), 1);
  // 1 << 40 is 1,099,511,627,776, too large for 32 bits, so a narrowed value would show here.
  EXPECT_EQ(DbValue(int64_t{1} << 40).AsInt64(), int64_t{1} << 40);
  // Text and numbers convert in both directions: "12" reads as 12, and 5 reads as "5".
  EXPECT_EQ(DbValue("12").AsInt64(), 12);
  EXPECT_EQ(DbValue(5).AsText(), "5");
}

}  // namespace
