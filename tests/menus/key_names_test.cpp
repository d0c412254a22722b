/*
 * Checks the key-name table against CP866 text: sample codes from each keyboard row give their
 * names, exactly 59 codes from -1 to 300 are named, and every code IsTextKey accepts names one
 * distinct single-byte capital letter, 32 of them in all.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/cp866.h"
#include "menus/key_names.h"

namespace {

struct NamedKey {
  int32_t Code;
  const char* Name;  // UTF-8
};

TEST(KeyNames, NamesTheKeysOfEachRow) {
  const NamedKey cases[] = {{1, "ESCAPE"}, {2, "1"},   {10, "9"},  {11, "0"},  {12, "-"},
                            {13, "="},     {14, "BACKSPACE"},      {15, "TAB"}, {16, "Й"},
                            {25, "З"},     {27, "Ъ"},  {30, "Ф"},  {39, "Ж"},  {40, "Э"},
                            {44, "Я"},     {52, "Ю"},  {59, "F1"}, {68, "F10"}, {87, "F11"},
                            {88, "F12"}};
  for (const NamedKey& c : cases) {
    SCOPED_TRACE(c.Code);
    ASSERT_TRUE(KeyName(c.Code).has_value());
    // Expected names are written in UTF-8 and converted with Cp866, so the comparison is byte for
    // byte.
    EXPECT_EQ(*KeyName(c.Code), Cp866(c.Name));
  }
}

TEST(KeyNames, FiftyNineKeysHaveNames) {
  int named = 0;
  // The scan starts below 0 and runs past the byte range, so a named code outside 0..255 would
  // also be counted.
  for (int32_t code = -1; code <= 300; ++code) named += KeyName(code).has_value() ? 1 : 0;
  EXPECT_EQ(named, 59);
  for (int32_t code : {0, 28, 29, 41, 42, 43, 53, 58, 69, 86, 89, 197, 200, 255})
    EXPECT_FALSE(KeyName(code).has_value()) << code;
}

TEST(KeyNames, TheLetterRowsGiveThirtyTwoDistinctCyrillicCapitals) {
  std::set<std::string> letters;
  for (int32_t code = 0; code < 256; ++code) {
    if (!IsTextKey(code)) continue;
    auto name = KeyName(code);
    ASSERT_TRUE(name.has_value()) << code;
    ASSERT_EQ(name->size(), 1u) << code;
    const auto byte = static_cast<unsigned char>((*name)[0]);
    EXPECT_TRUE(byte >= 0x80 && byte <= 0x9F) << code;  // А..Я in CP866
    letters.insert(*name);
  }
  EXPECT_EQ(letters.size(), 32u);
}

}  // namespace
