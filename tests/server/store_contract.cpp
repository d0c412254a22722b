/*
 * Runs one contract suite against the store engine given as the test parameter. Before each test,
 * SetUp asks that engine's Fresh factory for an empty database, skips the test when the factory
 * returns none, and opens a store on it. Each test then drives the store through Add, Best,
 * IssueEcho, AddRedeemed and SweepEchoes. Some tests also use the database handle to break writes,
 * reopen the store or change the schema version. The tests share the clock kNow, the Grant helper
 * and the row kVasya, so every expiry and result can be traced to fixed numbers.
 */
#include "store_contract.h"

#include <atomic>
#include <thread>
#include <vector>

namespace {
using score_server::EchoGrant;
using score_server::ScoreEntry;
using score_server::StoreError;

// A fixed clock passed as "now", so every expiry in these tests is a known offset from it.
constexpr int64_t kNow = 1'700'000'000'000;  // ms
constexpr int64_t kMinute = 60'000;

std::vector<std::string> Names(const std::vector<ScoreEntry>& rows) {
  std::vector<std::string> names;
  for (const ScoreEntry& e : rows) names.push_back(e.Name);
  return names;
}

// By default a grant expires five minutes after kNow, so redeeming it at kNow is within time.
EchoGrant Grant(const std::string& value, const std::string& address = "192.0.2.1",
                int64_t expires = kNow + 5 * kMinute) {
  return {value, address, expires};
}

const ScoreEntry kVasya{"ВАСЯ", "РФ", 777, 1700000000};
}  // namespace

std::string EngineName(const ::testing::TestParamInfo<StoreEngine>& info) { return info.param.Name; }

void StoreContract::SetUp() {
  std::string skip;
  // Fresh fills `skip` with the reason when it returns no database; the test is then skipped
  // before Open is ever called.
  db_ = GetParam().Fresh(skip);
  if (!db_) GTEST_SKIP() << skip;
  store_ = db_->Open();
}

// Ties keep insertion order: ТРЕТИЙ (added first) and ЧЕТВЁРТЫЙ (added third) both score 100, so
// ТРЕТИЙ must come out ahead.
TEST_P(StoreContract, BestComesFirstAndEqualScoresKeepTheirOrder) {
  store_->Add({"ТРЕТИЙ", "", 100, 1});
  store_->Add({"ПЕРВЫЙ", "", 900, 2});
  store_->Add({"ЧЕТВЁРТЫЙ", "", 100, 3});
  store_->Add({"ВТОРОЙ", "РФ", 500, 4});
  EXPECT_EQ(Names(store_->Best(10)),
            (std::vector<std::string>{"ПЕРВЫЙ", "ВТОРОЙ", "ТРЕТИЙ", "ЧЕТВЁРТЫЙ"}));
  // Best(2) cuts the list after the top two, and the second row must keep its country, score and
  // time as added.
  auto two = store_->Best(2);
  EXPECT_EQ(Names(two), (std::vector<std::string>{"ПЕРВЫЙ", "ВТОРОЙ"}));
  EXPECT_EQ(two[1].Country, "РФ");
  EXPECT_EQ(two[1].Score, 500);
  EXPECT_EQ(two[1].Time, 4);
}

// A value that only resembles the issued one must not match, while the exact stored text must.
// kVasya's 777 outranks 7, so the hostile row is rows[1].
TEST_P(StoreContract, TextIsStoredAsTextNeverAsSql) {
  const std::string hostile = "x'); DROP TABLE scores; --";
  store_->Add({hostile, "\" OR 1=1 --", 7, 0});
  store_->IssueEcho(Grant("' OR ''='", "'; DELETE FROM echoes; --"), 64);
  EXPECT_FALSE(store_->AddRedeemed("x' OR '1'='1", kNow, kVasya));
  EXPECT_TRUE(store_->AddRedeemed("' OR ''='", kNow, kVasya));
  auto rows = store_->Best(10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].Name, hostile);
  EXPECT_EQ(rows[1].Country, "\" OR 1=1 --");
}

// An empty or never-issued value is refused, and a second redeem of a1 is refused too. Exactly one
// row is stored.
TEST_P(StoreContract, AnEchoValueIsSpentOnceTogetherWithItsResult) {
  store_->IssueEcho(Grant("a1"), 64);
  EXPECT_FALSE(store_->AddRedeemed("never-issued", kNow, kVasya));
  EXPECT_FALSE(store_->AddRedeemed("", kNow, kVasya));
  EXPECT_TRUE(store_->AddRedeemed("a1", kNow, kVasya));
  EXPECT_FALSE(store_->AddRedeemed("a1", kNow, kVasya));
  auto rows = store_->Best(10);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "ВАСЯ");
  EXPECT_EQ(rows[0].Score, 777);
}

