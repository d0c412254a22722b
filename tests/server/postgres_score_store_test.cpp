// The store contract on PostgreSQL, and what only a database server does:
// lose a connection, refuse a login.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "postgres_cluster.h"
#include "postgres_score_store.h"
#include "store_contract.h"

namespace {
using score_server::PostgresScoreStore;
using score_server::ScoreEntry;
using score_server::StoreError;

// Plugs PostgreSQL into the shared store contract tests: each instance creates a new database on
// the shared cluster and opens stores on its URI.
class PostgresContractDatabase final : public ContractDatabase {
 public:
  explicit PostgresContractDatabase(PostgresCluster& cluster) : uri_(cluster.CreateDatabase()) {}
  std::unique_ptr<score_server::ScoreStore> Open() override {
    return std::make_unique<PostgresScoreStore>(uri_, 4);
  }
  void BreakResultWrites() override {
    // A trigger that raises "disk full" on every insert into scores makes result writes fail until
    // RepairResultWrites drops it.
    SqlSession(uri_).Run(
        "CREATE FUNCTION refuse_results() RETURNS trigger LANGUAGE plpgsql AS"
        " $$BEGIN RAISE EXCEPTION 'disk full'; END$$;"
        "CREATE TRIGGER refuse_results BEFORE INSERT ON scores"
        " FOR EACH ROW EXECUTE FUNCTION refuse_results()");
  }
  void RepairResultWrites() override { SqlSession(uri_).Run("DROP TRIGGER refuse_results ON scores"); }
  void SetSchemaVersion(int version) override {
    // Changes the recorded schema version behind the store's back.
    SqlSession(uri_).Run("UPDATE schema_version SET version = " + std::to_string(version));
  }

 private:
  std::string uri_;
};

INSTANTIATE_TEST_SUITE_P(Postgres, StoreContract,
                         ::testing::Values(StoreEngine{"Postgres", [](std::string& skip) {
                           PostgresCluster* cluster = PostgresCluster::Shared(skip);
                           // No cluster means the factory returns nullptr, with skip already set
                           // by Shared.
                           return cluster ? std::unique_ptr<ContractDatabase>(
                                                new PostgresContractDatabase(*cluster))
                                          : nullptr;
                         }}),
                         EngineName);

const ScoreEntry kVasya{"ВАСЯ", "РФ", 777, 1700000000};
constexpr int64_t kNow = 1'700'000'000'000;

class PostgresScoreStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string skip;
    cluster_ = PostgresCluster::Shared(skip);
    // Without installed server programs the test is skipped with Shared's reason, before any
    // database is made.
    if (!cluster_) GTEST_SKIP() << skip;
    uri_ = cluster_->CreateDatabase();
  }
  PostgresCluster* cluster_ = nullptr;
  std::string uri_;
};

TEST_F(PostgresScoreStoreTest, ALostConnectionFailsOnlyTheRequestInHand) {
  PostgresScoreStore store(uri_, 4);
  // The value expires 60'000 after kNow, well past every use in this test.
  store.IssueEcho({"kept", "192.0.2.1", kNow + 60'000}, 64);
  SqlSession admin(uri_);
  const std::string ours = "FROM pg_stat_activity WHERE application_name = 'kelvaro-score-server'";
  // Terminating every backend with the store's application name cuts the store's connections; the
  // test expects exactly one at this point.
  ASSERT_EQ(admin.Run("SELECT count(pg_terminate_backend(pid)) " + ours), std::vector<std::string>{"1"});
  // Waits up to 600 × 50 ms = 30 s for the terminated backends to disappear from pg_stat_activity.
  for (int i = 0; i < 600 && admin.Run("SELECT pid " + ours).size() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  // The first request after the loss throws StoreError; the next reconnects, and the issued value,
  // kept in the database, still redeems.
  EXPECT_THROW(store.AddRedeemed("kept", kNow, kVasya), StoreError);
  EXPECT_TRUE(store.AddRedeemed("kept", kNow, kVasya));  // connected again, the value still good
  EXPECT_EQ(store.Best(10).size(), 1u);
}

TEST_F(PostgresScoreStoreTest, ARefusedLoginIsAClearErrorThatKeepsThePasswordToItself) {
  std::string uri = uri_;
  // Only the password part of the URI is swapped for a wrong one. The error must name the failed
  // connection and the server's reason without echoing that password.
  uri.replace(uri.find(cluster_->Password()), cluster_->Password().size(), "not-the-password-42");
  try {
    PostgresScoreStore store(uri, 2);
    FAIL() << "a wrong password was let in";
  } catch (const StoreError& e) {
    std::string message = e.what();
    EXPECT_NE(message.find("cannot connect to the database"), std::string::npos) << message;
    EXPECT_NE(message.find("password authentication failed"), std::string::npos) << message;
    EXPECT_EQ(message.find("not-the-password-42"), std::string::npos) << message;
  }
}

TEST_F(PostgresScoreStoreTest, TwoStoresOnOneDatabaseShareResultsAndValues) {
  PostgresScoreStore first(uri_, 2);
  PostgresScoreStore second(uri_, 2);
  first.IssueEcho({"shared", "192.0.2.1", kNow + 60'000}, 64);
  // A redemption through one store is seen by the other, so the same value cannot be redeemed
  // twice across them.
  EXPECT_TRUE(second.AddRedeemed("shared", kNow, kVasya));
  EXPECT_FALSE(first.AddRedeemed("shared", kNow, kVasya));
  EXPECT_EQ(first.Best(10).size(), 1u);
}
}  // namespace
