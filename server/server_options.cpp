/*
 * Reads the server's command line into ServerOptions, starting from the defaults and the address
 * parsed from the build's base URL. Options are read left to right: a flag sets its field, a
 * valued option takes the next argument, and the first unusable one stops the scan with Error set.
 * After the scan, whole-line rules are checked, and a later rule's message replaces an earlier
 * one. IsPostgresUri and Redacted let the caller classify and log the --db value.
 */
#include "server_options.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace score_server {
namespace {
// Accepts only plain decimal digits filling all of text, up to max: "", "8080x" and "-1" give
// nullopt, as does any value above max or beyond unsigned long.
std::optional<unsigned long> ParseNumber(std::string_view text, unsigned long max) {
  unsigned long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > max)
    return std::nullopt;
  return value;
}

// Every option that consumes the following argument; a name missing here is reported as unknown.
bool TakesValue(const std::string& arg) {
  for (const char* name :
       {"--host", "--port", "--db", "--threads", "--check-rate", "--values-per-address", "--connections-per-address", "--import"})
    if (arg == name) return true;
  return false;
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
    if (arg == "--version") {
      o.ShowVersion = true;
      continue;
    }
    if (!TakesValue(arg)) {
      o.Error = "unknown option " + arg;
      return o;
    }
    if (i + 1 == args.size()) {
      o.Error = arg + " needs a value";
      return o;
    }
    const std::string& value = args[++i];
    // Gives 0 when the value is unusable, with Error set, so the loop returns right after the
    // assignment.
    auto number = [&](unsigned long min, unsigned long max) {
      auto n = ParseNumber(value, max);
      if (!n || *n < min)
        o.Error = arg + " takes " + std::to_string(min) + ".." + std::to_string(max);
      return n.value_or(0);
    };
    if (arg == "--host") {
      o.Address.Host = value;
      hostGiven = true;
    } else if (arg == "--port") {
      o.Address.Port = static_cast<uint16_t>(number(0, 65535));
      portGiven = true;
    } else if (arg == "--db") {
      o.Database = value;
    } else if (arg == "--import") {
      o.Import = value;
    } else if (arg == "--threads") {
      o.Threads = number(1, 256);
    } else if (arg == "--check-rate") {
      o.ChecksPerSecond = number(0, 1000000);
    } else if (arg == "--values-per-address") {
      o.ValuesPerAddress = number(1, 65536);
    } else {
      // Only --connections-per-address reaches this branch, as every other name TakesValue accepts
      // is matched above.
      o.ConnectionsPerAddress = number(1, 4096);
    }
    if (!o.Error.empty()) return o;
  }
  // The build's address may be unusable only when both --host and --port replace it, or when the
  // run only imports.
  if (!fromBuild && !(hostGiven && portGiven) && o.Import.empty())
    o.Error = "the build's score server address " + buildBaseUrl +
              " is not http://host:port; give --host and --port";
  // Empty either from --host "" or from an unusable build URL with no --host; this message then
  // replaces the one above.
  if (o.Address.Host.empty()) o.Error = "--host must not be empty";
  if (!o.Import.empty() && !IsPostgresUri(o.Database))
    o.Error = "--import moves results into PostgreSQL: give --db postgresql://...";
  return o;
}

std::string ServerUsage() {
  return "usage: kelvaro-score-server [--host ADDRESS] [--port N] [--db FILE|URI] [--threads N]\n"
         "                            [--check-rate N] [--values-per-address N]\n"
         "                            [--connections-per-address N]\n"
         "       kelvaro-score-server --db URI --import FILE\n"
         "       kelvaro-score-server --version\n"
         "  --host, --port  where to listen (default: the build's score server address;\n"
         "                  --port 0 picks a free port and prints it)\n"
         "  --db FILE       the SQLite results file (default: scores.sqlite)\n"
         "  --db URI        a PostgreSQL database (postgresql://user@host/db, any libpq URI),\n"
         "                  which any number of servers may share; the password comes from\n"
         "                  the URI, PGPASSWORD or PGPASSFILE\n"
         "  --threads N     request workers (default: 16), each with a database connection\n"
         "  --check-rate N  version checks a second one client address may ask for\n"
         "                  (default: 20, bursts of five times that; 0: no limit)\n"
         "  --values-per-address N\n"
         "                  unused echo values one client address may hold (default: 64)\n"
         "  --connections-per-address N\n"
         "                  open connections one client address may hold (default: 32;\n"
         "                  raise it for a reverse proxy in front)\n"
         "  --import FILE   moves the results of an SQLite file into the PostgreSQL --db,\n"
         "                  once: a database that took an import refuses another\n"
         "  --version       prints the version\n";
}

bool IsPostgresUri(const std::string& database) {
  return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

std::string Redacted(const std::string& database) {
  // An SQLite path carries no password and is returned unchanged.
  if (!IsPostgresUri(database)) return database;
  std::string out = database;
  // user:password@ in the authority part
  std::size_t start = out.find("://") + 3;
  std::size_t end = out.find_first_of("/?", start);
  if (end == std::string::npos) end = out.size();
  std::size_t at = out.rfind('@', end);
  if (at != std::string::npos && at >= start) {
    std::size_t colon = out.find(':', start);
    if (colon != std::string::npos && colon < at) {
      out.replace(colon + 1, at - colon - 1, "***");
      end = out.find_first_of("/?", start);
      if (end == std::string::npos) end = out.size();
    }
  }
  // password=… (and sslpassword=…) among the parameters
  std::size_t query = out.find('?', start);
  if (query == std::string::npos) return out;
  // Walks the &-separated parameters after the first ?; e.g. ?sslpassword=x&a=b becomes
  // ?sslpassword=***&a=b.
  for (std::size_t p = query + 1; p < out.size();) {
    std::size_t next = out.find('&', p);
    if (next == std::string::npos) next = out.size();
    std::size_t eq = out.find('=', p);
    if (eq != std::string::npos && eq < next) {
      std::string_view key(out.data() + p, eq - p);
      if (key == "password" || key == "sslpassword") {
        out.replace(eq + 1, next - eq - 1, "***");
        // The replaced value is three characters long, so eq + 4 is the & or end that closes it.
        next = eq + 4;
      }
    }
    p = next + 1;
  }
  return out;
}

}  // namespace score_server
