#pragma once
// What the game asks of the desktop: opening a file or link, starting the
// program again, making a written file durable. The real one is in
// src/platform; tests record the calls.
#include <filesystem>
#include <string>
#include <vector>

class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a file with the desktop's handler (.url files open their address).
  // Nothing happens when the file does not exist.
  virtual void OpenFile(const std::filesystem::path& file) = 0;
  // Opens a web address with the desktop's handler.
  virtual void OpenUrl(const std::string& url) = 0;
  // Starts the program's own executable again; false when it could not.
  virtual bool Relaunch() = 0;
};

class RecordingShell final : public Shell {
 public:
  void OpenFile(const std::filesystem::path& file) override { Opened.push_back(file.string()); }
  void OpenUrl(const std::string& url) override { Opened.push_back(url); }
  bool Relaunch() override {
    Relaunches++;
    return true;
  }
  std::vector<std::string> Opened;
  int Relaunches = 0;
};
