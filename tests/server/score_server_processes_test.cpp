// Real kelvaro-score-server programs, spoken to as the game speaks: two of
// them on one PostgreSQL behave as one server; a restart, SIGTERM and an
// import keep every result.
#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "build_settings.h"
#include "game_client.h"
#include "gui_session/score_server_process.h"
#include "postgres_cluster.h"
#include "sqlite_score_store.h"
#include "support/temp_folder.h"

namespace {
namespace fs = std::filesystem;
const std::string kVasya = "\xC2\xC0\xD1\xDF";  // ВАСЯ in Windows-1251
// The row the records page shows for that name in UTF-8; counting it tells how many times the
// result was stored.
const std::string kVasyaRow = "<td>ВАСЯ</td>";

// Binary mode, so the server's output is compared byte for byte with no newline translation.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A run of the server program that ends by itself: its exit status and output.
std::pair<int, std::string> RunOnce(const fs::path& folder, const std::vector<std::string>& args) {
  TChildProcess program;
  const fs::path output = folder / "once.out";
  // A start failure reports -1 with no output, and so does an empty answer from WaitForExit.
  if (!program.Start(KELVARO_SCORE_SERVER_BINARY, args, folder, {}, output)) return {-1, ""};
  return {program.WaitForExit(120).value_or(-1), ReadAll(output)};
}

template <class Condition>
bool WaitFor(Condition condition) {
  // 1200 polls 50 ms apart bound the wait at about 60 seconds, plus the time the conditions
  // themselves take.
  for (int i = 0; i < 1200; ++i) {  // a minute on a loaded machine
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class TwoServers : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string skip;
    // When no PostgreSQL cluster is available, the reason is written into skip and the test is
    // skipped, not failed.
    cluster_ = PostgresCluster::Shared(skip);
    if (!cluster_) GTEST_SKIP() << skip;
    // A minute for a statement held by a test's lock, instead of five seconds.
    uri_ = cluster_->CreateDatabase() + "?options=-c%20statement_timeout%3D60s";
    // Each server gets its own working folder, but both use one database URI, so they share echo
    // values and results.
    fs::create_directories(folder_.Path() / "a");
    fs::create_directories(folder_.Path() / "b");
    first_ = std::make_unique<TScoreServerProcess>(uri_, folder_.Path() / "a");
    second_ = std::make_unique<TScoreServerProcess>(uri_, folder_.Path() / "b");
    ASSERT_TRUE(first_->Start()) << first_->Output();
    ASSERT_TRUE(second_->Start()) << second_->Output();
  }
  void TearDown() override {
    // After each test, neither server's output may contain the cluster password. A test skipped in
    // SetUp never created the servers, so null entries are passed over.
    for (auto* server : {first_.get(), second_.get()}) {
      if (!server) continue;
      EXPECT_EQ(server->Output().find(cluster_->Password()), std::string::npos) << server->Output();
    }
  }

  PostgresCluster* cluster_ = nullptr;
  std::string uri_;
  TTempFolder folder_{false};
  std::unique_ptr<TScoreServerProcess> first_, second_;
};

TEST_F(TwoServers, ACheckOnOneAndASubmissionOnTheOtherStoreTheResultOnce) {
  GameClient a(first_->BaseUrl()), b(second_->BaseUrl());
  std::string echo = a.Check();
  ASSERT_FALSE(echo.empty());
  // A value issued by the first server is accepted by the second and then refused by both, so the
  // record of used values lives in the shared database.
  EXPECT_EQ(b.Submit(kVasya, 777, echo), (std::pair<int, std::string>{200, "OK"}));
  EXPECT_EQ(a.Submit(kVasya, 777, echo).first, 403);
  EXPECT_EQ(b.Submit(kVasya, 777, echo).first, 403);
  for (GameClient* server : {&a, &b}) {
    std::string page = server->RecordsPage();
    EXPECT_EQ(Occurrences(page, kVasyaRow), 1u) << page;
    EXPECT_NE(page.find("777"), std::string::npos);
  }
}

TEST_F(TwoServers, AServerRestartedBetweenCheckAndSubmissionStillTakesTheValue) {
  // The echo outlives the process that issued it: Terminate must report exit 0, and the restarted
  // server still accepts the value.
  std::string echo = GameClient(first_->BaseUrl()).Check();
  ASSERT_FALSE(echo.empty());
  ASSERT_EQ(first_->Terminate(), 0) << first_->Output();
  ASSERT_TRUE(first_->Start()) << first_->Output();
  EXPECT_EQ(GameClient(first_->BaseUrl()).Submit(kVasya, 777, echo), (std::pair<int, std::string>{200, "OK"}));
}

TEST_F(TwoServers, RacingSubmissionsOfOneValueAcrossBothServersStoreOne) {
  std::string echo = GameClient(first_->BaseUrl()).Check();
  ASSERT_FALSE(echo.empty());
  std::atomic<int> accepted{0}, refused{0};
  std::vector<std::thread> racers;
  // Sixteen threads alternate between the two servers, each with a different score but all with
  // one echo. Exactly one may win, the other fifteen get 403, and the table holds a single row.
  for (int i = 0; i < 16; ++i)
    racers.emplace_back([&, i] {
      auto [status, body] = GameClient((i % 2 ? first_ : second_)->BaseUrl()).Submit(kVasya, 100 + i, echo);
      if (status == 200 && body == "OK") ++accepted;
      if (status == 403) ++refused;
    });
  for (auto& t : racers) t.join();
  EXPECT_EQ(accepted.load(), 1);
  EXPECT_EQ(refused.load(), 15);
  EXPECT_EQ(SqlSession(uri_).Run("SELECT count(*) FROM scores"), std::vector<std::string>{"1"});
}

TEST_F(TwoServers, SigtermLetsTheRequestInHandFinishAndEndsCleanly) {
  GameClient a(first_->BaseUrl());
  std::string echo = a.Check();
  ASSERT_FALSE(echo.empty());
  // An open transaction holding an exclusive lock on scores makes the server's insert wait inside
  // the request.
  SqlSession holder(uri_);
  holder.Run("BEGIN");
  holder.Run("LOCK TABLE scores IN EXCLUSIVE MODE");
  std::pair<int, std::string> answer;
  std::thread submitting([&] { answer = a.Submit(kVasya, 777, echo); });
  SqlSession watcher(uri_);
  // Polls pg_stat_activity until a session with the server's application name is waiting on a
  // lock, so that the signal arrives with the request in hand.
  EXPECT_TRUE(WaitFor([&] {
    return !watcher.Run("SELECT pid FROM pg_stat_activity WHERE application_name = "
                        "'kelvaro-score-server' AND wait_event_type = 'Lock'").empty();
  }));
  // The server must log that it is stopping while still blocked. The lock is released only after
  // that log line, and the pending submission must then end with 200 OK rather than being cut off.
  kill(first_->Pid(), SIGTERM);
  EXPECT_TRUE(WaitFor([&] { return first_->Output().find("SIGTERM, stopping") != std::string::npos; }));
  holder.Run("COMMIT");
  submitting.join();
  EXPECT_EQ(answer, (std::pair<int, std::string>{200, "OK"}));
  EXPECT_EQ(first_->Terminate(), 0) << first_->Output();
  EXPECT_EQ(Occurrences(GameClient(second_->BaseUrl()).RecordsPage(), kVasyaRow), 1u);
}

TEST_F(TwoServers, AnSqliteFileMovesIntoPostgreSqlOnceAndOnlyOnce) {
  const fs::path file = folder_.Path() / "old.sqlite";
  {
    // The scope destroys the SQLite store before the import program opens the same file.
    score_server::SqliteScoreStore old(file.string());
    old.Add({"СТАРЫЙ", "РФ", 300, 1600000000});
    old.Add({"ПЕРВЫЙ", "РФ", 900, 1600000001});
    // Two entries tie at 300, so the page order below shows whether the import kept their arrival
    // order.
    old.Add({"РАВНЫЙ", "", 300, 1600000002});
  }
  auto [status, said] = RunOnce(folder_.Path(), {"--db", uri_, "--import", file.string()});
  EXPECT_EQ(status, 0) << said;
  EXPECT_NE(said.find("moved 3 results"), std::string::npos) << said;
  // A second import into the same database must end with exit status 1, so results are never
  // doubled.
  auto [again, refusal] = RunOnce(folder_.Path(), {"--db", uri_, "--import", file.string()});
  EXPECT_EQ(again, 1) << refusal;
  EXPECT_NE(refusal.find("took an import already"), std::string::npos) << refusal;
  // Neither run's output may contain the password carried in the URI.
  for (const std::string& text : {said, refusal}) EXPECT_EQ(text.find(cluster_->Password()), std::string::npos);

  std::string page = GameClient(second_->BaseUrl()).RecordsPage();
  auto first = page.find("ПЕРВЫЙ"), old = page.find("СТАРЫЙ"), equal = page.find("РАВНЫЙ");
  ASSERT_NE(equal, std::string::npos) << page;
  // Higher score first: the 900 entry precedes the first 300 entry.
  EXPECT_LT(first, old);
  EXPECT_LT(old, equal);  // equal scores in the order they first arrived
  EXPECT_EQ(SqlSession(uri_).Run("SELECT count(*) FROM scores"), std::vector<std::string>{"3"});
}

// The program must print its name, a space, the build's version and a newline, then exit with
// status 0.
TEST(ScoreServerProgram, VersionPrintsTheProjectVersion) {
  TTempFolder folder(false);
  EXPECT_EQ(RunOnce(folder.Path(), {"--version"}),
            (std::pair<int, std::string>{0, std::string("kelvaro-score-server ") + kelvaro::build::Version + "\n"}));
}
}  // namespace
