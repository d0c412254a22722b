/*
 * Checks how a version reply is judged: accepted only when it starts with a case-sensitive "OK",
 * and the echo taken from its fifth bar-separated field.
 */
#include <gtest/gtest.h>

#include "online/version_reply.h"

namespace {
TEST(VersionReply, OnlyRepliesStartingWithOkAreAccepted) {
  struct Case {
    const char* reply;
    bool accepted;
  };
  for (Case c : {Case{"OK|Kelvaro|1|300|abc|", true}, Case{"OK", true}, Case{"OKAY", true},
                 Case{"", false}, Case{"O", false}, Case{"ok|a|b|c|d|", false},
                 Case{" OK", false}, Case{"ERROR|bad", false}})
    EXPECT_EQ(VersionAccepted(c.reply), c.accepted) << '"' << c.reply << '"';
}

// Four bars give no echo even with text after the last one, and an empty fifth field gives an
// empty echo.
TEST(VersionReply, EchoIsTheFifthFieldWhenFiveBarsArePresent) {
  struct Case {
    const char* reply;
    const char* echo;
  };
  for (Case c : {Case{"OK|Kelvaro|1|300|abc|", "abc"}, Case{"OK|a|b|c|d|e|f", "d"},
                 Case{"OK||||x|", "x"}, Case{"OK|a|b|c|d", ""}, Case{"OK", ""},
                 Case{"OK|a|b|c||", ""}})
    EXPECT_EQ(EchoValue(c.reply), c.echo) << '"' << c.reply << '"';
}
}  // namespace
