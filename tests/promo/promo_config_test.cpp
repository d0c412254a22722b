/*
 * Tests ParsePromoConfig on texts built by Config, with Exists answering only for the paths in
 * kFiles, so file checks need no disk. Each broken case changes one piece of the valid text
 * through Replace. The second test reads the fields back and checks the counter size used when the
 * size flag is not exactly "TRUE".
 */
#include <gtest/gtest.h>

#include <set>

#include "promo/promo_config.h"

namespace {
// Paths are stored with backslashes as the config writes them and are matched as exact strings.
const std::set<std::string> kFiles = {"wdata\\back.png", "wdata\\n.png", "wdata\\h.png", "wdata\\d.png",
                                      "wdata\\game.url"};
bool Exists(const std::string& path) { return kFiles.count(path) > 0; }

// Two buttons: one file button, then the exit button.
std::string Config(const std::string& countdown = "3", const std::string& sizeLine = "TRUE\n20\n") {
  // The first button's lines end with a target path; the second button's end with a third picture,
  // and the parser reports its target as "exit". The text ends with the counter position,
  // countdown, colour and size lines.
  return "2\n"
         "wdata\\back.png\n"
         "10 20 100 50\n"
         "10 20 100 50\n"
         "wdata\\n.png\n"
         "wdata\\h.png\n"
         "wdata\\game.url\n"
         "  600 500 150 60\n"
         "600 500 150 60\n"
         "600 500 150 60\n"
         "wdata\\n.png\n"
         "wdata\\h.png\n"
         "wdata\\d.png\n"
         "400 300\n" +
         countdown + "\n255 128 0\n" + sizeLine;
}

// Only the first match is replaced; a missing text makes find return npos and replace throw
// std::out_of_range.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}
}  // namespace

TEST(PromoConfig, ValidAndBrokenFiles) {
  struct Case {
    const char* name;
    std::string text;
    bool valid;
  } cases[] = {
      {"valid, leading spaces skipped", Config(), true},
      {"Windows line ends", Replace(Config(), "400 300\n", "400 300\r\n"), true},
      {"two spaces between numbers", Replace(Config(), "400 300", "400  300"), false},
      {"a number that is not an integer", Replace(Config(), "400 300", "400 3x0"), false},
      {"a rectangle with three numbers", Replace(Config(), "10 20 100 50\n10", "10 20 100\n10"), false},
      {"missing last line", Config("3", "TRUE\n"), false},
      {"missing picture", Replace(Config(), "wdata\\d.png", "wdata\\gone.png"), false},
      {"missing target file", Replace(Config(), "wdata\\game.url", "wdata\\gone.url"), false},
      {"empty path", Replace(Config(), "wdata\\back.png", ""), false},
      {"no buttons", Replace(Config(), "2\nwdata", "0\nwdata"), false},
      {"lower-case true reads no size", Config("3", "true\n"), true},
      {"countdown 0", Config("0"), true},
      {"empty file", "", false},
  };
  // EXPECT keeps checking the remaining cases after a failure, and the case name tells which one
  // failed.
  for (const auto& c : cases) {
    auto config = ParsePromoConfig(c.text, Exists);
    EXPECT_EQ(config.has_value(), c.valid) << c.name;
  }
}

TEST(PromoConfig, FieldsAndTheDefaultCounterSize) {
  auto config = ParsePromoConfig(Config(), Exists);
  ASSERT_TRUE(config);
  ASSERT_EQ(config->Buttons.size(), 2u);
  EXPECT_EQ(config->Buttons[0].Target, "wdata\\game.url");
  EXPECT_EQ(config->Buttons[0].DisabledPicture, "wdata\\n.png");
  EXPECT_EQ(config->Buttons[1].Target, "exit");
  EXPECT_EQ(config->Buttons[1].DisabledPicture, "wdata\\d.png");
  EXPECT_EQ(config->CounterX, 400);
  EXPECT_EQ(config->CountdownStart, 3);
  EXPECT_EQ(config->CounterColor[1], 128);
  EXPECT_TRUE(config->SizeGiven);
  EXPECT_EQ(config->CounterSize, 20);

  // Lowercase "true" counts as no size given, so the text needs no size number after it.
  auto lower = ParsePromoConfig(Config("3", "true\n"), Exists);
  ASSERT_TRUE(lower);
  EXPECT_FALSE(lower->SizeGiven);
  EXPECT_EQ(lower->CounterSize, 24) << "0.4 x the exit button's height of 60";
}
