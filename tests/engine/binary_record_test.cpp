/*
 * Tests the record codec and text conversion: the 10-byte extended float encoder and decoder,
 * compared against x87 long double on x86-64. Record writer and reader fields must be
 * little-endian at their offsets, with reads past the end throwing. Cyrillic text must convert to
 * CP866 and back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/binary_record.h"
#include "engine/cp866.h"

TEST(ExtendedCodec, RoundTripsTheGamesValuesExactly) {
  // The values cover exact fractions, a denormal, a large exponent and the smallest normal
  // negated, and each must come back bit-exact.
  const extended values[] = {0.0L, 1.0L, -1.0L, 16.0L / 15.0L, 8.0L / 15.0L, -0.03L, 0.01333L,
                             5.405L, 1e-4940L /* denormal */, 1e4000L, -std::numeric_limits<extended>::min()};
  for (extended v : values) {
    uint8_t raw[10];
    EncodeExtended(v, raw);
    EXPECT_EQ(DecodeExtended(raw), v) << static_cast<double>(v);
  }
}

TEST(ExtendedCodec, MatchesTheX87LayoutInMemory) {
  // On x86-64 long double is the x87 format: its first 10 bytes are the file's.
  for (extended v : {1.0L, -2.5L, 16.0L / 15.0L, 123456.789L}) {
    uint8_t raw[10];
    EncodeExtended(v, raw);
    // A long double may take more than 10 bytes in memory, so the buffer is zeroed and only the
    // first 10 bytes are compared.
    uint8_t memory[sizeof(extended)] = {};
    std::memcpy(memory, &v, sizeof v);
    EXPECT_EQ(0, std::memcmp(raw, memory, 10)) << static_cast<double>(v);
  }
}

TEST(ExtendedCodec, KeepsInfinityAndNan) {
  uint8_t raw[10];
  EncodeExtended(std::numeric_limits<extended>::infinity(), raw);
  EXPECT_TRUE(std::isinf(DecodeExtended(raw)));
  EncodeExtended(std::numeric_limits<extended>::quiet_NaN(), raw);
  EXPECT_TRUE(std::isnan(DecodeExtended(raw)));
}

TEST(RecordFields, AreLittleEndianAtTheirOffsets) {
  // The 16-byte record holds a U16 at bytes 0 to 1, an I32 at 2 to 5 and an extended at 6 to 15.
  TRecordWriter w(16);
  w.U16(0, 0x1234);
  w.I32(2, -2);
  w.Extended(6, 1.0L);
  const auto& b = w.Bytes();
  EXPECT_EQ(b[0], 0x34);
  EXPECT_EQ(b[1], 0x12);
  EXPECT_EQ(b[2], 0xFE);
  // -2 is 0xFFFFFFFE, so its lowest byte is 0xFE and its highest is 0xFF.
  EXPECT_EQ(b[5], 0xFF);
  EXPECT_EQ(b[13], 0x80);  // explicit integer bit of the mantissa
  // The exponent 16383 is 0x3FFF, stored low byte first at bytes 14 and 15.
  EXPECT_EQ(b[14], 0xFF);  // exponent 16383
  EXPECT_EQ(b[15], 0x3F);
  TRecordReader r(b.data(), b.size());
  EXPECT_EQ(r.U16(0), 0x1234);
  EXPECT_EQ(r.I32(2), -2);
  EXPECT_EQ(r.Extended(6), 1.0L);
  // An extended at offset 7 would end at byte 17 of a 16-byte record, so the read throws.
  EXPECT_THROW(r.Extended(7), std::out_of_range);
}

TEST(Cp866, ConvertsTheGamesTextBothWays) {
  EXPECT_EQ(Cp866("ВАНЯ"), std::string("\x82\x80\x8D\x9F"));
  EXPECT_EQ(Cp866("П А У З А"), std::string("\x8F \x80 \x93 \x87 \x80"));
  EXPECT_EQ(Cp866("ё"), std::string("\xF1"));
  EXPECT_EQ(Utf8FromCp866(Cp866("КОНЧИЛОСЬ ВРЕМЯ! abc_1")), "КОНЧИЛОСЬ ВРЕМЯ! abc_1");
  // A character that has no CP866 code becomes '?'.
  EXPECT_EQ(Cp866("€"), "?");
}
