/*
 * Checks the byte layouts of the saved settings and records files and how files read back when
 * absent or short. Settings encode to 20 bytes and the records table to 160 bytes of ten 16-byte
 * entries, and each layout must decode back to an equal value. Settings and records files one byte
 * short of their layouts, and a 5-byte boss.dat, read as missing, while a settings file written by
 * WriteSettings reads back equal.
 */
#include <gtest/gtest.h>

#include "engine/cp866.h"
#include "engine/program_folder.h"
#include "shell/records.h"
#include "support/temp_folder.h"

TEST(SettingsFile, DefaultsAndLayoutByteForByte) {
  TSettings s;
  // Byte 0 holds WindowMode, which the second half of the test clears, and bytes 14 and 15 hold
  // the boss key.
  const std::vector<uint8_t> expected = {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 88, 0, 0, 0, 0, 0};
  EXPECT_EQ(s.Encode(), expected);
  s.WindowMode = 0;
  s.Country = TShortText::From(Cp866("РОССИЯ"));
  // The two halves of 0x1234 differ, so bytes 14 and 15 show the little-endian order: 0x34 comes
  // first, then 0x12.
  s.BossKey = 0x1234;
  s.BossShift = 1;
  s.BossCtrl = 1;
  auto bytes = s.Encode();
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(bytes[0], 0);
  // Byte 3 is the country's length, six letters, and its CP866 characters start at byte 4.
  EXPECT_EQ(bytes[3], 6);
  EXPECT_EQ(static_cast<uint8_t>(bytes[4]), 0x90);  // Р
  EXPECT_EQ(bytes[14], 0x34);
  EXPECT_EQ(bytes[15], 0x12);
  // Both boss modifiers are set, and they land in bytes 16 and 18, with byte 17 left at 0.
  EXPECT_EQ(bytes[16], 1);
  EXPECT_EQ(bytes[17], 0);
  EXPECT_EQ(bytes[18], 1);
  EXPECT_EQ(TSettings::Decode(bytes.data()), s);
}

TEST(RecordsFile, DefaultTableLayout) {
  auto table = TRecordTable::Defaults();
  auto bytes = table.Encode();
  ASSERT_EQ(bytes.size(), 160u);
  for (int i = 0; i < 10; ++i) {
    // Each entry holds a length byte, the name from byte 1, a zero at byte 11 and a little-endian
    // score in bytes 12 to 15. Entry i scores 1000 - 100 * i, so the scores run from 1000 down to
    // 100.
    const uint8_t* e = bytes.data() + 16 * i;
    EXPECT_EQ(e[0], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e + 1), 4), Cp866("ВАНЯ"));
    EXPECT_EQ(e[11], 0);
    int32_t score = e[12] | e[13] << 8 | e[14] << 16 | e[15] << 24;
    EXPECT_EQ(score, 1000 - 100 * i);
  }
  EXPECT_EQ(TRecordTable::Decode(bytes.data()), table);
}

// The text holds ten characters at most, so a length byte of 200 is read as 10.
TEST(ShortText, OverlongLengthByteReadsAsTen) {
  TShortText t;
  t.Length = 200;
  t.Chars.fill('A');
  EXPECT_EQ(t.Text(), std::string(10, 'A'));
}

TEST(SavedFiles, MissingOrShortFilesReadAsMissing) {
  TTempFolder dir(false);
  TProgramFolder folder(dir.Path());
  EXPECT_FALSE(ReadSettings(folder));
  EXPECT_FALSE(ReadRecords(folder));
  EXPECT_FALSE(ReadRestartRecord(folder));
  // Each file is one byte short of its layout: 19 of 20 and 159 of 160, and 5 bytes for boss.dat
  // against the six of a restart record.
  folder.WriteFileAtomic("data\\settings.dat", std::vector<uint8_t>(19, 1));
  folder.WriteFileAtomic("data\\records.dat", std::vector<uint8_t>(159, 1));
  folder.WriteFileAtomic("data\\boss.dat", std::vector<uint8_t>(5, 1));
  EXPECT_FALSE(ReadSettings(folder));
  EXPECT_FALSE(ReadRecords(folder));
  EXPECT_FALSE(ReadRestartRecord(folder));
  TSettings s;
  s.Music = 0;
  ASSERT_TRUE(WriteSettings(folder, s));
  EXPECT_EQ(ReadSettings(folder), s);
}
