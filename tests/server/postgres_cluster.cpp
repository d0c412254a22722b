/*
 * Runs a private PostgreSQL server for the tests and gives them sessions on it. Shared checks once
 * whether server programs are installed and then builds a single function-static cluster. The
 * constructor writes a random password and runs initdb through setpriv. It then tries TryStart up
 * to five times, each on a newly chosen port, until a ping succeeds. The destructor sends SIGINT
 * and removes the folder, and SqlSession reports libpq failures as test failures rather than
 * throwing.
 */
#include "postgres_cluster.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <thread>

namespace {
namespace fs = std::filesystem;
// 65534 is the usual uid and gid of the nobody account.
constexpr uid_t kNobody = 65534;
constexpr const char* kUser = "kelvaro_test";

// The newest installed server's programs, or empty.
fs::path ServerPrograms() {
  fs::path best;
  int bestVersion = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", error)) {
    // atoi reads a version folder name such as "16" as 16. A name without leading digits gives 0,
    // which never beats bestVersion.
    int version = std::atoi(entry.path().filename().c_str());
    if (version > bestVersion && fs::exists(entry.path() / "bin" / "initdb") &&
        fs::exists(entry.path() / "bin" / "postgres")) {
      bestVersion = version;
      best = entry.path() / "bin";
    }
  }
  return best;
}

uint16_t FreePort() {
  // Binding port 0 makes the kernel choose a free loopback port, which getsockname reads back
  // before the socket is closed. The port can still be taken before the server binds it, hence the
  // retries in the constructor.
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  uint16_t port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// setpriv in front of a server program: as nobody when we are root (the
// server refuses to run as root), and ended by the kernel with the test.
std::vector<std::string> AsServerUser(const fs::path& program, std::vector<std::string> args) {
  std::vector<std::string> words;
  // Only as root: the server would refuse to start, so it runs as nobody with no extra groups.
  if (::geteuid() == 0)
    words = {"--reuid=" + std::to_string(kNobody), "--regid=" + std::to_string(kNobody), "--clear-groups"};
  // The kernel sends SIGINT to the server program when the test process dies.
  words.push_back("--pdeathsig=INT");
  words.push_back("--");
  words.push_back(program.string());
  words.insert(words.end(), args.begin(), args.end());
  return words;
}
}  // namespace

PostgresCluster* PostgresCluster::Shared(std::string& skip) {
  // Computed once per program; while nothing is installed, every call sets skip and returns
  // nullptr.
  static const bool installed = !ServerPrograms().empty();
  if (!installed) {
    skip = "PostgreSQL's server programs are not installed (no /usr/lib/postgresql/*/bin/initdb); "
           "scripts/install-deps installs them";
    return nullptr;
  }
  // Built by the first caller and destroyed at program exit. If the constructor throws, the
  // exception reaches that caller and the next call tries to build it again.
  static PostgresCluster cluster;
  return &cluster;
}

PostgresCluster::PostgresCluster() {
  fs::path bin = ServerPrograms();
  std::random_device random;
  // Four random_device draws written as decimal digits make up the password.
  for (int i = 0; i < 4; ++i) password_ += std::to_string(random());
  folder_ = fs::temp_directory_path() / ("kelvaro-pg-" + std::to_string(random()));
  fs::create_directories(folder_);
  std::ofstream(folder_ / "password") << password_ << '\n';
  if (::geteuid() == 0) {
    // As root, the folder and password file are handed to nobody so the server user can read the
    // password and write its data.
    if (::chown(folder_.c_str(), kNobody, kNobody) != 0 ||
        ::chown((folder_ / "password").c_str(), kNobody, kNobody) != 0)
      throw std::runtime_error("cannot hand the cluster's folder to nobody");
  }
  TChildProcess initdb;
  // initdb makes kUser the superuser with the password from the file and scram-sha-256
  // authentication. If it cannot be started or its wait does not succeed, the constructor throws
  // with initdb's log.
  if (!initdb.Start("/usr/bin/setpriv",
                    AsServerUser(bin / "initdb", {"-D", (folder_ / "data").string(), "-U", kUser,
                                                  "--pwfile=" + (folder_ / "password").string(),
                                                  "--auth=scram-sha-256", "-E", "UTF8",
                                                  "--locale=C", "--no-sync"}),
                    folder_, {}, folder_ / "initdb.log") ||
      initdb.WaitForExit(300) != 0)
    throw std::runtime_error("initdb failed: " + ReadAll(folder_ / "initdb.log"));
  for (int attempt = 0; attempt < 5; ++attempt)
    if (TryStart(bin)) return;
  throw std::runtime_error("the test PostgreSQL did not start: " + ReadAll(folder_ / "postgres.log"));
}

