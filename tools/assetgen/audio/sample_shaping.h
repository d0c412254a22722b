#pragma once
// Turns a rendered instrument wave into 16-bit sample data at a fixed peak,
// so every instrument uses the full resolution and the song's volumes alone
// set the balance.
#include <cstdint>
#include <vector>

std::vector<int16_t> ToSampleData(const std::vector<double>& wave);
std::vector<int16_t> ToSampleData(const std::vector<float>& wave);
