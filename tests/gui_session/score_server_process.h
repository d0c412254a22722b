#pragma once
// The built score server, started for one test on a free loopback port with
// its own database.
#include <filesystem>
#include <string>

#include "support/child_process.h"

class TScoreServerProcess {
 public:
  explicit TScoreServerProcess(std::filesystem::path database);
  // True once the server says where it listens.
  bool Start();
  // "http://127.0.0.1:<port>"
  const std::string& BaseUrl() const { return baseUrl_; }
  std::string Output() const;

 private:
  std::filesystem::path database_, output_;
  std::string baseUrl_;
  TChildProcess process_;
};
