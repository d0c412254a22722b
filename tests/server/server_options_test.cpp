/*
 * Checks the parsing of the server's options. ParseBaseUrl turns an http base URL into a host and
 * port. ParseServerOptions lets flags override the address taken from a build-time URL, and it
 * reports unusable arguments in Error instead of throwing. Redacted masks passwords in database
 * URIs before they are logged.
 */
#include <gtest/gtest.h>

#include "server_options.h"

namespace {
using score_server::ParseBaseUrl;
using score_server::ParseServerOptions;
using score_server::Redacted;

TEST(ServerOptions, TheBaseUrlGivesTheListeningAddress) {
  struct Case {
    const char* url;
    const char* host;  // nullptr: refused
    uint16_t port;
  };
  // Only plain http is taken. The host must not be empty, and 0 and 99999 are refused as ports. A
  // missing port means 80, and the brackets around an IPv6 host are dropped.
  for (Case c : {Case{"http://127.0.0.1:8742", "127.0.0.1", 8742},
                 Case{"http://scores.example.org/", "scores.example.org", 80},
                 Case{"http://[::1]:9000/x", "::1", 9000}, Case{"https://h:443", nullptr, 0},
                 Case{"http://:80", nullptr, 0}, Case{"http://h:0", nullptr, 0},
                 Case{"http://h:99999", nullptr, 0}, Case{"h:80", nullptr, 0}}) {
    auto address = ParseBaseUrl(c.url);
    if (!c.host) {
      EXPECT_FALSE(address) << c.url;
      continue;
    }
    ASSERT_TRUE(address) << c.url;
    EXPECT_EQ(address->Host, c.host);
    EXPECT_EQ(address->Port, c.port);
  }
}

TEST(ServerOptions, CommandLineOverridesTheBuildAddress) {
  // --port 0 is accepted here, unlike a zero port in a base URL, so the server can take a free
  // port.
  auto o = ParseServerOptions({"--port", "0", "--db", "/tmp/x.sqlite"}, "http://127.0.0.1:8742");
  EXPECT_EQ(o.Error, "");
  EXPECT_EQ(o.Address.Host, "127.0.0.1");
  EXPECT_EQ(o.Address.Port, 0);
  EXPECT_EQ(o.Database, "/tmp/x.sqlite");

  auto defaults = ParseServerOptions({}, "http://127.0.0.1:8742");
  EXPECT_EQ(defaults.Error, "");
  EXPECT_EQ(defaults.Address.Port, 8742);
}

TEST(ServerOptions, UnusableCommandLinesAreReported) {
  // Each of these must set Error: a flag missing its value, an out-of-range or zero count, an
  // unknown flag, an empty host, a non-numeric rate, and --import without a PostgreSQL --db.
  const std::vector<std::vector<std::string>> bad = {
      {"--port"}, {"--port", "65536"}, {"--port", "-1"}, {"--threads", "0"},
      {"--verbose"}, {"--host", ""}, {"--check-rate", "x"}, {"--values-per-address", "0"},
      {"--connections-per-address", "0"},
      {"--import", "old.sqlite"}, {"--import", "old.sqlite", "--db", "new.sqlite"}};
  for (const auto& args : bad)
    EXPECT_NE(ParseServerOptions(args, "http://127.0.0.1:8742").Error, "") << args[0];
  // An https build URL is an error only when nothing replaces it; giving both --host and --port
  // makes it unused.
  EXPECT_NE(ParseServerOptions({}, "https://scores.example.org").Error, "");
  EXPECT_EQ(ParseServerOptions({"--host", "0.0.0.0", "--port", "80"}, "https://x").Error, "");
}

TEST(ServerOptions, PostgreSqlImportVersionAndLimits) {
  auto o = ParseServerOptions({"--db", "postgresql://kelvaro@db/scores", "--import", "old.sqlite",
                               "--check-rate", "0", "--values-per-address", "8",
                               "--connections-per-address", "512"},
                              "http://127.0.0.1:8742");
  EXPECT_EQ(o.Error, "");
  EXPECT_TRUE(score_server::IsPostgresUri(o.Database));
  EXPECT_EQ(o.Import, "old.sqlite");
  // A check rate of 0 is accepted, while 0 values per address is refused above.
  EXPECT_EQ(o.ChecksPerSecond, 0u);
  EXPECT_EQ(o.ValuesPerAddress, 8u);
  EXPECT_EQ(o.ConnectionsPerAddress, 512u);
  EXPECT_TRUE(ParseServerOptions({"--version"}, "http://127.0.0.1:8742").ShowVersion);
  EXPECT_FALSE(score_server::IsPostgresUri("scores.sqlite"));
  EXPECT_TRUE(score_server::IsPostgresUri("postgres://h/db"));
}

TEST(ServerOptions, PasswordsNeverReachALogLine) {
  struct Case {
    const char* database;
    const char* shown;
  };
  for (Case c : {Case{"scores.sqlite", "scores.sqlite"},
                 Case{"postgresql://kelvaro@db/scores", "postgresql://kelvaro@db/scores"},
                 Case{"postgresql://kelvaro:s3cret@db:5432/scores",
                      "postgresql://kelvaro:***@db:5432/scores"},
                 Case{"postgres://u:p%40ss@[::1]/d?sslmode=require",
                      "postgres://u:***@[::1]/d?sslmode=require"},
                 Case{"postgresql:///scores?user=k&password=s3cret&sslpassword=x",
                      "postgresql:///scores?user=k&password=***&sslpassword=***"},
                 Case{"postgresql://k:a@b@db?password=c", "postgresql://k:***@db?password=***"}}) {
    // A user:password part is masked, and so are password and sslpassword query values. With
    // several '@' the credentials run to the last one, so "k:a@b@db" becomes "k:***@db".
    EXPECT_EQ(Redacted(c.database), c.shown) << c.database;
  }
}
}  // namespace
