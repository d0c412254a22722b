/*
 * Keeps results and echo values in PostgreSQL through a connection pool. Each new connection first
 * runs EnsureSchema, which creates or checks the tables under an advisory lock, and then prepares
 * every statement in kStatements. After that, each store method borrows a lease and runs one
 * prepared statement through Run, and Checked turns any failed result into StoreError. An import
 * runs in one transaction guarded by the imports table.
 */
#include "postgres_score_store.h"

#include <libpq-fe.h>

#include <chrono>
#include <initializer_list>
#include <memory>

namespace score_server {
namespace {
using Connection = PostgresConnectionPool::Connection;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

struct Statement {
  const char* Name;
  const char* Sql;
};

constexpr Statement kAdd{"add",
                         "INSERT INTO scores (name, country, score, time) VALUES ($1, $2, $3, $4)"};
// Highest score comes first, and equal scores keep insertion order by id, the same order as the
// scores_by_rank index.
constexpr Statement kBest{
    "best", "SELECT name, country, score, time FROM scores ORDER BY score DESC, id LIMIT $1"};
// The new value, and the address's oldest beyond its share (the insert is
// not yet visible to the delete, hence the share less one).
constexpr Statement kIssue{
    "issue",
    "WITH fresh AS (INSERT INTO echoes (value, address, expires) VALUES ($1, $2, $3))"
    " DELETE FROM echoes WHERE id IN (SELECT id FROM echoes WHERE address = $2"
    " ORDER BY id DESC OFFSET $4)"};
// One statement, so one transaction: the value is spent only if the result
// is stored, and two servers racing for one value store it once.
constexpr Statement kSpendAndAdd{
    "spend_and_add",
    "WITH spent AS (DELETE FROM echoes WHERE value = $1 AND expires > $2 RETURNING id)"
    " INSERT INTO scores (name, country, score, time)"
    " SELECT $3::text, $4::text, $5::integer, $6::bigint FROM spent RETURNING id"};
// Deletes at most $2 values whose expiry is at or before $1, earliest expiry first.
constexpr Statement kSweepExpired{
    "sweep_expired",
    "DELETE FROM echoes WHERE id IN (SELECT id FROM echoes WHERE expires <= $1"
    " ORDER BY expires LIMIT $2)"};
// Keeps the $1 newest values by id and deletes at most $2 of the rest, the newest of those first.
constexpr Statement kSweepOldest{
    "sweep_oldest",
    "DELETE FROM echoes WHERE id IN (SELECT id FROM echoes ORDER BY id DESC OFFSET $1 LIMIT $2)"};
// Prepare prepares each of these on every new connection, and only statements in this list can be
// run by name.
constexpr Statement kStatements[] = {kAdd, kBest, kIssue, kSpendAndAdd, kSweepExpired, kSweepOldest};

// Echo values are UNLOGGED: a version check writes no log to flush, and a
// database crash loses only values in flight, never lets one count twice.
constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS scores ("
    " id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, name TEXT NOT NULL,"
    " country TEXT NOT NULL, score INTEGER NOT NULL, time BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (score DESC, id)",
    "CREATE UNLOGGED TABLE IF NOT EXISTS echoes ("
    " id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, value TEXT NOT NULL UNIQUE,"
    " address TEXT NOT NULL, expires BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS echoes_by_address ON echoes (address, id)",
    "CREATE INDEX IF NOT EXISTS echoes_by_expiry ON echoes (expires)",
    "CREATE TABLE IF NOT EXISTS imports ("
    " source TEXT NOT NULL, results BIGINT NOT NULL, time BIGINT NOT NULL)",
};

std::string Trimmed(std::string message) {
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message;
}

Result Checked(Connection c, PGresult* raw, const char* what) {
  Result result(raw, &PQclear);
  // A null result counts as a failure, and its message then comes from the connection.
  ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw StoreError(std::string(what) + ": " +
                     Trimmed(result ? PQresultErrorMessage(result.get()) : PQerrorMessage(c)));
  return result;
}

Result Execute(Connection c, const std::string& sql, const char* what) {
  return Checked(c, PQexec(c, sql.c_str()), what);
}

Result Run(Connection c, const Statement& statement, std::initializer_list<std::string> values,
           const char* what) {
  std::vector<const char*> pointers;
  // The strings in the initializer list live until the full call ends, so these pointers stay
  // valid through PQexecPrepared; every parameter is sent as text.
  for (const std::string& v : values) pointers.push_back(v.c_str());
  return Checked(c,
                 PQexecPrepared(c, statement.Name, static_cast<int>(pointers.size()),
                                pointers.data(), nullptr, nullptr, 0),
                 what);
}

std::size_t Affected(const Result& result) {
  // PQcmdTuples gives an empty string when there is no row count, so the leading "0" makes that
  // parse as 0, while "12" becomes "012" and still reads 12.
  return static_cast<std::size_t>(std::stoull("0" + std::string(PQcmdTuples(result.get()))));
}

std::string Number(int64_t n) { return std::to_string(n); }
std::string Number(std::size_t n) { return std::to_string(n); }

void Prepare(Connection c) {
  for (const Statement& s : kStatements)
    Checked(c, PQprepare(c, s.Name, s.Sql, 0, nullptr), "cannot prepare a statement");
}

// Runs `work` between BEGIN and COMMIT; a failure rolls back (a lost
// connection rolls back by itself).
template <class Work>
void InTransaction(Connection c, Work&& work) {
  Execute(c, "BEGIN", "cannot begin a transaction");
  try {
    work();
    Execute(c, "COMMIT", "cannot commit");
  } catch (...) {
    // A failing ROLLBACK is ignored, so the first error is the one rethrown.
    PQclear(PQexec(c, "ROLLBACK"));
    throw;
  }
}
// Creates the schema when missing and refuses one from a later server. Each
// new connection makes sure; once the version is there it only reads it.
void EnsureSchema(Connection c) {
  InTransaction(c, [&] {
    // Two servers starting at once create the schema one after the other.
    Execute(c, "SELECT pg_advisory_xact_lock(4242001)", "cannot lock the schema");
    Execute(c, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)",
            "cannot create the schema");
    Result version = Execute(c, "SELECT max(version) FROM schema_version", "cannot read the schema version");
    bool known = !PQgetisnull(version.get(), 0, 0);
    // max over an empty table gives NULL, which is read as version 0 and marked unknown.
    long number = known ? std::stol(PQgetvalue(version.get(), 0, 0)) : 0;
    if (number > kSchemaVersion)
      throw StoreError("the database has schema version " + std::to_string(number) +
                       ", made by a later server; this one knows up to " +
                       std::to_string(kSchemaVersion));
    // Returning here still commits, which releases the advisory lock.
    if (number == kSchemaVersion) return;
    // Every schema statement uses IF NOT EXISTS, so running them over a partly made schema adds
    // only what is missing.
    for (const char* sql : kSchema) Execute(c, sql, "cannot create the schema");
    if (!known)
      Execute(c, "INSERT INTO schema_version (version) VALUES (" + std::to_string(kSchemaVersion) + ")",
              "cannot create the schema");
  });
}
}  // namespace

