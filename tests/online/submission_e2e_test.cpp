// The game's submission over real HTTP on loopback: libcurl against the real
// score server, a server that is down or hung, and servers with bad answers.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "engine/cp866.h"
#include "online/conn_thread.h"
#include "platform/curl_http_client.h"
#include "running_score_server.h"

namespace {
// Keeps the build's alphabet and key and changes only the base, so the real server can decode what
// the client sends.
TScoreServerSettings SettingsFor(const std::string& baseUrl) {
  TScoreServerSettings s = TScoreServerSettings::FromBuild();
  s.BaseUrl = baseUrl;
  return s;
}

// Spins with no timeout; a submission that never reports hangs the test.
TSubmitOutcome WaitForOutcome(TConnThrd& conn) {
  for (;;) {
    if (auto outcome = conn.TakeOutcome()) return *outcome;
    std::this_thread::yield();
  }
}

// Each call uses a fresh TConnThrd, so the submissions share nothing but the HTTP client.
TSubmitOutcome Submit(HttpClient& http, const std::string& baseUrl, const TSubmission& s) {
  TConnThrd conn(http, SettingsFor(baseUrl));
  conn.Start(s);
  return WaitForOutcome(conn);
}

// One canned answer on every path, from a port of its own.
class CannedServer {
 public:
  // Any path gets the same status and body. The server binds a free loopback port and listens on
  // its own thread, and the constructor waits until it runs so that the first request cannot race
  // the listener.
  CannedServer(int status, std::string body) {
    http_.Get(".*", [status, body](const httplib::Request&, httplib::Response& res) {
      res.status = status;
      res.set_content(body, "text/plain");
    });
    port_ = http_.bind_to_any_port("127.0.0.1");
    serving_ = std::thread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }
  // stop must come before join, or the listening thread never returns.
  ~CannedServer() {
    http_.stop();
    serving_.join();
  }
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server http_;
  int port_ = 0;
  std::thread serving_;
};

class SubmissionEndToEnd : public ::testing::Test {
 protected:
  // Declared before http_, so it is built before the client and destroyed after it.
  CurlGlobal curl_;
  // Short, so the hung-server case ends quickly; the game uses 10 s.
  CurlHttpClient http_{CurlLimits{std::chrono::milliseconds(1500), 64 * 1024}};
};

// Scores 12345 and 0 rank first and second. The page shows the names as the literals are spelled
// in this source, not as the Cp866 bytes that were sent.
TEST_F(SubmissionEndToEnd, ARecordReachesTheRecordsPage) {
  RunningScoreServer server;
  EXPECT_EQ(Submit(http_, server.BaseUrl(), {Cp866("ВАСЯ"), Cp866("РОССИЯ"), 12345}),
            TSubmitOutcome::BackToMenu);
  EXPECT_EQ(Submit(http_, server.BaseUrl(), {"", "", 0}), TSubmitOutcome::BackToMenu);

  auto page = http_.Get(RecordsPageUrl(server.BaseUrl()));
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("<td class=\"n\">1</td><td>ВАСЯ</td><td>РОССИЯ</td><td class=\"n\">12345</td>"),
            std::string::npos)
      << *page;
  EXPECT_NE(page->find("<td class=\"n\">2</td><td></td><td></td><td class=\"n\">0</td>"),
            std::string::npos);
}

// Starting and destroying a server yields a port that is then free. The same object retries once a
// server is back on that port, and the store holding exactly one record shows that the failed
// attempt stored nothing.
TEST_F(SubmissionEndToEnd, AServerThatIsDownFailsAndTheRetryStartsOver) {
  uint16_t port;
  {
    RunningScoreServer gone;
    port = gone.Port();
  }
  std::string base = "http://127.0.0.1:" + std::to_string(port);
  TSubmission record{Cp866("ПЕТЯ"), Cp866("РФ"), 500};
  TConnThrd conn(http_, SettingsFor(base));
  conn.Start(record);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::Failed);

  RunningScoreServer back(port);
  conn.Start(record);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::BackToMenu);
  ASSERT_EQ(back.Store().Best(10).size(), 1u);
  EXPECT_EQ(back.Store().Best(10)[0].Name, "ПЕТЯ");
}

// Bound but never listening, so no answer ever comes; the client's 1500 ms limit must end the
// request as Failed.
TEST_F(SubmissionEndToEnd, AHungServerTimesOut) {
  // Bound but never serving: the connection is accepted and then nothing comes.
  score_server::SqliteScoreStore store(":memory:");
  score_server::EchoRegistry echoes(store);
  score_server::ScoreService service(store, echoes, score_server::PayloadSettingsFromBuild());
  score_server::ScoreHttpServer silent(service);
  auto port = silent.Bind("127.0.0.1", 0);
  ASSERT_TRUE(port);
  EXPECT_EQ(Submit(http_, "http://127.0.0.1:" + std::to_string(*port), {"", "", 1}),
            TSubmitOutcome::Failed);
}

// A wrong body, an empty body, an OK body under a 503 or 404 status, and a 100 KiB reply, larger
// than the 64 KiB the client allows, must each fail.
TEST_F(SubmissionEndToEnd, AnswersOtherThanOkFail) {
  struct Case {
    int status;
    std::string body;
  };
  for (const Case& c : {Case{200, "MAINTENANCE"}, Case{200, ""}, Case{503, "OK|a|b|c|d|"},
                        Case{404, "OK"}, Case{200, "OK|" + std::string(100 * 1024, 'x')}}) {
    CannedServer canned(c.status, c.body);
    EXPECT_EQ(Submit(http_, canned.BaseUrl(), {"", "", 1}), TSubmitOutcome::Failed)
        << c.status << ' ' << c.body.substr(0, 20);
  }
}
}  // namespace
