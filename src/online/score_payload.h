#pragma once
// The submission's payload: a "|"-separated text turned into symbols of a
// 32-symbol alphabet, five bits a symbol.
#include <array>
#include <string>
#include <string_view>

#include "online/score_submission.h"

// Each byte c becomes (c + 64) mod 256: the CP866 capitals 0x80..0x9F the
// name entry produces arrive as the Windows-1251 capitals 0xC0..0xDF.
std::string ShiftText(std::string_view cp866);

// "type=0|name=...|score=...|key=K|p=<echo>|add=...|z=", not yet padded.
std::string BuildPayload(const TSubmission& s, std::string_view echo, char key);

// Appends "0" until the length is a multiple of 5.
std::string PadPayload(std::string_view payload);

// Spells the bytes' bits, most significant first, as symbols of five bits;
// leading zero bits make the count a multiple of five ("abc" gives the
// symbols 6, 2, 24, 19, 3).
std::string EncodeSymbols(std::string_view bytes, const std::array<char, 32>& alphabet);

// PadPayload then EncodeSymbols: every 5 characters give 8 symbols.
std::string EncodePayload(std::string_view payload, const std::array<char, 32>& alphabet);
