#pragma once
// A program a test starts and watches: its own working folder, environment
// and output file; ended (TERM, then KILL) if still running at the end.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class TChildProcess {
 public:
  TChildProcess() = default;
  ~TChildProcess();
  TChildProcess(const TChildProcess&) = delete;
  TChildProcess& operator=(const TChildProcess&) = delete;

  // Runs `program` with `arguments` in `folder`, the test's environment with
  // `environment` ("NAME=value") laid over it, its output and errors going to
  // `output`. False when it could not be started.
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
             const std::filesystem::path& folder, const std::vector<std::string>& environment,
             const std::filesystem::path& output);
  pid_t Pid() const { return pid_; }
  // The exit status once the program has ended within `seconds`.
  std::optional<int> WaitForExit(double seconds);
  void Stop();

 private:
  pid_t pid_ = 0;
};
