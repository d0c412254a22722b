/*
 * Tests the echo registry against an in-memory SQLite store with a clock the fixture moves by
 * hand. Issued values are 32 lowercase hex characters, unique over 200 issues. A value redeems at
 * most once and only while younger than its lifetime. Issuing is limited per client address with a
 * burst and a refill rate, and a timed sweep bounds how many values stay live.
 */
#include <gtest/gtest.h>

#include <set>

#include "echo_registry.h"
#include "sqlite_score_store.h"

namespace {
using score_server::EchoPolicy;
using score_server::EchoRegistry;
using score_server::ScoreEntry;
using namespace std::chrono_literals;

const ScoreEntry kVasya{"ВАСЯ", "РФ", 777, 1700000000};

class EchoRegistryTest : public ::testing::Test {
 protected:
  EchoRegistry Make(EchoPolicy policy) {
    // The clock lambda reads now_ on every call, so advancing now_ in a test moves the registry's
    // time.
    return EchoRegistry(store_, policy, [this] { return now_; });
  }
  score_server::SqliteScoreStore store_{":memory:"};
  // A fixed starting point keeps every age in the tests a whole number of seconds.
  EchoRegistry::Clock::time_point now_ = EchoRegistry::Clock::time_point(1'700'000'000s);
};

TEST_F(EchoRegistryTest, ValuesAreRandomHexAcceptedOnceWithinTheirLifetime) {
  EchoRegistry echoes = Make({.Lifetime = 300s, .ChecksPerSecond = 0});
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string value = echoes.Issue("192.0.2." + std::to_string(i)).value();
    EXPECT_EQ(value.size(), 32u);
    EXPECT_EQ(value.find_first_not_of("0123456789abcdef"), std::string::npos) << value;
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 200u);

  std::string early = echoes.Issue("192.0.2.1").value();
  now_ += 100s;
  std::string late = echoes.Issue("192.0.2.2").value();
  now_ += 199s;
  // The lifetime is exclusive: 299 s old is accepted, exactly 300 s old is refused, and only the
  // one accepted redemption reaches the store.
  EXPECT_TRUE(echoes.StoreRedeemed(early, kVasya));  // 299 s old
  EXPECT_FALSE(echoes.StoreRedeemed(early, kVasya));
  now_ += 101s;
  EXPECT_FALSE(echoes.StoreRedeemed(late, kVasya));  // exactly 300 s old
  EXPECT_EQ(store_.Best(10).size(), 1u);
}

TEST_F(EchoRegistryTest, OneAddressAskingTooOftenIsHeldBackAloneAndOnlyForAWhile) {
  // Burst 4, refill 2 per second: four issues pass and the fifth is refused. Another address is
  // unaffected, and one second later exactly two more pass for the first address.
  EchoRegistry echoes = Make({.ChecksPerSecond = 2, .ChecksAtOnce = 4});
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(echoes.Issue("203.0.113.9")) << i;
  EXPECT_FALSE(echoes.Issue("203.0.113.9"));
  EXPECT_TRUE(echoes.Issue("198.51.100.7"));
  now_ += 1s;
  EXPECT_TRUE(echoes.Issue("203.0.113.9"));
  EXPECT_TRUE(echoes.Issue("203.0.113.9"));
  EXPECT_FALSE(echoes.Issue("203.0.113.9"));
}

TEST_F(EchoRegistryTest, TheBoundOnLiveValuesIsKeptByTheSweep) {
  EchoRegistry echoes = Make({.Capacity = 3, .ChecksPerSecond = 0, .SweepEvery = 1s});
  std::vector<std::string> values;
  for (int i = 0; i < 6; ++i) values.push_back(echoes.Issue("192.0.2." + std::to_string(i)).value());
  // SweepEvery has now elapsed; after the next issue only the newest three of the seven values
  // still redeem, the first four are gone.
  now_ += 1s;
  values.push_back(echoes.Issue("192.0.2.99").value());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(echoes.StoreRedeemed(values[i], kVasya)) << i;
  for (int i = 4; i < 7; ++i) EXPECT_TRUE(echoes.StoreRedeemed(values[i], kVasya)) << i;
}
}  // namespace