// Expiry is exclusive: one millisecond before kNow + kMinute still redeems, and exactly at it is
// refused.
TEST_P(StoreContract, AValueIsGoodUntilItsExpiry) {
  store_->IssueEcho(Grant("early", "a", kNow + kMinute), 64);
  store_->IssueEcho(Grant("late", "b", kNow + kMinute), 64);
  EXPECT_TRUE(store_->AddRedeemed("early", kNow + kMinute - 1, kVasya));
  EXPECT_FALSE(store_->AddRedeemed("late", kNow + kMinute, kVasya));  // exactly expired
  EXPECT_EQ(store_->Best(10).size(), 1u);
}

// With a cap of 4 per address, ten values from one address keep only flood6 to flood9; the single
// value from the other address is untouched.
TEST_P(StoreContract, AFloodFromOneAddressCostsOnlyItsOwnOldestValues) {
  store_->IssueEcho(Grant("other", "198.51.100.7"), 4);
  for (int i = 0; i < 10; ++i) store_->IssueEcho(Grant("flood" + std::to_string(i), "203.0.113.9"), 4);
  for (int i = 0; i < 6; ++i) EXPECT_FALSE(store_->AddRedeemed("flood" + std::to_string(i), kNow, kVasya)) << i;
  for (int i = 6; i < 10; ++i) EXPECT_TRUE(store_->AddRedeemed("flood" + std::to_string(i), kNow, kVasya)) << i;
  EXPECT_TRUE(store_->AddRedeemed("other", kNow, kVasya));
}

// The four old values expire exactly at kNow. Sweeps with a batch of 3 remove 3 and then 1 of
// them. With a bound of 2, the six live values shrink by the oldest 3, then by 1, then by 0. This
// leaves only new4 and new5.
TEST_P(StoreContract, SweepsDropExpiredThenOldestValuesInBoundedBatches) {
  for (int i = 0; i < 4; ++i) store_->IssueEcho(Grant("old" + std::to_string(i), "a" + std::to_string(i), kNow), 64);
  for (int i = 0; i < 6; ++i)
    store_->IssueEcho(Grant("new" + std::to_string(i), "b" + std::to_string(i), kNow + kMinute), 64);
  EXPECT_EQ(store_->SweepEchoes(kNow, 100, 3), 3u);
  EXPECT_EQ(store_->SweepEchoes(kNow, 100, 3), 1u);  // the last expired; nothing beyond the bound
  EXPECT_EQ(store_->SweepEchoes(kNow, 2, 3), 3u);    // the oldest three of six live ones
  EXPECT_EQ(store_->SweepEchoes(kNow, 2, 3), 1u);
  EXPECT_EQ(store_->SweepEchoes(kNow, 2, 3), 0u);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(store_->AddRedeemed("new" + std::to_string(i), kNow, kVasya)) << i;
  EXPECT_TRUE(store_->AddRedeemed("new4", kNow, kVasya));
  EXPECT_TRUE(store_->AddRedeemed("new5", kNow, kVasya));
}

// Writes are broken from another connection, so both paths throw. Nothing may be stored afterwards
// and "kept" must still be redeemable, which means the redeem and the insert succeed or fail
// together.
TEST_P(StoreContract, AFailureToStoreLeavesTheValueGoodForAnotherTry) {
  store_->IssueEcho(Grant("kept"), 64);
  db_->BreakResultWrites();
  EXPECT_THROW(store_->AddRedeemed("kept", kNow, kVasya), StoreError);
  EXPECT_THROW(store_->Add(kVasya), StoreError);
  db_->RepairResultWrites();
  EXPECT_EQ(store_->Best(10).size(), 0u);
  EXPECT_TRUE(store_->AddRedeemed("kept", kNow, kVasya));
  EXPECT_EQ(store_->Best(10).size(), 1u);
}

// Dropping the store first mimics a restarted server opening the same database.
TEST_P(StoreContract, ResultsAndValuesOutliveTheStore) {
  store_->Add(kVasya);
  store_->IssueEcho(Grant("in flight"), 64);
  store_.reset();
  auto reopened = db_->Open();
  EXPECT_EQ(Names(reopened->Best(10)), std::vector<std::string>{"ВАСЯ"});
  EXPECT_TRUE(reopened->AddRedeemed("in flight", kNow, kVasya));
}

// A schema one version ahead of kSchemaVersion makes Open throw instead of using the database.
TEST_P(StoreContract, ADatabaseFromALaterServerIsRefused) {
  store_.reset();
  db_->SetSchemaVersion(score_server::kSchemaVersion + 1);
  EXPECT_THROW(db_->Open(), StoreError);
}

// Eight threads redeem the same value. A racer that throws counts as not accepted, so exactly one
// success and one row are required.
TEST_P(StoreContract, RacingRedeemsOfOneValueStoreItOnce) {
  store_->IssueEcho(Grant("contested"), 64);
  std::atomic<int> accepted{0};
  std::vector<std::thread> racers;
  for (int i = 0; i < 8; ++i)
    racers.emplace_back([&] {
      try {
        if (store_->AddRedeemed("contested", kNow, kVasya)) ++accepted;
      } catch (const StoreError&) {
        // a racer that lost on a lock: not stored either
      }
    });
  for (auto& t : racers) t.join();
  EXPECT_EQ(accepted.load(), 1);
  EXPECT_EQ(store_->Best(10).size(), 1u);
}
