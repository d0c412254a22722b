#include "server_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace score_server {
namespace {
std::optional<unsigned long> ParseNumber(std::string_view text, unsigned long max) {
  unsigned long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max)
    return std::nullopt;
  return value;
}
}  // namespace

ServerOptions ParseServerOptions(const std::vector<std::string>& args,
                                 const std::string& buildBaseUrl) {
  ServerOptions o;
  std::optional<ListenAddress> fromBuild = ParseBaseUrl(buildBaseUrl);
  if (fromBuild) o.Address = *fromBuild;
  bool hostGiven = false;
  bool portGiven = false;

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.ShowHelp = true;
      continue;
    }
    if (arg != "--host" && arg != "--port" && arg != "--db" && arg != "--threads") {
      o.Error = "unknown option " + arg;
      return o;
    }
    if (i + 1 == args.size()) {
      o.Error = arg + " needs a value";
      return o;
    }
    const std::string& value = args[++i];
    if (arg == "--host") {
      o.Address.Host = value;
      hostGiven = true;
    } else if (arg == "--port") {
      auto port = ParseNumber(value, 65535);
      if (!port) {
        o.Error = "--port takes 0..65535 (0 picks a free port)";
        return o;
      }
      o.Address.Port = static_cast<uint16_t>(*port);
      portGiven = true;
    } else if (arg == "--db") {
      o.Database = value;
    } else {
      auto threads = ParseNumber(value, 256);
      if (!threads || *threads == 0) {
        o.Error = "--threads takes 1..256";
        return o;
      }
      o.Threads = *threads;
    }
  }
  if (!fromBuild && !(hostGiven && portGiven))
    o.Error = "the build's score server address " + buildBaseUrl +
              " is not http://host:port; give --host and --port";
  if (o.Address.Host.empty()) o.Error = "--host must not be empty";
  return o;
}

std::string ServerUsage() {
  return "usage: kelvaro-score-server [--host ADDRESS] [--port N] [--db FILE] [--threads N]\n"
         "  --host, --port  where to listen (default: the build's score server address;\n"
         "                  --port 0 picks a free port and prints it)\n"
         "  --db FILE       the SQLite results file (default: scores.sqlite)\n"
         "  --threads N     request workers (default: 16)\n";
}

}  // namespace score_server
