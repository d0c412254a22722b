/*
 * Opens files and web addresses with xdg-open and restarts the program from /proc/self/exe, always
 * by passing an argument vector to posix_spawn. Spawn records each child's pid in children_.
 * ReapFinished runs before every spawn and in the destructor, and collects the children that have
 * ended with a non-blocking waitpid. A .url file is read through TRegularFile, up to 64 KiB, and
 * its first URL= line goes to OpenUrl, which passes on only http and https addresses.
 */
#include "platform/posix_shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>

#include "platform/regular_file.h"

extern char** environ;

std::string UrlFromShortcut(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Drops a trailing carriage return so that shortcuts saved with CRLF line ends still match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // rfind from position 0 tests only the prefix: the line "URL=abc" gives "abc", and the first
    // such line wins.
    if (line.rfind("URL=", 0) == 0) return line.substr(4);
  }
  return "";
}

PosixShell::~PosixShell() { ReapFinished(); }

bool PosixShell::Spawn(const std::vector<std::string>& argv) {
  ReapFinished();
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
  children_.push_back(pid);
  return true;
}

void PosixShell::ReapFinished() {
  // With WNOHANG, waitpid returns 0 for a child that is still running; a reaped pid or an error
  // (-1) removes the entry.
  children_.erase(std::remove_if(children_.begin(), children_.end(),
                                 [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
                  children_.end());
}

void PosixShell::OpenFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return;
  if (file.extension() == ".url" || file.extension() == ".URL") {
    // A shortcut is a few lines; more than this is not one.
    constexpr size_t kMaxShortcutBytes = 64 << 10;
    const auto shortcut = TRegularFile::Open(file);
    const auto bytes = shortcut ? shortcut->ReadAt(0, kMaxShortcutBytes) : std::nullopt;
    if (!bytes) return;
    std::string url = UrlFromShortcut(std::string(bytes->begin(), bytes->end()));
    if (!url.empty()) OpenUrl(url);
    return;
  }
  Spawn({"xdg-open", file.string()});
}

void PosixShell::OpenUrl(const std::string& url) {
  // Only web addresses: a shortcut must not open arbitrary local programs.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return;
  Spawn({"xdg-open", url});
}

bool PosixShell::Relaunch() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return false;
  // The new process outlives this one: it is not reaped here.
  std::vector<std::string> argv{self.string()};
  std::vector<char*> args{const_cast<char*>(argv[0].c_str()), nullptr};
  pid_t pid = 0;
  // No PATH search, because the path comes straight from the link; the pid is not added to
  // children_.
  return posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}
