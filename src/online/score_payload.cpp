/*
 * Turns a submission into the server's payload: BuildPayload joins the fields, PadPayload fills
 * with '0' to a multiple of five bytes, and EncodeSymbols then spells the bytes five bits a symbol
 * through the given alphabet.
 */
#include "online/score_payload.h"

#include <cstdint>

std::string ShiftText(std::string_view cp866) {
  std::string out(cp866);
  for (char& c : out) c = static_cast<char>((static_cast<uint8_t>(c) + 64) & 0xFF);
  return out;
}

std::string BuildPayload(const TSubmission& s, std::string_view echo, char key) {
  std::string p = "type=0";
  p += "|name=";
  p += ShiftText(s.Name);
  p += "|score=";
  p += std::to_string(s.Score);
  p += "|key=";
  p += key;
  p += "|p=";
  p += echo;
  p += "|add=";
  p += ShiftText(s.Country);
  p += "|z=";
  return p;
}

std::string PadPayload(std::string_view payload) {
  std::string padded(payload);
  while (padded.size() % 5 != 0) padded += '0';
  return padded;
}

std::string EncodeSymbols(std::string_view bytes, const std::array<char, 32>& alphabet) {
  std::string out;
  out.reserve((bytes.size() * 8 + 4) / 5);
  // Start with the leading zero bits already held, then emit a symbol
  // whenever five bits are waiting.
  uint32_t bits = 0;
  // For 3 bytes (24 bits), held starts at (5 - 24 % 5) % 5 = 1, so 25 bits give five symbols; a
  // padded payload is a multiple of 40 bits and starts at 0.
  int held = static_cast<int>((5 - bytes.size() * 8 % 5) % 5);
  for (char c : bytes) {
    bits = (bits << 8) | static_cast<uint8_t>(c);
    held += 8;
    while (held >= 5) {
      held -= 5;
      out += alphabet[(bits >> held) & 0x1F];
    }
    // Drops the bits already emitted, so at most four remain before the next byte is shifted in.
    bits &= (1u << held) - 1;
  }
  return out;
}

std::string EncodePayload(std::string_view payload, const std::array<char, 32>& alphabet) {
  return EncodeSymbols(PadPayload(payload), alphabet);
}