PostgresScoreStore::PostgresScoreStore(const std::string& uri, std::size_t connections)
    : pool_(uri, connections, [](Connection c) {
        EnsureSchema(c);
        Prepare(c);
      }) {
  // The lease is dropped at once, so that first connection goes straight back to the pool as idle.
  pool_.Acquire();  // reaches the database now: a wrong URI ends the start, not a request
}

void PostgresScoreStore::Add(const ScoreEntry& entry) {
  auto lease = pool_.Acquire();
  Run(lease.Get(), kAdd, {entry.Name, entry.Country, Number(int64_t{entry.Score}), Number(entry.Time)},
      "cannot store a result");
}

std::vector<ScoreEntry> PostgresScoreStore::Best(std::size_t limit) {
  auto lease = pool_.Acquire();
  // The limit is capped at INT32_MAX, so a limit of SIZE_MAX asks for at most 2147483647 rows.
  Result rows = Run(lease.Get(), kBest, {Number(std::min<std::size_t>(limit, INT32_MAX))},
                    "cannot read the results");
  std::vector<ScoreEntry> best;
  for (int i = 0; i < PQntuples(rows.get()); ++i)
    best.push_back({PQgetvalue(rows.get(), i, 0), PQgetvalue(rows.get(), i, 1),
                    static_cast<int32_t>(std::stol(PQgetvalue(rows.get(), i, 2))),
                    std::stoll(PQgetvalue(rows.get(), i, 3))});
  return best;
}

