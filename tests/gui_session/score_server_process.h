#pragma once
// The built score server, started for one test on a free loopback port with
// its own database.
#include <filesystem>
#include <optional>
#include <string>

#include "support/child_process.h"

class TScoreServerProcess {
 public:
  explicit TScoreServerProcess(std::filesystem::path database);
  // `database`: a file or a postgresql:// URI; its output goes to `folder`.
  TScoreServerProcess(std::string database, std::filesystem::path folder);
  // True once the server says where it listens (again after Terminate).
  bool Start();
  // SIGTERM, then its exit status once it ended within `seconds`.
  std::optional<int> Terminate(double seconds = 60);
  pid_t Pid() const { return process_.Pid(); }
  // "http://127.0.0.1:<port>"
  const std::string& BaseUrl() const { return baseUrl_; }
  std::string Output() const;

 private:
  std::string database_;
  std::filesystem::path output_;
  std::string baseUrl_;
  TChildProcess process_;
};