bool PostgresCluster::TryStart(const fs::path& bin) {
  port_ = FreePort();
  // No fsync: these databases live for one test run.
  if (!server_.Start("/usr/bin/setpriv",
                     AsServerUser(bin / "postgres",
                                  {"-D", (folder_ / "data").string(), "-p", std::to_string(port_), "-c",
                                   "listen_addresses=127.0.0.1", "-c",
                                   "unix_socket_directories=" + folder_.string(), "-c", "fsync=off",
                                   "-c", "max_connections=200"}),
                     folder_, {}, folder_ / "postgres.log"))
    return false;
  // The ping targets the maintenance database "postgres", which initdb always creates.
  const std::string uri = Uri("postgres");
  // 1200 tries of 0.05 s each give the server about 60 s to accept connections.
  for (int i = 0; i < 1200; ++i) {  // up to a minute on a loaded machine
    if (PQping(uri.c_str()) == PQPING_OK) return true;
    if (server_.WaitForExit(0.05)) return false;  // the port was taken after all
  }
  // A server that never answered the ping is stopped before the next attempt picks a new port.
  server_.Stop();
  return false;
}

PostgresCluster::~PostgresCluster() {
  if (server_.Pid() > 0) {
    ::kill(server_.Pid(), SIGINT);  // fast shutdown: clients are cut off
    // If the server has not exited within the wait, Stop ends it. The folder, with data, logs and
    // password file, is then removed and any error ignored.
    if (!server_.WaitForExit(60)) server_.Stop();
  }
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

std::string PostgresCluster::Uri(const std::string& database) const {
  return "postgresql://" + std::string(kUser) + ":" + password_ + "@127.0.0.1:" + std::to_string(port_) +
         "/" + database;
}

std::string PostgresCluster::CreateDatabase() {
  // Names count up per cluster (scores_1, scores_2, and so on), so each caller gets an untouched
  // database.
  std::string name = "scores_" + std::to_string(++databases_);
  // A temporary session on the maintenance database runs the CREATE and closes at the end of the
  // statement.
  SqlSession(Uri("postgres")).Run("CREATE DATABASE " + name);
  return Uri(name);
}

// A failed connection is recorded as a test failure; the session is still built and later calls
// report their own errors.
SqlSession::SqlSession(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
  if (PQstatus(connection_) != CONNECTION_OK)
    ADD_FAILURE() << "cannot connect to the test database: " << PQerrorMessage(connection_);
  // An empty notice processor keeps server notices out of the test output.
  PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
}

SqlSession::~SqlSession() { PQfinish(connection_); }

std::vector<std::string> SqlSession::Run(const std::string& sql) {
  PGresult* result = PQexec(connection_, sql.c_str());
  std::vector<std::string> rows;
  ExecStatusType status = PQresultStatus(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    ADD_FAILURE() << sql << ": " << PQresultErrorMessage(result);
  else
    for (int i = 0; i < PQntuples(result); ++i)
      rows.emplace_back(PQnfields(result) > 0 ? PQgetvalue(result, i, 0) : "");
  // The result is freed on both paths, including after a failure.
  PQclear(result);
  return rows;
}
