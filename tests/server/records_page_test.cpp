/*
 * Checks the HTML that RenderRecordsPage builds from score entries. Rows are numbered in the order
 * the entries are given, and each entry's text is escaped so it cannot become markup. An empty
 * list gives a notice instead of rows. Every check is an exact substring search, so any change to
 * tag layout or attribute quoting breaks these tests.
 */
#include <gtest/gtest.h>

#include "records_page.h"

namespace {
using score_server::RenderRecordsPage;

TEST(RecordsPage, ListsTheResultsInRankOrderInRussian) {
  std::string page = RenderRecordsPage({{"ВАСЯ", "РОССИЯ", 12345, 1700000000}, {"ПЕТЯ", "", 99, 0}});
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<h1>Кельваро — лучшие результаты</h1>"), std::string::npos);
  auto vasya = page.find("<td class=\"n\">1</td><td>ВАСЯ</td><td>РОССИЯ</td><td class=\"n\">12345</td>"
                         "<td>14.11.2023 22:13</td>");
  auto petya = page.find("<td class=\"n\">2</td><td>ПЕТЯ</td>");
  ASSERT_NE(vasya, std::string::npos) << page;
  ASSERT_NE(petya, std::string::npos);
  // Rank comes from position in the input, so the first entry's row must come before the second's.
  EXPECT_LT(vasya, petya);
}

TEST(RecordsPage, StoredTextNeverBecomesMarkup) {
  std::string page = RenderRecordsPage({{"<script>alert('x')</script>", "a&b \"c\"", 1, 0}});
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find("a&amp;b &quot;c&quot;"), std::string::npos);
}

TEST(RecordsPage, AnEmptyTableSaysSo) {
  EXPECT_NE(RenderRecordsPage({}).find("Результатов пока нет"), std::string::npos);
}
}  // namespace
