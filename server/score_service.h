#pragma once
// The three requests the game makes, apart from HTTP: the version check, the
// submission and the records page.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "echo_registry.h"
#include "score_store.h"
#include "server_settings.h"

namespace score_server {

struct Reply {
  int Status = 200;
  std::string Body;
  std::string ContentType = "text/plain; charset=utf-8";
};

class ScoreService {
 public:
  ScoreService(ScoreStore& store, EchoRegistry& echoes, PayloadSettings payload,
               std::size_t pageSize = 100);

  // "OK|Kelvaro|1|<echo lifetime in s>|<echo>|": the fifth field is the value
  // the submission must echo. `clientAddress` is who asks: one address that
  // asks too often is refused (429) before it costs anyone else a value.
  Reply Version(std::string_view clientAddress);
  // "OK" once stored; "ERROR|<reason>" and nothing stored otherwise. When the
  // store fails, the echo value stays good for another try.
  Reply Submit(std::string_view encoded);
  Reply RecordsPage();

 private:
  ScoreStore& store_;
  EchoRegistry& echoes_;
  const PayloadSettings payload_;
  const std::size_t pageSize_;
};

}  // namespace score_server
