#include "sqlite_score_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace score_server {

SqliteScoreStore::SqliteScoreStore(const std::string& path) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open " + path + ": " + message);
  }
  try {
    sqlite3_busy_timeout(db_, 5000);
    // WAL with NORMAL sync: each result is one small transaction without an
    // fsync of its own; a power cut can lose the last moments, never the file.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    Execute(
        "CREATE TABLE IF NOT EXISTS scores ("
        " id INTEGER PRIMARY KEY,"
        " name TEXT NOT NULL,"
        " country TEXT NOT NULL,"
        " score INTEGER NOT NULL,"
        " time INTEGER NOT NULL)");
    Execute("CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id)");
    insert_ = Prepare("INSERT INTO scores (name, country, score, time) VALUES (?1, ?2, ?3, ?4)");
    best_ = Prepare("SELECT name, country, score, time FROM scores ORDER BY score DESC, id LIMIT ?1");
  } catch (...) {
    sqlite3_finalize(insert_);
    sqlite3_finalize(best_);
    sqlite3_close(db_);
    throw;
  }
}

SqliteScoreStore::~SqliteScoreStore() {
  sqlite3_finalize(insert_);
  sqlite3_finalize(best_);
  sqlite3_close(db_);
}

void SqliteScoreStore::Add(const ScoreEntry& entry) {
  std::lock_guard guard(lock_);
  sqlite3_reset(insert_);
  sqlite3_bind_text(insert_, 1, entry.Name.data(), static_cast<int>(entry.Name.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_text(insert_, 2, entry.Country.data(), static_cast<int>(entry.Country.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_int(insert_, 3, entry.Score);
  sqlite3_bind_int64(insert_, 4, entry.Time);
  int rc = sqlite3_step(insert_);
  sqlite3_reset(insert_);
  if (rc != SQLITE_DONE) Fail("cannot store a result");
}

std::vector<ScoreEntry> SqliteScoreStore::Best(std::size_t limit) {
  std::lock_guard guard(lock_);
  std::vector<ScoreEntry> rows;
  sqlite3_reset(best_);
  auto bounded = static_cast<sqlite3_int64>(
      std::min<std::size_t>(limit, std::numeric_limits<int32_t>::max()));
  sqlite3_bind_int64(best_, 1, bounded);
  auto text = [this](int column) {
    auto* p = reinterpret_cast<const char*>(sqlite3_column_text(best_, column));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(best_, column)))
             : std::string();
  };
  int rc;
  while ((rc = sqlite3_step(best_)) == SQLITE_ROW) {
    rows.push_back({text(0), text(1), sqlite3_column_int(best_, 2), sqlite3_column_int64(best_, 3)});
  }
  sqlite3_reset(best_);
  if (rc != SQLITE_DONE) Fail("cannot read the results");
  return rows;
}

void SqliteScoreStore::Execute(const char* sql) {
  sqlite3_stmt* statement = Prepare(sql);
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  sqlite3_finalize(statement);
  if (rc != SQLITE_DONE) Fail(sql);
}

sqlite3_stmt* SqliteScoreStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(sql);
  return statement;
}

void SqliteScoreStore::Fail(const char* what) {
  throw StoreError(std::string(what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace score_server
