#pragma once
// Opening files and links with the desktop's handler, and the self-restart.
// Always an argument vector (posix_spawnp), never a command line: a file name
// can never become a command.
#include <sys/types.h>

#include <vector>

#include "engine/shell.h"

class PosixShell final : public Shell {
 public:
  ~PosixShell() override;
  void OpenFile(const std::filesystem::path& file) override;
  void OpenUrl(const std::string& url) override;
  bool Relaunch() override;

 private:
  bool Spawn(const std::vector<std::string>& argv);
  void ReapFinished();
  std::vector<pid_t> children_;
};

// The address in an Internet shortcut ("URL=..." line), or "" when none.
std::string UrlFromShortcut(const std::string& text);
