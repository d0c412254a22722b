/*
 * Starts a program as a child with fork and execve, waits for it by polling, and ends it. Start
 * builds the environment and argument arrays before forking and records the child's id in pid_,
 * which is 0 whenever no child is held. WaitForExit reaps the child and clears pid_. Stop sends
 * SIGTERM, waits up to two seconds, then sends SIGKILL and reaps, and the destructor calls Stop.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

extern char** environ;

TChildProcess::~TChildProcess() { Stop(); }

bool TChildProcess::Start(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          const std::filesystem::path& folder, const std::vector<std::string>& environment,
                          const std::filesystem::path& output) {
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v) variables.emplace_back(*v);
  for (const std::string& extra : environment) {
    // The name keeps its '=', so "PATH=" replaces PATH but not a variable such as PATHX.
    const std::string name = extra.substr(0, extra.find('=') + 1);
    std::erase_if(variables, [&](const std::string& v) { return v.starts_with(name); });
    variables.push_back(extra);
  }
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  // Everything the child needs is made before the fork.
  std::vector<char*> envp, argv;
  // These pointers point into variables and words, which stay unchanged until execve, so they
  // remain valid in the child.
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string outputPath = output.string(), folderPath = folder.string();

  pid_ = fork();
  // A failed fork leaves pid_ at 0, so WaitForExit and Stop treat it as no child.
  if (pid_ < 0) {
    pid_ = 0;
    return false;
  }
  if (pid_ == 0) {
    // In the child, an output file that cannot be opened or a folder that cannot be entered ends
    // it with status 127, the same status a failed execve gives.
    const int out = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || chdir(folderPath.c_str()) != 0) _exit(127);
    dup2(out, 1);
    dup2(out, 2);
    // execve does not search PATH, so program must be a path to the file.
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  return true;
}

std::optional<int> TChildProcess::WaitForExit(double seconds) {
  if (pid_ <= 0) return std::nullopt;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (true) {
    int status = 0;
    // WNOHANG returns at once; the id comes back only once the child has ended and been reaped,
    // and pid_ is then cleared so it is not reaped twice.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = 0;
      // A child ended by a signal reports 128 plus the signal number: SIGTERM (15) gives 143.
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() >= end) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void TChildProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // If the child ends within two seconds, WaitForExit has already reaped it and cleared pid_.
  if (WaitForExit(2)) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
  pid_ = 0;
}
