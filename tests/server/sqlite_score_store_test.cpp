// The store contract on SQLite, and what only a file can do: be locked by
// another program, or not be a database at all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "sqlite_score_store.h"
#include "store_contract.h"
#include "temp_database.h"

namespace {
using score_server::ScoreEntry;
using score_server::SqliteScoreStore;
using score_server::StoreError;

// A second connection to the same file, as another program would hold it.
class SqliteSession {
 public:
  explicit SqliteSession(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
  ~SqliteSession() { sqlite3_close(db_); }
  SqliteSession(const SqliteSession&) = delete;
  SqliteSession& operator=(const SqliteSession&) = delete;
  // Executes the statements and fails the test with SQLite's own message on any result other than
  // SQLITE_OK.
  void Run(const std::string& sql) {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, so the assertion can still print it.
    std::string message = error ? error : "";
    sqlite3_free(error);
    ASSERT_EQ(rc, SQLITE_OK) << sql << ": " << message;
  }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteContractDatabase final : public ContractDatabase {
 public:
  std::unique_ptr<score_server::ScoreStore> Open() override {
    return std::make_unique<SqliteScoreStore>(file_.Path());
  }
  void BreakResultWrites() override {
    // A trigger that aborts every insert into scores makes result writes fail while reads keep
    // working; RepairResultWrites drops it again.
    SqliteSession(file_.Path())
        .Run("CREATE TRIGGER refuse_results BEFORE INSERT ON scores"
             " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }
  void RepairResultWrites() override { SqliteSession(file_.Path()).Run("DROP TRIGGER refuse_results"); }
  // Overwrites the stored schema version so contract tests can present a file that claims another
  // version.
  void SetSchemaVersion(int version) override {
    SqliteSession(file_.Path()).Run("UPDATE schema_version SET version = " + std::to_string(version));
  }

 private:
  TempDatabase file_;
};

// Runs the shared StoreContract tests against SQLite; the factory never writes a skip reason,
// because it only needs a temporary file.
INSTANTIATE_TEST_SUITE_P(Sqlite, StoreContract,
                         ::testing::Values(StoreEngine{"Sqlite", [](std::string&) {
                           return std::unique_ptr<ContractDatabase>(new SqliteContractDatabase);
                         }}),
                         EngineName);

const ScoreEntry kVasya{"ВАСЯ", "РФ", 777, 1700000000};

TEST(SqliteScoreStore, ALockedFileFailsTheSubmissionAndKeepsItsValue) {
  TempDatabase db;
  SqliteScoreStore store(db.Path(), std::chrono::milliseconds(100));
  store.IssueEcho({"kept", "192.0.2.1", 2'000'000'000'000}, 64);
  {
    SqliteSession other(db.Path());
    other.Run("BEGIN EXCLUSIVE");
    // While another connection holds an exclusive transaction, the redeem throws StoreError. After
    // the ROLLBACK the same value must still redeem and store one result, so the failure consumed
    // nothing.
    EXPECT_THROW(store.AddRedeemed("kept", 1'700'000'000'000, kVasya), StoreError);
    other.Run("ROLLBACK");
  }
  EXPECT_TRUE(store.AddRedeemed("kept", 1'700'000'000'000, kVasya));
  EXPECT_EQ(store.Best(10).size(), 1u);
}

TEST(SqliteScoreStore, AFileFromBeforeTheSchemaVersionKeepsItsResults) {
  TempDatabase db;
  // A scores table made without any schema_version table; opening it must keep the row already
  // there.
  SqliteSession(db.Path())
      .Run("CREATE TABLE scores (id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL,"
           " score INTEGER NOT NULL, time INTEGER NOT NULL);"
           "INSERT INTO scores (name, country, score, time) VALUES ('ВАСЯ', 'РФ', 42, 1)");
  SqliteScoreStore store(db.Path());
  ASSERT_EQ(store.Best(10).size(), 1u);
  EXPECT_EQ(store.Best(10)[0].Score, 42);
}

TEST(SqliteScoreStore, AFileThatIsNoDatabaseIsRefusedAtStart) {
  TempDatabase db;
  // 4096 bytes of 'x' make a file that exists but is not a SQLite database; both the store and the
  // import reader must throw StoreError for it.
  std::ofstream(db.Path()) << std::string(4096, 'x');
  EXPECT_THROW(SqliteScoreStore store(db.Path()), StoreError);
  EXPECT_THROW(score_server::ReadSqliteResults(db.Path(), [](const ScoreEntry&) {}), StoreError);
}
}  // namespace
