/*
 * Implements ScoreStore over one SQLite connection opened without SQLite's own mutex, so every
 * public method holds lock_ for the whole call. The constructor sets WAL, builds or checks the
 * schema, then prepares every statement once; each call rebinds one through Bound and steps it
 * with Run, and multi-step operations go through Transaction so a throw rolls all of them back.
 * ReadSqliteResults stands apart: it opens another file read-only for an import.
 */
#include "sqlite_score_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace score_server {
namespace {
void Bind(sqlite3_stmt* s, int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, since the view may not outlive the step.
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void Bind(sqlite3_stmt* s, int index, int64_t number) { sqlite3_bind_int64(s, index, number); }

template <class... Values>
sqlite3_stmt* Bound(sqlite3_stmt* s, const Values&... values) {
  // Resetting first lets a prepared statement be reused; parameters are numbered from 1 in
  // argument order, matching ?1, ?2 in the SQL.
  sqlite3_reset(s);
  int index = 0;
  (Bind(s, ++index, values), ...);
  return s;
}

int64_t Clamped(std::size_t n) {
  // Caps sizes at the 32-bit maximum before they are bound as limits or offsets.
  return static_cast<int64_t>(std::min<std::size_t>(n, std::numeric_limits<int32_t>::max()));
}

std::string Text(sqlite3_stmt* s, int column) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  // The byte count keeps text with embedded NULs whole; a NULL column gives an empty string.
  return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

ScoreEntry EntryOf(sqlite3_stmt* s) {
  return {Text(s, 0), Text(s, 1), sqlite3_column_int(s, 2), sqlite3_column_int64(s, 3)};
}

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS scores ("
    " id INTEGER PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL,"
    " score INTEGER NOT NULL, time INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id)",
    "CREATE TABLE IF NOT EXISTS echoes ("
    " id INTEGER PRIMARY KEY, value TEXT NOT NULL UNIQUE, address TEXT NOT NULL,"
    " expires INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS echoes_by_address ON echoes (address, id)",
    "CREATE INDEX IF NOT EXISTS echoes_by_expiry ON echoes (expires)",
};
}  // namespace

SqliteScoreStore::SqliteScoreStore(const std::string& path, std::chrono::milliseconds busyWait) {
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open " + path + ": " + message);
  }
  try {
    sqlite3_busy_timeout(db_, static_cast<int>(busyWait.count()));
    // WAL with NORMAL sync: each result is one small transaction without an
    // fsync of its own; a power cut can lose the last moments, never the file.
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    CreateSchema();
    insert_ = Prepare("INSERT INTO scores (name, country, score, time) VALUES (?1, ?2, ?3, ?4)");
    best_ = Prepare("SELECT name, country, score, time FROM scores ORDER BY score DESC, id LIMIT ?1");
    issue_ = Prepare("INSERT INTO echoes (value, address, expires) VALUES (?1, ?2, ?3)");
    // Keeps the address's newest values by id and deletes the rest; LIMIT -1 means no limit.
    trimAddress_ = Prepare(
        "DELETE FROM echoes WHERE id IN (SELECT id FROM echoes WHERE address = ?1"
        " ORDER BY id DESC LIMIT -1 OFFSET ?2)");
    // Spends only a live value: one returned row means it was deleted, zero means unknown, spent
    // or expired.
    spend_ = Prepare("DELETE FROM echoes WHERE value = ?1 AND expires > ?2 RETURNING id");
    sweepExpired_ = Prepare(
        "DELETE FROM echoes WHERE id IN (SELECT id FROM echoes WHERE expires <= ?1"
        " ORDER BY expires LIMIT ?2)");
    // Bound as keep then limit: skips the newest keep values by id and deletes up to limit of the
    // older ones.
    sweepOldest_ = Prepare(
        "DELETE FROM echoes WHERE id IN (SELECT id FROM echoes ORDER BY id DESC LIMIT ?2 OFFSET ?1)");
  } catch (...) {
    // The destructor does not run when the constructor throws, so Close releases whatever was
    // prepared so far.
    Close();
    throw;
  }
}

SqliteScoreStore::~SqliteScoreStore() { Close(); }

