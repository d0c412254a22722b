// The payload text and its 5-bit spelling, checked against RFC 4648 base32
// (the build's default alphabet), computed independently.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/cp866.h"
#include "online/score_payload.h"

namespace {
// Spelled out here rather than taken from the build, so the expected strings do not come from the
// code under test.
constexpr std::array<char, 32> kBase32 = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K',
                                          'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V',
                                          'W', 'X', 'Y', 'Z', '2', '3', '4', '5', '6', '7'};

// Lets an expected output be written as 5-bit values instead of letters.
std::string Symbols(std::initializer_list<int> indexes) {
  std::string s;
  for (int i : indexes) s += kBase32[i];
  return s;
}

// Twenty-four bits get one zero bit in front to make 25: the first symbol is that zero plus the
// top four bits 0110 of 'a' (0x61), which is 6.
TEST(ScorePayload, ThreeBytesTakeOneLeadingZeroBitAndGiveFiveSymbols) {
  EXPECT_EQ(EncodeSymbols("abc", kBase32), Symbols({6, 2, 24, 19, 3}));
}

// Two '0' characters bring 23 to 25 bytes, which is 200 bits and so 40 symbols.
TEST(ScorePayload, TwentyThreeCharactersGetTwoZerosAndFortySymbols) {
  const std::string payload = "type=0|name=|score=7|z=";
  ASSERT_EQ(payload.size(), 23u);
  EXPECT_EQ(PadPayload(payload), payload + "00");
  EXPECT_EQ(EncodePayload(payload, kBase32), "OR4XAZJ5GB6G4YLNMU6XY43DN5ZGKPJXPR5D2MBQ");
}

// An empty payload needs no padding and encodes to nothing.
TEST(ScorePayload, LengthsAlreadyAMultipleOfFiveStayUnpadded) {
  EXPECT_EQ(PadPayload("12345"), "12345");
  EXPECT_EQ(PadPayload(""), "");
  EXPECT_EQ(EncodePayload("", kBase32), "");
}

// Every case adds 0x40 modulo 256: 0xC0 wraps to 0x00, 0xFF to 0x3F, and a lower-case 'a' (0x61)
// becomes 0xA1, so the shift is not limited to capitals.
TEST(ScorePayload, ShiftTurnsCp866CapitalsIntoWindows1251Capitals) {
  struct Case {
    unsigned char in, out;
  };
  for (Case c : {Case{0x80, 0xC0}, Case{0x9F, 0xDF}, Case{0xC0, 0x00}, Case{0xFF, 0x3F},
                 Case{'a', 0xA1}}) {
    std::string shifted = ShiftText(std::string(1, static_cast<char>(c.in)));
    ASSERT_EQ(shifted.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(shifted[0]), c.out) << "byte " << int(c.in);
  }
}

// The fields keep a fixed order and end with an empty z field that the padding fills later.
TEST(ScorePayload, FieldsFollowTheServerLayout) {
  TSubmission s{Cp866("ВАСЯ"), Cp866("РФ"), 1234};
  EXPECT_EQ(BuildPayload(s, "e1", 'K'),
            "type=0|name=\xC2\xC0\xD1\xDF|score=1234|key=K|p=e1|add=\xD0\xD4|z=");
}

// A negative score is written with its sign, and the echo and key go in unchanged.
TEST(ScorePayload, EmptyTextsLeaveTheirFieldsEmpty) {
  EXPECT_EQ(BuildPayload({"", "", 0}, "", 'K'), "type=0|name=|score=0|key=K|p=|add=|z=");
  EXPECT_EQ(BuildPayload({"", "", -42}, "x", 'Q'), "type=0|name=|score=-42|key=Q|p=x|add=|z=");
}
}  // namespace
