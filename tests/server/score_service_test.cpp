/*
 * Drives ScoreService directly, without HTTP, to check two behaviours. A store whose result
 * operations throw StoreError turns a submission and the records page into 500 replies instead of
 * exceptions. A rate-limited EchoRegistry answers 429 to one client after its burst while still
 * serving another client.
 */
#include <gtest/gtest.h>

#include "echo_registry.h"
#include "online/score_payload.h"
#include "score_service.h"
#include "sqlite_score_store.h"

namespace {
using namespace score_server;

// Keeps echo values, fails at everything else.
class FailingResults final : public ScoreStore {
 public:
  // Every result read or write throws, while issuing and sweeping echoes go to a working in-memory
  // SQLite store, so a version check still hands out a value.
  void Add(const ScoreEntry&) override { throw StoreError("disk full"); }
  std::vector<ScoreEntry> Best(std::size_t) override { throw StoreError("disk gone"); }
  void IssueEcho(const EchoGrant& grant, std::size_t perAddress) override {
    echoes_.IssueEcho(grant, perAddress);
  }
  bool AddRedeemed(std::string_view, int64_t, const ScoreEntry&) override {
    throw StoreError("disk full");
  }
  std::size_t SweepEchoes(int64_t nowMs, std::size_t keep, std::size_t batch) override {
    return echoes_.SweepEchoes(nowMs, keep, batch);
  }

 private:
  SqliteScoreStore echoes_{":memory:"};
};

// Takes 32 characters ending one before the last. Example: a 40-character body gives substr(7,
// 32), which leaves out the final character.
std::string EchoOf(const Reply& version) { return version.Body.substr(version.Body.size() - 33, 32); }

TEST(ScoreService, AFailingStoreGivesAnErrorAnswerNotACrash) {
  FailingResults store;
  EchoRegistry echoes(store);
  const PayloadSettings settings = PayloadSettingsFromBuild();
  ScoreService service(store, echoes, settings);

  std::string payload = "type=0|name=\xC0|score=1|key=" + std::string(1, settings.Key) + "|p=" +
                        EchoOf(service.Version("192.0.2.1")) + "|add=|z=";
  Reply submitted = service.Submit(EncodePayload(payload, settings.Alphabet));
  EXPECT_EQ(submitted.Status, 500);
  EXPECT_EQ(submitted.Body, "ERROR|cannot store the result");

  Reply page = service.RecordsPage();
  EXPECT_EQ(page.Status, 500);
  // The error page must not carry the store's exception text.
  EXPECT_EQ(page.Body.find("disk"), std::string::npos);
}

TEST(ScoreService, AClientAskingTooOftenIsToldSoAndOthersAreNot) {
  SqliteScoreStore store(":memory:");
  // Two checks at once and then one per second, so a third immediate check from one address is
  // held back, while another address keeps its own allowance.
  EchoRegistry echoes(store, {.ChecksPerSecond = 1, .ChecksAtOnce = 2});
  ScoreService service(store, echoes, PayloadSettingsFromBuild());
  EXPECT_EQ(service.Version("203.0.113.9").Status, 200);
  EXPECT_EQ(service.Version("203.0.113.9").Status, 200);
  Reply held = service.Version("203.0.113.9");
  EXPECT_EQ(held.Status, 429);
  EXPECT_EQ(held.Body, "ERROR|too many version checks");
  EXPECT_EQ(service.Version("198.51.100.7").Body.substr(0, 3), "OK|");
}
}  // namespace
