/*
 * Builds the records page as one HTML string: RenderRecordsPage writes a fixed head and style,
 * then either a no-results paragraph or a table with one row per entry in the order given,
 * numbered from 1. Every stored text cell passes through EscapeHtml by way of Cell, and times
 * appear as UTC day.month.year hour:minute from FormatDate.
 */
#include "records_page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace score_server {
namespace {
std::string FormatDate(int64_t unixSeconds) {
  using namespace std::chrono;
  sys_seconds when{seconds{unixSeconds}};
  // Flooring to whole days splits the instant into a calendar date and a time of day; e.g. 90061 s
  // is day 1 (2 January 1970) plus 3661 s, printed as 02.01.1970 01:01.
  sys_days day = floor<days>(when);
  year_month_day date{day};
  hh_mm_ss time{when - day};
  char text[48];
  int n = std::snprintf(text, sizeof text, "%02u.%02u.%04d %02d:%02d",
                        static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                        static_cast<int>(date.year()), static_cast<int>(time.hours().count()),
                        static_cast<int>(time.minutes().count()));
  // A failed format gives an empty cell, and the min keeps the length inside the buffer when
  // snprintf reports a longer text than it wrote.
  if (n <= 0) return "";
  return std::string(text, std::min(static_cast<std::size_t>(n), sizeof text - 1));
}

std::string Cell(std::string_view text) { return "<td>" + EscapeHtml(text) + "</td>"; }
}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string RenderRecordsPage(const std::vector<ScoreEntry>& best) {
  std::string page =
      "<!DOCTYPE html>\n"
      "<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Кельваро — лучшие результаты</title>\n"
      "<style>body{font-family:sans-serif;background:#102030;color:#eee;margin:2em}"
      "table{border-collapse:collapse}th,td{padding:.3em 1em;border-bottom:1px solid #456}"
      "td.n{text-align:right}</style>\n"
      "</head>\n<body>\n<h1>Кельваро — лучшие результаты</h1>\n";
  if (best.empty()) {
    page += "<p>Результатов пока нет.</p>\n";
  } else {
    page +=
        "<table>\n<tr><th>Место</th><th>Имя</th><th>Страна</th><th>Очки</th>"
        "<th>Дата (UTC)</th></tr>\n";
    int place = 0;
    for (const ScoreEntry& e : best) {
      page += "<tr><td class=\"n\">" + std::to_string(++place) + "</td>" + Cell(e.Name) +
              Cell(e.Country) + "<td class=\"n\">" + std::to_string(e.Score) + "</td>" +
              Cell(FormatDate(e.Time)) + "</tr>\n";
    }
    page += "</table>\n";
  }
  page += "</body>\n</html>\n";
  return page;
}

}  // namespace score_server
