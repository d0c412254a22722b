// The submission's sequence and its hand-over to the frame loop, on a scripted client.
#include <gtest/gtest.h>

#include <thread>

#include "engine/cp866.h"
#include "online/conn_thread.h"
#include "scripted_http_client.h"

namespace {
// The version request every submission opens with; the URL lists below compare against it, so its
// base and query must match what TestServer produces.
constexpr const char* kVersionUrl = "http://scores.test/cgi/version.pl?version&prg=Kelvaro";

// Settings are built by hand rather than from the build, so the expected submission URL stays
// fixed: the alphabet is the RFC 4648 one copied symbol by symbol, and 'K' is what lands in the
// payload's key field.
TScoreServerSettings TestServer() {
  TScoreServerSettings s;
  s.BaseUrl = "http://scores.test";
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  for (int i = 0; i < 32; ++i) s.Alphabet[i] = alphabet[i];
  s.Key = 'K';
  return s;
}

// The texts are held in Cp866, as the game keeps them; the submission re-encodes them before
// sending.
const TSubmission kRecord{Cp866("ВАСЯ"), Cp866("РФ"), 1234};

// Spins on TakeOutcome with no timeout, so a worker that never reports hangs the test rather than
// failing it.
TSubmitOutcome WaitForOutcome(TConnThrd& conn) {
  for (;;) {
    if (auto outcome = conn.TakeOutcome()) return *outcome;
    std::this_thread::yield();
  }
}

// Replies are handed out in request order: the first answers the version request, and its fifth
// field "e1" becomes the payload's p field; the second answers the submission.
TEST(ConnThrd, AnOkVersionReplyLeadsToTheEncodedSubmissionAndTheMenu) {
  ScriptedHttpClient http;
  http.Answer("OK|Kelvaro|1|300|e1|");
  http.Answer("OK");
  TConnThrd conn(http, TestServer());
  conn.Start(kRecord);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::BackToMenu);
  // "type=0|name=ВАСЯ|score=1234|key=K|p=e1|add=РФ|z=00" with the texts in
  // Windows-1251, in RFC 4648 base32.
  EXPECT_EQ(http.Urls(),
            (std::vector<std::string>{
                kVersionUrl,
                "http://scores.test/cgi/version.pl?hs&prg=Kelvaro&inf="
                "OR4XAZJ5GB6G4YLNMU64FQGR356HGY3POJST2MJSGM2HY23FPE6UW7DQHVSTC7DBMRSD3UGUPR5D2MBQ"}));
}

// No reply at all, a reply not starting with OK, and an empty reply each end with Failed after
// exactly one request, so the submission is never sent.
TEST(ConnThrd, AnUnusableVersionReplyFailsWithoutSubmitting) {
  for (std::optional<std::string> reply :
       {std::optional<std::string>{}, std::optional<std::string>{"ERROR|maintenance"},
        std::optional<std::string>{""}}) {
    ScriptedHttpClient http;
    http.Answer(reply);
    TConnThrd conn(http, TestServer());
    conn.Start(kRecord);
    EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::Failed) << reply.value_or("<no reply>");
    EXPECT_EQ(http.Urls(), std::vector<std::string>{kVersionUrl});
  }
}

// A submission request that gets no reply still ends in BackToMenu: only the version check decides
// Failed.
TEST(ConnThrd, AFailedSubmissionRequestStillReturnsToTheMenu) {
  ScriptedHttpClient http;
  http.Answer("OK|Kelvaro|1|300|e1|");
  http.Answer(std::nullopt);
  TConnThrd conn(http, TestServer());
  conn.Start(kRecord);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::BackToMenu);
  EXPECT_EQ(http.Urls().size(), 2u);
}

// The first Start meets no reply and fails; the second Start on the same object begins again with
// a fresh version request, giving version, version, submission.
TEST(ConnThrd, RetryRunsTheWholeSequenceAgain) {
  ScriptedHttpClient http;
  http.Answer(std::nullopt);
  http.Answer("OK|Kelvaro|1|300|e2|");
  http.Answer("OK");
  TConnThrd conn(http, TestServer());
  conn.Start(kRecord);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::Failed);
  conn.Start(kRecord);
  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::BackToMenu);
  auto urls = http.Urls();
  ASSERT_EQ(urls.size(), 3u);
  EXPECT_EQ(urls[0], kVersionUrl);
  EXPECT_EQ(urls[1], kVersionUrl);
  EXPECT_NE(urls[2].find("?hs&"), std::string::npos);
}

// Hold keeps the first Get blocked inside the worker, so Busy can be seen true with no outcome
// yet; a second Start while busy adds no requests, which leaves two URLs in all, and the outcome
// is taken once only.
TEST(ConnThrd, TheOutcomeIsHandedOverOnceAfterTheWorkerEnds) {
  ScriptedHttpClient http;
  http.Answer("OK|Kelvaro|1|300|e1|");
  http.Hold();
  TConnThrd conn(http, TestServer());
  EXPECT_FALSE(conn.Busy());
  EXPECT_FALSE(conn.TakeOutcome());

  conn.Start(kRecord);
  http.WaitForRequests(1);
  EXPECT_TRUE(conn.Busy());
  EXPECT_FALSE(conn.TakeOutcome());
  conn.Start(kRecord);  // the waiting dialog takes no answers; nothing restarts
  http.Release();

  EXPECT_EQ(WaitForOutcome(conn), TSubmitOutcome::BackToMenu);
  EXPECT_FALSE(conn.Busy());
  EXPECT_FALSE(conn.TakeOutcome());
  EXPECT_EQ(http.Urls().size(), 2u);
}

// The release thread can only free the held request after the object's destructor has begun, so
// Finished being 2 after the block shows the destructor waited for both requests.
TEST(ConnThrd, ClosingWaitsForTheSubmissionInFlight) {
  ScriptedHttpClient http;
  http.Answer("OK|Kelvaro|1|300|e1|");
  http.Answer("OK");
  http.Hold();
  std::thread release;
  {
    TConnThrd conn(http, TestServer());
    conn.Start(kRecord);
    http.WaitForRequests(1);
    release = std::thread([&http] { http.Release(); });
  }
  // Both requests ran to their end before the object went away.
  EXPECT_EQ(http.Finished(), 2u);
  // Joined after the check; the thread has already done its work by then.
  release.join();
}
}  // namespace
