#pragma once
// The default store: one SQLite file, written in WAL mode, read and written
// through prepared statements only.
#include <mutex>
#include <string>

#include "score_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace score_server {

class SqliteScoreStore final : public ScoreStore {
 public:
  // Creates the file and its table when missing. Throws StoreError when the
  // file cannot be opened as a database.
  explicit SqliteScoreStore(const std::string& path);
  ~SqliteScoreStore() override;
  SqliteScoreStore(const SqliteScoreStore&) = delete;
  SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

  void Add(const ScoreEntry& entry) override;
  std::vector<ScoreEntry> Best(std::size_t limit) override;

 private:
  void Execute(const char* sql);
  sqlite3_stmt* Prepare(const char* sql);
  [[noreturn]] void Fail(const char* what);

  std::mutex lock_;  // one connection shared by the server's workers
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* best_ = nullptr;
};

}  // namespace score_server