void PostgresScoreStore::IssueEcho(const EchoGrant& grant, std::size_t perAddress) {
  auto lease = pool_.Acquire();
  // The offset is the share less one, with 0 taken as 1: a share of 3 keeps the 2 newest older
  // values beside the new one, and a share of 0 keeps only the new one.
  Run(lease.Get(), kIssue,
      {grant.Value, grant.Address, Number(grant.ExpiresMs),
       Number(std::max<std::size_t>(perAddress, 1) - 1)},
      "cannot keep an echo value");
}

bool PostgresScoreStore::AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) {
  auto lease = pool_.Acquire();
  Result stored = Run(lease.Get(), kSpendAndAdd,
                      {std::string(echo), Number(nowMs), entry.Name, entry.Country,
                       Number(int64_t{entry.Score}), Number(entry.Time)},
                      "cannot store a result");
  // One returned row means the value was found unexpired, spent, and the result stored; an
  // unknown, expired or already spent value yields no row and false.
  return PQntuples(stored.get()) == 1;
}

std::size_t PostgresScoreStore::SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) {
  auto lease = pool_.Acquire();
  std::size_t dropped =
      Affected(Run(lease.Get(), kSweepExpired, {Number(nowMs), Number(batch)}, "cannot drop expired echo values"));
  // Expired values go first, and only the unused part of the batch trims values beyond keep: batch
  // 100 with 30 expired lets at most 70 more go.
  if (dropped < batch)
    dropped += Affected(Run(lease.Get(), kSweepOldest, {Number(keep), Number(batch - dropped)},
                            "cannot drop old echo values"));
  return dropped;
}

std::size_t PostgresScoreStore::ImportOnce(const std::string& sourceName, const ResultSource& read) {
  auto lease = pool_.Acquire();
  Connection c = lease.Get();
  std::size_t count = 0;
  // Every imported row and the imports record commit together, and a throw from read or any insert
  // rolls the whole import back.
  InTransaction(c, [&] {
    // Held to the end, so two imports started at once cannot both pass.
    Execute(c, "LOCK TABLE imports IN EXCLUSIVE MODE", "cannot lock the imports");
    Result earlier = Execute(c, "SELECT source, results FROM imports LIMIT 1", "cannot read the imports");
    // Any earlier import, from any source, refuses this one.
    if (PQntuples(earlier.get()) > 0)
      throw StoreError(std::string("this database took an import already (") +
                       PQgetvalue(earlier.get(), 0, 1) + " results from " +
                       PQgetvalue(earlier.get(), 0, 0) + "); nothing was added");
    read([&](const ScoreEntry& e) {
      Run(c, kAdd, {e.Name, e.Country, Number(int64_t{e.Score}), Number(e.Time)}, "cannot import a result");
      ++count;
    });
    const char* values[] = {sourceName.c_str(), nullptr, nullptr};
    std::string results = Number(count);
    // The recorded time is in whole seconds since the epoch of system_clock.
    std::string now = Number(static_cast<int64_t>(std::chrono::duration_cast<std::chrono::seconds>(
        std::chrono::system_clock::now().time_since_epoch()).count()));
    values[1] = results.c_str();
    values[2] = now.c_str();
    // This insert is not a prepared statement, so it goes through PQexecParams with all three
    // values as text.
    Checked(c,
            PQexecParams(c, "INSERT INTO imports (source, results, time) VALUES ($1, $2, $3)", 3,
                         nullptr, values, nullptr, nullptr, 0),
            "cannot record the import");
  });
  return count;
}

}  // namespace score_server
