#pragma once
// Writes 16-bit PCM WAV files (the plain RIFF layout every mixer reads).
#include <cstdint>
#include <filesystem>
#include <vector>

// The WAV bytes of mono 16-bit samples at `rate`.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate);

// Writes `bytes` to `path`, throwing std::runtime_error on failure.
void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
