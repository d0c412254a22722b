/*
 * Thin helpers for tests: quoting a word for /bin/sh, running a command line through std::system,
 * and reading a file whole as bytes.
 */
#include "support/shell_command.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  // Each single quote closes the quoting, adds an escaped quote and reopens it, so it's becomes
  // 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

int RunShell(const std::string& command) { return std::system(command.c_str()); }

std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
