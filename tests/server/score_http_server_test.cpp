// The score server over real loopback HTTP: the game's three requests, the
// refusals, and 404 for everything else.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>

#include "online/score_payload.h"
#include "running_score_server.h"
#include "server_settings.h"

namespace {
// Built the same way as in the running server's constructor, so payloads encoded here use the key
// and alphabet the server decodes with.
const score_server::PayloadSettings kSettings = score_server::PayloadSettingsFromBuild();
const std::string kScript = "/cgi/version.pl";
const std::string kVasya = "\xC2\xC0\xD1\xDF";  // ВАСЯ in Windows-1251

class ScoreHttpServerTest : public ::testing::Test {
 protected:
  httplib::Result Get(const std::string& target) { return client_.Get(target.c_str()); }

  // Returns the text between the last two '|' separators. Example: for the body "OK|x|1|300|abc|",
  // end is 14 and start is 10, so substr(11, 3) gives "abc".
  std::string IssueEcho() {
    auto res = Get(kScript + "?version&prg=Kelvaro");
    EXPECT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // "OK|Kelvaro|1|300|<echo>|"
    std::string body = res->body;
    auto end = body.rfind('|');
    auto start = body.rfind('|', end - 1);
    return body.substr(start + 1, end - start - 1);
  }

  // Builds the plain '|'-separated payload that a submission carries. Key and score default to
  // accepted values, so each refusal case below changes just one field.
  static std::string Payload(const std::string& name, const std::string& echo,
                             char key = kSettings.Key, const std::string& score = "777") {
    return "type=0|name=" + name + "|score=" + score + "|key=" + std::string(1, key) +
           "|p=" + echo + "|add=\xD0\xD4|z=";
  }

  // The encoded payload goes in verbatim as the inf parameter, so any percent-encoding the URL
  // needs must already be in it.
  httplib::Result Submit(const std::string& encoded) {
    return Get(kScript + "?hs&prg=Kelvaro&inf=" + encoded);
  }
  httplib::Result SubmitPayload(const std::string& payload) {
    return Submit(EncodePayload(payload, kSettings.Alphabet));
  }

  // Asks for the best 1000, far more than these tests ever store, so the size is the number of
  // stored results.
  std::size_t StoredCount() { return server_.Store().Best(1000).size(); }

  RunningScoreServer server_;
  // Declared after server_ so that it is constructed once the server has bound and Port() holds
  // the real port.
  httplib::Client client_{"127.0.0.1", server_.Port()};
};

TEST_F(ScoreHttpServerTest, VersionCheckHandsOutAFreshEchoInTheFifthField) {
  auto res = Get(kScript + "?version&prg=Kelvaro");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body.substr(0, 3), "OK|");
  EXPECT_EQ(std::count(res->body.begin(), res->body.end(), '|'), 5);
  // Two successive checks must hand out different values; otherwise one value could cover two
  // submissions.
  EXPECT_NE(IssueEcho(), IssueEcho());
}

TEST_F(ScoreHttpServerTest, AnAcceptedResultShowsOnTheRecordsPage) {
  auto res = SubmitPayload(Payload(kVasya, IssueEcho()));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "OK");

  auto page = Get(kScript + "?prg=Kelvaro&show&type=0");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  // The name arrives as Windows-1251 bytes and is expected on the page as UTF-8 text.
  EXPECT_NE(page->body.find("<td>ВАСЯ</td><td>РФ</td><td class=\"n\">777</td>"),
            std::string::npos)
      << page->body;
}

TEST_F(ScoreHttpServerTest, AnEchoValueIsGoodForOneResult) {
  std::string echo = IssueEcho();
  ASSERT_EQ(SubmitPayload(Payload(kVasya, echo))->status, 200);
  // The same echo a second time is refused with 403 even though the payload is otherwise valid,
  // and the count shows the first result was not stored again.
  auto replay = SubmitPayload(Payload(kVasya, echo));
  ASSERT_TRUE(replay);
  EXPECT_EQ(replay->status, 403);
  EXPECT_EQ(replay->body.substr(0, 6), "ERROR|");
  EXPECT_EQ(StoredCount(), 1u);
}

TEST_F(ScoreHttpServerTest, MalformedSubmissionsAreRefusedAndStoreNothing) {
  // Either of two letters, chosen so that it can never equal the build's key.
  const char otherKey = kSettings.Key == 'X' ? 'Y' : 'X';
  struct Case {
    const char* what;
    std::string encoded;
    int status;
  };
  // Each case gets an echo of its own, so only the fault named can refuse it.
  const Case cases[] = {
      {"wrong key", EncodePayload(Payload(kVasya, IssueEcho(), otherKey), kSettings.Alphabet), 403},
      {"unknown echo", EncodePayload(Payload(kVasya, "feedface"), kSettings.Alphabet), 403},
      {"bad base32", "MZXW6YTBOI%3D%3D%3D%3D%3D%3D", 400},
      {"over-long name",
       EncodePayload(Payload(std::string(11, '\xC0'), IssueEcho()), kSettings.Alphabet), 400},
      {"sql injection",
       EncodePayload(Payload("');DROP TABLE scores;--", IssueEcho()), kSettings.Alphabet), 400},
      {"html injection",
       EncodePayload(Payload("<b>\xC0</b>", IssueEcho()), kSettings.Alphabet), 400},
      {"negative score",
       EncodePayload(Payload(kVasya, IssueEcho(), kSettings.Key, "-5"), kSettings.Alphabet), 400},
      {"over-long payload", std::string(600, kSettings.Alphabet[1]), 400},
      {"no payload", "", 400},
  };
  // Whatever its status, every case must answer with an ERROR| body and must reach nothing in the
  // store; the records page then shows the empty-table notice.
  for (const Case& c : cases) {
    auto res = Submit(c.encoded);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what;
    EXPECT_EQ(res->body.substr(0, 6), "ERROR|") << c.what;
  }
  EXPECT_EQ(StoredCount(), 0u);
  auto page = Get(kScript + "?prg=Kelvaro&show&type=0");
  EXPECT_NE(page->body.find("Результатов пока нет"), std::string::npos);
}

TEST_F(ScoreHttpServerTest, EverythingElseIsNotFound) {
  // Only the exact script path, with the exact query shapes used by the requests above, is served.
  // A similar path, an extra path segment, a missing or different prg, a missing show type, a type
  // other than 0, and a traversal attempt all get 404.
  for (const char* target :
       {"/", "/cgi/version.pl", "/cgi/versionXpl?version&prg=Kelvaro", "/cgi/version.pl/x?version&prg=Kelvaro",
        "/cgi/version.pl?version", "/cgi/version.pl?version&prg=Other",
        "/cgi/version.pl?prg=Kelvaro&show&type=1", "/cgi/version.pl?prg=Kelvaro&show",
        "/cgi/version.pl?prg=Kelvaro", "/etc/passwd", "/cgi/../../etc/passwd"}) {
    auto res = Get(target);
    ASSERT_TRUE(res) << target;
    EXPECT_EQ(res->status, 404) << target;
  }
  // Only GET is routed: the same target sent as POST or HEAD is not found.
  auto post = client_.Post("/cgi/version.pl?version&prg=Kelvaro", "x", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 404);
  auto head = client_.Head("/cgi/version.pl?version&prg=Kelvaro");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 404);
}
}  // namespace
