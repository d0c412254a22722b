#pragma once
// The shared store: results and echo values in one PostgreSQL database, so
// any number of server processes behave as one. Each request borrows a
// connection from a small pool; every statement is prepared, with its
// values passed apart from its text.
#include <cstddef>
#include <functional>
#include <string>

#include "postgres_connection_pool.h"
#include "score_store.h"

namespace score_server {

class PostgresScoreStore final : public ScoreStore {
 public:
  // Connects and creates the schema on first start. Throws StoreError when
  // the database cannot be reached or was made by a later server.
  PostgresScoreStore(const std::string& uri, std::size_t connections);

  void Add(const ScoreEntry& entry) override;
  std::vector<ScoreEntry> Best(std::size_t limit) override;
  void IssueEcho(const EchoGrant& grant, std::size_t perAddress) override;
  bool AddRedeemed(std::string_view echo, int64_t nowMs, const ScoreEntry& entry) override;
  std::size_t SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) override;

  // Hands every result to the callback given to it.
  using ResultSource = std::function<void(const std::function<void(const ScoreEntry&)>&)>;
  // Adds every result of `read`, in its order, in one transaction that also
  // records the import: a database that took one already refuses another
  // (StoreError, nothing added). Returns how many came.
  std::size_t ImportOnce(const std::string& sourceName, const ResultSource& read);

 private:
  PostgresConnectionPool pool_;
};

}  // namespace score_server
