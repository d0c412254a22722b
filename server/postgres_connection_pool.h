#pragma once
// A small pool of PostgreSQL connections: each request borrows one for its
// statements. Connections are made when first needed; one found lost is
// dropped together with the idle others (a restarted database ends them
// all), and the next request connects afresh.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct pg_conn;

namespace score_server {

class PostgresConnectionPool {
 public:
  using Connection = pg_conn*;
  // Run on each new connection (prepared statements, settings); throws StoreError.
  using Setup = std::function<void(Connection)>;

  // `uri`: any libpq connection string or URI. Nothing connects yet.
  PostgresConnectionPool(std::string uri, std::size_t size, Setup setup,
                         std::chrono::milliseconds waitLimit = std::chrono::seconds(5));
  ~PostgresConnectionPool();
  PostgresConnectionPool(const PostgresConnectionPool&) = delete;
  PostgresConnectionPool& operator=(const PostgresConnectionPool&) = delete;

  // A connection for one request; back to the pool when it goes.
  class Lease {
   public:
    Lease(PostgresConnectionPool& pool, Connection connection) : pool_(&pool), connection_(connection) {}
    Lease(Lease&& other) noexcept : pool_(other.pool_), connection_(other.connection_) {
      other.connection_ = nullptr;
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Lease& operator=(Lease&&) = delete;
    ~Lease();
    Connection Get() const { return connection_; }

   private:
    PostgresConnectionPool* pool_;
    Connection connection_;
  };

  // Waits for a free connection; throws StoreError when none comes within the
  // wait limit or the database cannot be reached.
  Lease Acquire();

 private:
  Connection Connect();
  void Release(Connection connection);

  const std::string uri_;
  const std::size_t size_;
  const Setup setup_;
  const std::chrono::milliseconds waitLimit_;
  std::mutex lock_;
  std::condition_variable freed_;
  std::vector<Connection> idle_;
  std::size_t open_ = 0;  // idle and lent
};

}  // namespace score_server
