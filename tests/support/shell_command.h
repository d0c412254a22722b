#pragma once
// Small helpers for tests that run commands and read what they leave behind.
#include <filesystem>
#include <string>

// `text` as one word for /bin/sh.
std::string ShellQuote(const std::string& text);
// Runs a /bin/sh command line; its exit status as std::system gives it.
int RunShell(const std::string& command);
// A whole file, or "" when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);