void SqliteScoreStore::Close() {
  for (sqlite3_stmt* s : {insert_, best_, issue_, trimAddress_, spend_, sweepExpired_, sweepOldest_})
    sqlite3_finalize(s);
  insert_ = best_ = issue_ = trimAddress_ = spend_ = sweepExpired_ = sweepOldest_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

void SqliteScoreStore::CreateSchema() {
  Transaction([this] {
    Execute("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    sqlite3_stmt* read = Prepare("SELECT max(version) FROM schema_version");
    int rc = sqlite3_step(read);
    // max over an empty schema_version table yields one NULL row, meaning a file without a
    // recorded version.
    bool known = rc == SQLITE_ROW && sqlite3_column_type(read, 0) != SQLITE_NULL;
    int64_t version = known ? sqlite3_column_int64(read, 0) : 0;
    // Finalized before any throw, so the statement never outlives the check.
    sqlite3_finalize(read);
    if (rc != SQLITE_ROW) Fail("cannot read the schema version");
    if (version > kSchemaVersion)
      throw StoreError("the database has schema version " + std::to_string(version) +
                       ", made by a later server; this one knows up to " +
                       std::to_string(kSchemaVersion));
    // A file from before the schema carried a number holds the same scores table.
    for (const char* sql : kSchema) Execute(sql);
    // Only a file without a number gets one; a known version at or below kSchemaVersion is left as
    // it is.
    if (!known)
      Execute(("INSERT INTO schema_version (version) VALUES (" + std::to_string(kSchemaVersion) + ")")
                  .c_str());
    return true;
  });
}

void SqliteScoreStore::Add(const ScoreEntry& entry) {
  std::lock_guard guard(lock_);
  // Insert takes no lock of its own because AddRedeemed calls it while already holding lock_,
  // which is not recursive.
  Insert(entry);
}

void SqliteScoreStore::Insert(const ScoreEntry& entry) {
  Run(Bound(insert_, entry.Name, entry.Country, int64_t{entry.Score}, entry.Time),
      "cannot store a result");
}

std::vector<ScoreEntry> SqliteScoreStore::Best(std::size_t limit) {
  std::lock_guard guard(lock_);
  std::vector<ScoreEntry> rows;
  Bound(best_, Clamped(limit));
  int rc;
  while ((rc = sqlite3_step(best_)) == SQLITE_ROW) rows.push_back(EntryOf(best_));
  sqlite3_reset(best_);
  if (rc != SQLITE_DONE) Fail("cannot read the results");
  return rows;
}

void SqliteScoreStore::IssueEcho(const EchoGrant& grant, std::size_t perAddress) {
  std::lock_guard guard(lock_);
  Transaction([&] {
    Run(Bound(issue_, grant.Value, grant.Address, grant.ExpiresMs), "cannot keep an echo value");
    // At least 1 is kept, so the value just inserted survives; with perAddress 64 and 65 values,
    // only the oldest goes.
    Run(Bound(trimAddress_, grant.Address, Clamped(std::max<std::size_t>(perAddress, 1))),
        "cannot drop old echo values");
    return true;
  });
}

bool SqliteScoreStore::AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) {
  std::lock_guard guard(lock_);
  return Transaction([&] {
    if (Run(Bound(spend_, echo, nowMs), "cannot spend an echo value") == 0) return false;
    Insert(entry);
    return true;
  });
}

std::size_t SqliteScoreStore::SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) {
  std::lock_guard guard(lock_);
  std::size_t dropped = 0;
  Transaction([&] {
    Run(Bound(sweepExpired_, nowMs, Clamped(batch)), "cannot drop expired echo values");
    dropped = static_cast<std::size_t>(sqlite3_changes(db_));
    // Expired values go first and the rest of the batch goes to the oldest beyond keep; e.g. batch
    // 100 with 30 expired leaves at most 70 for the second delete.
    if (dropped < batch) {
      Run(Bound(sweepOldest_, Clamped(keep), Clamped(batch - dropped)), "cannot drop old echo values");
      dropped += static_cast<std::size_t>(sqlite3_changes(db_));
    }
    return true;
  });
  return dropped;
}

bool SqliteScoreStore::Transaction(const std::function<bool()>& work) {
  // IMMEDIATE takes the write lock at once, waiting up to busyWait, so no later step inside work
  // has to wait for it.
  Execute("BEGIN IMMEDIATE");
  bool done = false;
  try {
    done = work();
    if (done) Execute("COMMIT");
  } catch (...) {
    // sqlite3_exec ignores a rollback error, so the original exception is the one that propagates.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (!done) Execute("ROLLBACK");
  return done;
}

std::size_t SqliteScoreStore::Run(sqlite3_stmt* statement, const char* what) {
  // Counts the rows a statement yields, such as those of RETURNING, and resets before checking so
  // the statement stays reusable after a failure.
  std::size_t rows = 0;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) ++rows;
  sqlite3_reset(statement);
  if (rc != SQLITE_DONE) Fail(what);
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

void ReadSqliteResults(const std::string& path, const std::function<void(const ScoreEntry&)>& each) {
  sqlite3* db = nullptr;
  auto fail = [&](const std::string& what) {
    std::string message = what + " " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    throw StoreError(message);
  };
  // Opened read-only, so an import cannot change the source file.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    fail("cannot open");
  sqlite3_stmt* all = nullptr;
  // ORDER BY id gives arrival order, the same order Best uses to break ties.
  if (sqlite3_prepare_v2(db, "SELECT name, country, score, time FROM scores ORDER BY id", -1, &all,
                         nullptr) != SQLITE_OK)
    fail("no results table in");
  int rc;
  // An exception from the callback still releases the statement and the connection before it
  // propagates.
  try {
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) each(EntryOf(all));
  } catch (...) {
    sqlite3_finalize(all);
    sqlite3_close(db);
    throw;
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) fail("cannot read the results of");
  sqlite3_close(db);
}

}  // namespace score_server
