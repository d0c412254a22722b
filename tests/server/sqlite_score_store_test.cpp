#include <gtest/gtest.h>

#include <fstream>

#include "sqlite_score_store.h"
#include "temp_database.h"

namespace {
using score_server::ScoreEntry;
using score_server::SqliteScoreStore;

std::vector<std::string> Names(const std::vector<ScoreEntry>& rows) {
  std::vector<std::string> names;
  for (const ScoreEntry& e : rows) names.push_back(e.Name);
  return names;
}

TEST(SqliteScoreStore, BestComesFirstAndEqualScoresKeepTheirOrder) {
  SqliteScoreStore store(":memory:");
  store.Add({"ТРЕТИЙ", "", 100, 1});
  store.Add({"ПЕРВЫЙ", "", 900, 2});
  store.Add({"ЧЕТВЁРТЫЙ", "", 100, 3});
  store.Add({"ВТОРОЙ", "РФ", 500, 4});
  EXPECT_EQ(Names(store.Best(10)),
            (std::vector<std::string>{"ПЕРВЫЙ", "ВТОРОЙ", "ТРЕТИЙ", "ЧЕТВЁРТЫЙ"}));
  EXPECT_EQ(Names(store.Best(2)), (std::vector<std::string>{"ПЕРВЫЙ", "ВТОРОЙ"}));
  ScoreEntry second = store.Best(2)[1];
  EXPECT_EQ(second.Country, "РФ");
  EXPECT_EQ(second.Score, 500);
  EXPECT_EQ(second.Time, 4);
}

TEST(SqliteScoreStore, TextIsStoredAsTextNeverAsSql) {
  SqliteScoreStore store(":memory:");
  const std::string hostile = "x'); DROP TABLE scores; --";
  store.Add({hostile, "\" OR 1=1 --", 7, 0});
  store.Add({"ДРУГОЙ", "", 5, 0});
  auto rows = store.Best(10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Name, hostile);
  EXPECT_EQ(rows[0].Country, "\" OR 1=1 --");
}

TEST(SqliteScoreStore, ResultsOutliveTheServer) {
  TempDatabase db;
  {
    SqliteScoreStore store(db.Path());
    store.Add({"ВАСЯ", "РФ", 42, 1700000000});
  }
  SqliteScoreStore reopened(db.Path());
  auto rows = reopened.Best(10);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Name, "ВАСЯ");
  EXPECT_EQ(rows[0].Time, 1700000000);
}

TEST(SqliteScoreStore, AFileThatIsNoDatabaseIsRefusedAtStart) {
  TempDatabase db;
  std::ofstream(db.Path()) << std::string(4096, 'x');
  EXPECT_THROW(SqliteScoreStore store(db.Path()), score_server::StoreError);
}
}  // namespace
