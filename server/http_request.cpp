/*
 * Turns the bytes a connection has buffered so far into one request, a wait for more bytes, or a
 * refusal with a status. ReadHttpRequest skips leading empty lines, finds the blank line that ends
 * the head with HeaderEnd and checks the size limits. ReadHead then splits the request line, has
 * ReadTarget decode path and query through DecodeUrl, and walks the headers with TakeLine to
 * settle keep-alive and the body length. A request is complete only once its whole body is
 * buffered.
 */
#include "http_request.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace score_server {
namespace {
// The token characters of HTTP are letters, digits and the listed symbols; spaces, colons and
// control bytes fail.
bool IsTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsTokenChar);
}

// Equal when the sizes match and each byte pair differs at most in the 0x20 bit, so "Keep-Alive"
// matches "keep-alive".
bool SameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return (x | 0x20) == (y | 0x20);
         });
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Where the header section ends (just past its empty line), or npos.
std::size_t HeaderEnd(std::string_view text) {
  // Each line feed is checked for an empty line right after it. For "GET / HTTP/1.1\r\n\r\n" the
  // first '\n' is at 15 and the next two bytes are "\r\n", so the head ends at 18, the whole text.
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
    if (text.substr(at + 1, 1) == "\n") return at + 2;
    if (text.substr(at + 1, 2) == "\r\n") return at + 3;
  }
  return std::string_view::npos;
}

// The next line without its line ending; the rest follows it.
std::string_view TakeLine(std::string_view& rest) {
  std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  // A last line without '\n' is taken whole and leaves rest empty.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

struct Refusal {
  int Status;
};

// Connection: a list of options; only "close" and "keep-alive" matter here.
void ApplyConnectionOptions(std::string_view value, bool& keepAlive) {
  // Each comma-separated option is trimmed, and a later option overrides an earlier one, so
  // "close, keep-alive" ends with keepAlive true.
  while (!value.empty()) {
    std::size_t comma = value.find(',');
    std::string_view option = Trim(value.substr(0, comma));
    if (SameLetters(option, "close")) keepAlive = false;
    if (SameLetters(option, "keep-alive")) keepAlive = true;
    value.remove_prefix(comma == std::string_view::npos ? value.size() : comma + 1);
  }
}

void ReadTarget(std::string_view target, HttpRequest& request) {
  // The fragment is cut before the query is looked for; '+' stays literal in the path but becomes
  // a space in query keys and values.
  target = target.substr(0, target.find('#'));
  std::size_t question = target.find('?');
  request.Path = DecodeUrl(target.substr(0, question), false);
  if (question == std::string_view::npos) return;
  std::string_view query = target.substr(question + 1);
  while (!query.empty()) {
    std::size_t amp = query.find('&');
    std::string_view item = query.substr(0, amp);
    query.remove_prefix(amp == std::string_view::npos ? query.size() : amp + 1);
    std::size_t equals = item.find('=');
    std::string key = DecodeUrl(item.substr(0, equals), true);
    // Items with an empty key, such as "&&" or "=x", are skipped, and a key with no '=' gets an
    // empty value.
    if (key.empty()) continue;
    std::string value =
        equals == std::string_view::npos ? std::string() : DecodeUrl(item.substr(equals + 1), true);
    request.Params.emplace_back(std::move(key), std::move(value));
  }
}

// The request line and headers; the body length, or the refusal.
std::optional<Refusal> ReadHead(std::string_view head, const HttpRequestLimits& limits,
                                HttpRequest& request, std::size_t& bodyLength) {
  std::string_view line = TakeLine(head);
  std::size_t space1 = line.find(' ');
  // With no first space the second search starts at the end and fails, so any line without exactly
  // two spaces is refused.
  std::size_t space2 = line.find(' ', space1 == std::string_view::npos ? line.size() : space1 + 1);
  if (space2 == std::string_view::npos || line.find(' ', space2 + 1) != std::string_view::npos)
    return Refusal{400};
  std::string_view method = line.substr(0, space1);
  std::string_view target = line.substr(space1 + 1, space2 - space1 - 1);
  std::string_view version = line.substr(space2 + 1);
  if (!IsToken(method) || target.empty() || target.front() != '/') return Refusal{400};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (version.size() != 8 || version.substr(0, 5) != "HTTP/" || !digit(version[5]) ||
      version[6] != '.' || !digit(version[7]))
    return Refusal{400};
  // A well-formed but different version such as HTTP/2.0 gets 505, while a malformed one got 400
  // above.
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refusal{505};
  request.Method = std::string(method);
  // HTTP/1.1 keeps the connection by default and 1.0 closes it, unless a Connection header below
  // says otherwise.
  request.KeepAlive = version == "HTTP/1.1";
  ReadTarget(target, request);

  std::optional<std::size_t> contentLength;
  while (!head.empty()) {
    std::string_view header = TakeLine(head);
    if (header.empty()) break;
    std::size_t colon = header.find(':');
    if (colon == std::string_view::npos) return Refusal{400};
    std::string_view name = header.substr(0, colon);
    std::string_view value = Trim(header.substr(colon + 1));
    // Folded lines and spaces before the colon are how requests get smuggled.
    if (!IsToken(name)) return Refusal{400};
    if (SameLetters(name, "Connection")) ApplyConnectionOptions(value, request.KeepAlive);
    // Bodies sent with a transfer coding are not read, so any Transfer-Encoding is refused as not
    // implemented.
    if (SameLetters(name, "Transfer-Encoding")) return Refusal{501};
    if (SameLetters(name, "Content-Length")) {
      std::size_t length = 0;
      auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      // An empty or non-digit value, trailing bytes such as "5 x", or a second Content-Length that
      // disagrees with the first is malformed; an equal repeat is accepted.
      if (value.empty() || error == std::errc::invalid_argument ||
          end != value.data() + value.size() || (contentLength && *contentLength != length))
        return Refusal{400};
      // A number too large for size_t or above MaxBodyBytes gets 413; with the default 1024,
      // "2000" is refused.
      if (error == std::errc::result_out_of_range || length > limits.MaxBodyBytes)
        return Refusal{413};
      contentLength = length;
    }
  }
  // Without Content-Length there is no body.
  bodyLength = contentLength.value_or(0);
  return std::nullopt;
}
}  // namespace

