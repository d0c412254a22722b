#pragma once
// Writing what the generator makes: art packs and plain files.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

// An art pack: a directory of u32 offset + u32 size at 8 * k for image k,
// then the pictures' bytes one after another.
Bytes EncodePack(const std::vector<Bytes>& images);
// Writes the file whole, creating its folder; throws when it cannot.
void WriteFile(const std::filesystem::path& file, const Bytes& bytes);
void WriteText(const std::filesystem::path& file, std::string_view text);
