#pragma once
// A stored fuzzer input: hex digits, any spacing, and "#" comment lines that
// say what the input once broke.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// nullopt when the text holds anything but hex pairs, spaces and comments.
std::optional<std::vector<uint8_t>> ParseHexCase(std::string_view text);
std::optional<std::vector<uint8_t>> ReadHexCase(const std::filesystem::path& file);
