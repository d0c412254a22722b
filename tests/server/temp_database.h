/*
 * Makes a uniquely named folder under the system temp directory on construction and deletes it
 * with all contents on destruction. Path names a SQLite file inside that folder, which this class
 * never creates itself.
 */
#pragma once
// A database file name in a fresh temporary folder, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

class TempDatabase {
 public:
  TempDatabase() {
    std::random_device random;
    folder_ = std::filesystem::temp_directory_path() /
              ("kelvaro-scores-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(folder_);
  }
  ~TempDatabase() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;

  std::string Path() const { return (folder_ / "scores.sqlite").string(); }

 private:
  std::filesystem::path folder_;
};
