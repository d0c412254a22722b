#include "postgres_connection_pool.h"

#include <libpq-fe.h>

#include <algorithm>
#include <utility>

#include "score_store.h"

namespace score_server {

PostgresConnectionPool::PostgresConnectionPool(std::string uri, std::size_t size, Setup setup,
                                               std::chrono::milliseconds waitLimit)
    : uri_(std::move(uri)),
      size_(std::max<std::size_t>(size, 1)),
      setup_(std::move(setup)),
      waitLimit_(waitLimit) {}

PostgresConnectionPool::~PostgresConnectionPool() {
  for (Connection c : idle_) PQfinish(c);
}

PostgresConnectionPool::Lease::~Lease() {
  if (connection_) pool_->Release(connection_);
}

PostgresConnectionPool::Lease PostgresConnectionPool::Acquire() {
  std::unique_lock guard(lock_);
  if (!freed_.wait_for(guard, waitLimit_, [this] { return !idle_.empty() || open_ < size_; }))
    throw StoreError("no database connection came free in time");
  if (!idle_.empty()) {
    Connection c = idle_.back();
    idle_.pop_back();
    return Lease(*this, c);
  }
  ++open_;
  guard.unlock();
  try {
    return Lease(*this, Connect());
  } catch (...) {
    guard.lock();
    --open_;
    freed_.notify_one();
    throw;
  }
}

PostgresConnectionPool::Connection PostgresConnectionPool::Connect() {
  // Defaults first: whatever the URI itself says wins. A statement waits
  // for a lock as long as SQLite would, so a stuck database costs a request,
  // never a worker for good.
  const char* keys[] = {"connect_timeout", "application_name", "client_encoding", "options",
                        "dbname", nullptr};
  const char* values[] = {"5", "kelvaro-score-server", "UTF8", "-c statement_timeout=5s",
                          uri_.c_str(), nullptr};
  Connection c = PQconnectdbParams(keys, values, 1);
  if (!c) throw StoreError("cannot connect to the database: out of memory");
  if (PQstatus(c) != CONNECTION_OK) {
    std::string message = PQerrorMessage(c);
    PQfinish(c);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw StoreError("cannot connect to the database: " + message);
  }
  // The schema's "already exists" notices are no news to the operator.
  PQsetNoticeProcessor(c, [](void*, const char*) {}, nullptr);
  try {
    setup_(c);
  } catch (...) {
    PQfinish(c);
    throw;
  }
  return c;
}

void PostgresConnectionPool::Release(Connection connection) {
  std::vector<Connection> dropped;
  {
    std::lock_guard guard(lock_);
    bool lost = PQstatus(connection) != CONNECTION_OK;
    if (!lost && PQtransactionStatus(connection) == PQTRANS_IDLE) {
      idle_.push_back(connection);
    } else {
      // A lost connection most likely took the idle ones with it (the
      // database restarted): they are made again too.
      if (lost) dropped.swap(idle_);
      dropped.push_back(connection);
      open_ -= dropped.size();
    }
  }
  freed_.notify_all();
  for (Connection c : dropped) PQfinish(c);
}

}  // namespace score_server
