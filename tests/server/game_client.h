#pragma once
// Speaks to a score server as the game does: the version check, the
// encoded submission, the records page.
#include <httplib.h>

#include <string>

class GameClient {
 public:
  // "http://127.0.0.1:<port>"
  explicit GameClient(const std::string& baseUrl);
  // The echo value the version check hands out; empty when it did not answer "OK".
  std::string Check();
  // The submission with `name` (Windows-1251 capitals) and `score` echoing
  // `echo`: the HTTP status and body, or status 0 when no answer came.
  std::pair<int, std::string> Submit(const std::string& name, int score, const std::string& echo);
  std::string RecordsPage();

 private:
  httplib::Client client_;
};

// How often `needle` occurs in `text`.
std::size_t Occurrences(const std::string& text, const std::string& needle);
