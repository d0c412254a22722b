#include <gtest/gtest.h>

#include <set>

#include "echo_registry.h"

namespace {
using score_server::EchoRegistry;
using namespace std::chrono_literals;

struct FakeClock {
  EchoRegistry::Clock::time_point now{};
  EchoRegistry::Now Source() {
    return [this] { return now; };
  }
};

TEST(EchoRegistry, AValueIsAcceptedOnceAndOnlyIfIssued) {
  FakeClock clock;
  EchoRegistry echoes(300s, 16, clock.Source());
  std::string value = echoes.Issue();
  EXPECT_FALSE(echoes.Redeem("0123456789abcdef0123456789abcdef"));
  EXPECT_FALSE(echoes.Redeem(""));
  EXPECT_TRUE(echoes.Redeem(value));
  EXPECT_FALSE(echoes.Redeem(value));
}

TEST(EchoRegistry, ValuesAreRandomHex) {
  EchoRegistry echoes(300s, 1000);
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    std::string value = echoes.Issue();
    EXPECT_EQ(value.size(), 32u);
    EXPECT_EQ(value.find_first_not_of("0123456789abcdef"), std::string::npos) << value;
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 500u);
}

TEST(EchoRegistry, ValuesExpireAfterTheirLifetime) {
  FakeClock clock;
  EchoRegistry echoes(300s, 16, clock.Source());
  std::string early = echoes.Issue();
  clock.now += 100s;
  std::string late = echoes.Issue();
  clock.now += 199s;
  EXPECT_TRUE(echoes.Redeem(early));  // 299 s old
  clock.now += 101s;
  EXPECT_FALSE(echoes.Redeem(late));  // exactly 300 s old
}

TEST(EchoRegistry, AFloodCostsTheOldestValuesOnly) {
  FakeClock clock;
  EchoRegistry echoes(300s, 3, clock.Source());
  std::string first = echoes.Issue();
  std::string second = echoes.Issue();
  std::string third = echoes.Issue();
  std::string fourth = echoes.Issue();
  EXPECT_FALSE(echoes.Redeem(first));
  EXPECT_TRUE(echoes.Redeem(second));
  EXPECT_TRUE(echoes.Redeem(third));
  EXPECT_TRUE(echoes.Redeem(fourth));
}
}  // namespace
