/*
 * Checks PlayerDataFolder against pairs of XDG data folder and home: an absolute data folder gets
 * the program's folder inside it, otherwise the home's .local/share is used, and an unset, empty
 * or relative home gives an empty path.
 */
#include <gtest/gtest.h>

#include "platform/program_location.h"

TEST(PlayerDataFolder, FollowsTheXdgRules) {
  const struct {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/x/data", "/home/p", "/x/data/kelvaro"},
      {nullptr, "/home/p", "/home/p/.local/share/kelvaro"},
      {"", "/home/p", "/home/p/.local/share/kelvaro"},
      {"relative/data", "/home/p", "/home/p/.local/share/kelvaro"},  // relative: ignored
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
      {"", "relative", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayerDataFolder(c.xdg, c.home), std::filesystem::path(c.expected))
        << (c.xdg ? c.xdg : "(unset)") << ", " << (c.home ? c.home : "(unset)");
}