bool HttpRequest::HasParam(std::string_view name) const {
  return std::any_of(Params.begin(), Params.end(), [name](const auto& p) { return p.first == name; });
}

std::string HttpRequest::Param(std::string_view name) const {
  for (const auto& [key, value] : Params)
    if (key == name) return value;
  return {};
}

std::string DecodeUrl(std::string_view text, bool plusIsSpace) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // An escape needs two hex digits after '%': "%2F" becomes '/', while "%G1" or a '%' too near
    // the end is copied as written.
    if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
  }
  return out;
}

HttpRead ReadHttpRequest(std::string_view buffered, const HttpRequestLimits& limits) {
  HttpRead read;
  // Empty lines before a request are allowed (some clients end a body with one).
  std::size_t start = buffered.find_first_not_of("\r\n");
  if (start == std::string_view::npos) start = buffered.size();
  std::string_view text = buffered.substr(start);
  // More leading empty-line bytes than the header limit are refused rather than waited on.
  if (start > limits.MaxHeaderBytes) {
    read.State = HttpReadState::Refused;
    read.Status = 400;
    return read;
  }

  std::size_t headEnd = HeaderEnd(text);
  if (headEnd == std::string_view::npos) {
    // Until the blank line arrives the request waits, unless the text already exceeds the header
    // limit.
    if (text.size() > limits.MaxHeaderBytes) {
      read.State = HttpReadState::Refused;
      read.Status = 431;
    }
    return read;
  }
  if (headEnd > limits.MaxHeaderBytes) {
    read.State = HttpReadState::Refused;
    read.Status = 431;
    return read;
  }

  std::size_t bodyLength = 0;
  // A refusal clears the partly filled request, so only Status is meaningful.
  if (auto refusal = ReadHead(text.substr(0, headEnd), limits, read.Request, bodyLength)) {
    read.State = HttpReadState::Refused;
    read.Status = refusal->Status;
    read.Request = {};
    return read;
  }
  // The game sends no body; one within the limit is read and set aside.
  if (text.size() - headEnd < bodyLength) {
    // The head is valid but the body is still arriving, so State stays NeedMore and the whole
    // request is parsed again once more bytes come.
    read.Request = {};
    return read;
  }
  read.State = HttpReadState::Complete;
  // Used counts skipped empty lines, head and body: 2 empty-line bytes, an 18-byte head and no
  // body give 20.
  read.Used = start + headEnd + bodyLength;
  return read;
}

}  // namespace score_server
