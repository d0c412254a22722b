// Reading a request from the bytes a connection has sent so far: whole,
// not yet whole, or refused with the status the client is told.
#include <gtest/gtest.h>

#include <string>

#include "http_request.h"

namespace {
using score_server::HttpReadState;
using score_server::HttpRequestLimits;
using score_server::ReadHttpRequest;

// At most 256 bytes of headers and 16 bytes of body, the bounds the refusal cases test.
const HttpRequestLimits kLimits{256, 16};

TEST(HttpRequestReader, AWholeRequestGivesItsMethodPathAndDecodedQuery) {
  // %2E decodes in the path and + becomes a space in query values. A parameter with an empty name
  // is dropped, and everything from # on is cut off.
  const std::string text =
      "GET /cgi/version%2Epl?hs&prg=Kelvaro&inf=AB%3D+C&inf=second&=nokey#frag HTTP/1.1\r\n"
      "Host: x\r\n\r\nGET /next";
  auto read = ReadHttpRequest(text, kLimits);
  ASSERT_EQ(read.State, HttpReadState::Complete);
  EXPECT_EQ(read.Request.Method, "GET");
  EXPECT_EQ(read.Request.Path, "/cgi/version.pl");
  EXPECT_TRUE(read.Request.HasParam("hs"));
  // A key without "=" is present with an empty value.
  EXPECT_EQ(read.Request.Param("hs"), "");
  EXPECT_EQ(read.Request.Param("prg"), "Kelvaro");
  EXPECT_EQ(read.Request.Param("inf"), "AB= C");  // the first of two
  EXPECT_FALSE(read.Request.HasParam(""));
  EXPECT_FALSE(read.Request.HasParam("frag"));
  // HTTP/1.1 without a Connection header keeps the connection alive.
  EXPECT_TRUE(read.Request.KeepAlive);
  // The next request, sent right behind, is left for later.
  EXPECT_EQ(text.substr(read.Used), "GET /next");
}

TEST(HttpRequestReader, WaitsUntilTheHeadersAndTheBodyHaveArrived) {
  // The leading empty line is skipped. Every shorter prefix, down to the one missing only the last
  // body byte, must give NeedMore.
  const std::string whole = "\r\nPOST /x HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello";
  for (std::size_t cut = 0; cut < whole.size(); ++cut)
    EXPECT_EQ(ReadHttpRequest(whole.substr(0, cut), kLimits).State, HttpReadState::NeedMore) << cut;
  auto read = ReadHttpRequest(whole, kLimits);
  ASSERT_EQ(read.State, HttpReadState::Complete);
  // Used covers the headers and the whole body.
  EXPECT_EQ(read.Used, whole.size());
  // Bare line feeds end lines too.
  EXPECT_EQ(ReadHttpRequest("GET / HTTP/1.1\nHost: x\n\n", kLimits).State, HttpReadState::Complete);
}

TEST(HttpRequestReader, KeepAliveFollowsTheVersionAndTheConnectionHeader) {
  struct Case {
    const char* head;
    bool keepAlive;
  };
  // Header names and the close token match regardless of case, and a keep-alive token anywhere in
  // a list keeps an HTTP/1.0 connection open.
  for (const Case& c : {Case{"GET / HTTP/1.1\r\n", true}, Case{"GET / HTTP/1.0\r\n", false},
                        Case{"GET / HTTP/1.1\r\nConnection: Close\r\n", false},
                        Case{"GET / HTTP/1.0\r\nconnection: foo, keep-alive\r\n", true}}) {
    // The appended blank line ends the headers.
    auto read = ReadHttpRequest(std::string(c.head) + "\r\n", kLimits);
    ASSERT_EQ(read.State, HttpReadState::Complete) << c.head;
    EXPECT_EQ(read.Request.KeepAlive, c.keepAlive) << c.head;
  }
}

TEST(HttpRequestReader, RefusesWhatItCannotReadSafely) {
  struct Case {
    const char* what;
    std::string text;
    int status;
  };
  // Refusals: 505 for another HTTP major version and 501 for chunked bodies. 413 for lengths over
  // 16, including one too long for any integer. 431 once the headers pass 256 bytes, even
  // unfinished, and 400 for the rest. 300 empty lines get 400, not 431.
  const Case cases[] = {
      {"no version", "GET /\r\n\r\n", 400},
      {"two spaces", "GET  / HTTP/1.1\r\n\r\n", 400},
      {"target not a path", "GET http://a/ HTTP/1.1\r\n\r\n", 400},
      {"bad method", "G(T / HTTP/1.1\r\n\r\n", 400},
      {"not HTTP", "GET / FTP/1.1\r\n\r\n", 400},
      {"HTTP/2", "GET / HTTP/2.0\r\n\r\n", 505},
      {"header without colon", "GET / HTTP/1.1\r\nHost x\r\n\r\n", 400},
      {"space before colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", 400},
      {"folded header", "GET / HTTP/1.1\r\nA: b\r\n c\r\n\r\n", 400},
      {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501},
      {"body over the limit", "POST / HTTP/1.1\r\nContent-Length: 17\r\n\r\n", 413},
      {"huge body length", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
      {"two body lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", 400},
      {"signed body length", "POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\n", 400},
      {"headers over the limit, whole", "GET / HTTP/1.1\r\nA: " + std::string(300, 'a') + "\r\n\r\n", 431},
      {"headers over the limit, unfinished", "GET /" + std::string(300, 'a'), 431},
      {"endless empty lines", std::string(300, '\n'), 400},
  };
  for (const Case& c : cases) {
    auto read = ReadHttpRequest(c.text, kLimits);
    EXPECT_EQ(read.State, HttpReadState::Refused) << c.what;
    EXPECT_EQ(read.Status, c.status) << c.what;
  }
}

TEST(HttpRequestReader, BrokenEscapesStayAsWritten) {
  // A truncated or non-hex escape is kept verbatim. The second argument decides whether + becomes
  // a space; with false it stays.
  EXPECT_EQ(score_server::DecodeUrl("a%2", true), "a%2");
  EXPECT_EQ(score_server::DecodeUrl("%zz%41+", false), "%zzA+");
  // %00 decodes to a NUL byte, and the result is not cut at it.
  EXPECT_EQ(score_server::DecodeUrl("%00", true), std::string(1, '\0'));
}
}  // namespace
