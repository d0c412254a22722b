/*
 * Opens the store a database string names: strings IsPostgresUri accepts get a pooled PostgreSQL
 * store, and any other string opens an SQLite store.
 */
#include "open_score_store.h"

#include "postgres_score_store.h"
#include "server_options.h"
#include "sqlite_score_store.h"

namespace score_server {

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database, std::size_t connections) {
  if (IsPostgresUri(database)) return std::make_unique<PostgresScoreStore>(database, connections);
  return std::make_unique<SqliteScoreStore>(database);
}

}  // namespace score_server
