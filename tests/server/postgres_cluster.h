#pragma once
// A throwaway PostgreSQL server for the tests: a new cluster (initdb) in a
// temporary folder, on a free loopback port, with a random password; run as
// an unprivileged user when the tests run as root. It stops and its folder
// goes at the end; should the test program die first, the server gets
// SIGINT (fast shutdown) from the kernel.
#include <libpq-fe.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/child_process.h"

class PostgresCluster {
 public:
  // Throws std::runtime_error, with the server's own words, when it cannot start.
  PostgresCluster();
  ~PostgresCluster();
  PostgresCluster(const PostgresCluster&) = delete;
  PostgresCluster& operator=(const PostgresCluster&) = delete;

  // The one cluster of this test program, started by the first test that
  // asks; nullptr with `skip` set when PostgreSQL's server programs are not
  // installed here.
  static PostgresCluster* Shared(std::string& skip);

  // A new empty database; its URI, password included.
  std::string CreateDatabase();
  std::string Uri(const std::string& database) const;
  const std::string& Password() const { return password_; }
  uint16_t Port() const { return port_; }

 private:
  bool TryStart(const std::filesystem::path& bin);

  std::filesystem::path folder_;
  std::string password_;
  uint16_t port_ = 0;
  int databases_ = 0;
  TChildProcess server_;
};

// One connection as the cluster's superuser, for what a test does behind
// the store's back.
class SqlSession {
 public:
  explicit SqlSession(const std::string& uri);
  ~SqlSession();
  SqlSession(const SqlSession&) = delete;
  SqlSession& operator=(const SqlSession&) = delete;
  // The first column of each row; fails the test on an error.
  std::vector<std::string> Run(const std::string& sql);

 private:
  PGconn* connection_ = nullptr;
};
