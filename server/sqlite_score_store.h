#pragma once
// The default store: one SQLite file, written in WAL mode, read and written
// through prepared statements only. One process owns the file.
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

#include "score_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace score_server {

class SqliteScoreStore final : public ScoreStore {
 public:
  // Creates the file and its tables when missing. Throws StoreError when the
  // file cannot be opened as a database or was made by a later server.
  // `busyWait`: how long a statement waits for a lock held by another
  // connection before it fails.
  explicit SqliteScoreStore(const std::string& path,
                            std::chrono::milliseconds busyWait = std::chrono::seconds(5));
  ~SqliteScoreStore() override;
  SqliteScoreStore(const SqliteScoreStore&) = delete;
  SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

  void Add(const ScoreEntry& entry) override;
  std::vector<ScoreEntry> Best(std::size_t limit) override;
  void IssueEcho(const EchoGrant& grant, std::size_t perAddress) override;
  bool AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) override;
  std::size_t SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) override;

 private:
  void CreateSchema();
  void Close();
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  // Steps the statement to its end and resets it; the number of rows it gave.
  std::size_t Run(sqlite3_stmt* statement, const char* what);
  void Insert(const ScoreEntry& entry);
  // Runs `work` inside BEGIN IMMEDIATE … COMMIT; rolls back when it throws
  // or returns false.
  bool Transaction(const std::function<bool()>& work);
  [[noreturn]] void Fail(const char* what);

  std::mutex lock_;  // one connection shared by the server's workers
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* best_ = nullptr;
  sqlite3_stmt* issue_ = nullptr;
  sqlite3_stmt* trimAddress_ = nullptr;
  sqlite3_stmt* spend_ = nullptr;
  sqlite3_stmt* sweepExpired_ = nullptr;
  sqlite3_stmt* sweepOldest_ = nullptr;
};

// Every result of an existing SQLite results file, in the order they
// arrived, without changing the file. Throws StoreError.
void ReadSqliteResults(const std::string& path, const std::function<void(const ScoreEntry&)>& each);

}  // namespace score_server
