#include <gtest/gtest.h>

#include "echo_registry.h"
#include "online/score_payload.h"
#include "score_service.h"

namespace {
using namespace score_server;

class BrokenStore final : public ScoreStore {
 public:
  void Add(const ScoreEntry&) override { throw StoreError("disk full"); }
  std::vector<ScoreEntry> Best(std::size_t) override { throw StoreError("disk gone"); }
};

TEST(ScoreService, AFailingStoreGivesAnErrorAnswerNotACrash) {
  BrokenStore store;
  EchoRegistry echoes(std::chrono::minutes(5), 16);
  const PayloadSettings settings = PayloadSettingsFromBuild();
  ScoreService service(store, echoes, settings);

  std::string version = service.Version().Body;
  std::string echo = version.substr(version.size() - 33, 32);
  std::string payload = "type=0|name=\xC0|score=1|key=" + std::string(1, settings.Key) +
                        "|p=" + echo + "|add=|z=";
  Reply submitted = service.Submit(EncodePayload(payload, settings.Alphabet));
  EXPECT_EQ(submitted.Status, 500);
  EXPECT_EQ(submitted.Body, "ERROR|cannot store the result");

  Reply page = service.RecordsPage();
  EXPECT_EQ(page.Status, 500);
  EXPECT_EQ(page.Body.find("disk"), std::string::npos);
}
}  // namespace
