// A whole session in the real window, as a new player has it: the first start
// with no files, the help pages, the options, a game in which creatures are
// handed over, a pause, the lost lives, the name entry, the result sent to a
// real score server and shown in the records, and the way out through the
// promotion screen. Files on disk are checked at each stop and a picture of
// each stop is kept in the build folder.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <set>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/cp866.h"
#include "engine/program_folder.h"
#include "platform/curl_http_client.h"
#include "rehearsal.h"
#include "score_server_process.h"
#include "shell/records.h"
#include "support/game_window.h"
#include "support/shell_command.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameSeconds = 1.0 / 75;

// The records table prints rank i's line at y = 6.5 - 1.12 i (field units).
double RowDifference(const TShot& a, const TShot& b, int rank) {
  const int middle = static_cast<int>(300 - (6.5 - 1.12 * rank) * 25);
  return Difference(a, b, 200, middle - 12, 600, middle + 12);
}

// --- Files ------------------------------------------------------------------

constexpr const char* PlayerFiles[] = {"settings", "records", "boss", "game", "hero", "platforms", "freaks", "enemies"};

// The exit button's rectangle from the promotion screen's configuration:
// the line after the exit button's hover rectangle.
std::optional<std::array<int, 4>> ExitButton(const fs::path& config) {
  std::istringstream lines(ReadWholeFile(config));
  std::vector<std::string> all;
  for (std::string line; std::getline(lines, line);) all.push_back(line);
  if (all.empty()) return std::nullopt;
  const size_t buttons = std::stoul(all[0]);
  const size_t normal = 2 + 5 * (buttons - 1) + 1;
  std::array<int, 4> rect{};
  std::istringstream numbers(normal < all.size() ? all[normal] : "");
  for (int& n : rect)
    if (!(numbers >> n)) return std::nullopt;
  return rect;
}

// --- The game played --------------------------------------------------------

const char* KeyName(int32_t code) {
  switch (code) {
    case 203: return "Left";
    case 205: return "Right";
    case 200: return "Up";
    case 208: return "Down";
    default: return nullptr;
  }
}

// The replay's spans from the third on as one xdotool chain; the first two
// (Enter, and the wait through the saucer's landing) are played by watching
// the screen. The chain begins with `lead` seconds of waiting.
std::string KeyChain(const TReplay& replay, double lead) {
  std::ostringstream chain;
  chain.setf(std::ios::fixed);
  chain.precision(4);
  chain << "sleep " << lead;
  std::set<int32_t> held;
  for (size_t i = 2; i < replay.Spans.size(); ++i) {
    const std::set<int32_t> wanted(replay.Spans[i].Keys.begin(), replay.Spans[i].Keys.end());
    for (int32_t key : held)
      if (!wanted.count(key)) chain << " keyup " << KeyName(key);
    for (int32_t key : wanted)
      if (!held.count(key)) chain << " keydown " << KeyName(key);
    held = wanted;
    chain << " sleep " << replay.Spans[i].Frames * FrameSeconds;
  }
  for (int32_t key : held) chain << " keyup " << KeyName(key);
  return chain.str();
}

class SessionInAWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "run under xvfb-run";
    // The very first start: none of the player's files.
    for (const char* name : PlayerFiles) fs::remove(folder.Path() / "data" / (std::string(name) + ".dat"));
    // The desktop's opener, replaced by one that notes what it was asked to open.
    fs::create_directories(folder.Path() / "bin");
    const fs::path opener = folder.Path() / "bin" / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >>'" << File("opened.txt").string() << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  fs::path File(const std::string& name) const { return folder.Path() / name; }
  TProgramFolder Folder() const { return TProgramFolder(folder.Path()); }

  TTempFolder folder;
};

TEST_F(SessionInAWindow, FromTheFirstStartToThePromotionScreen) {
  // The recorded game hands a fish over; then the hero walks left until every
  // life is gone.
  std::string error;
  auto recorded = TReplay::Parse(ReadWholeFile(fs::path(KELVARO_SOURCE_DIR) / "tests/gui_session/first_rescue.replay"), error);
  ASSERT_TRUE(recorded) << error;
  TReplay rehearsed = *recorded;
  rehearsed.Spans.push_back({1500, {203}});
  rehearsed.Spans.push_back({300, {}});
  const TRehearsal rehearsal = Rehearse(rehearsed, 60, 3, 2);
  ASSERT_EQ(rehearsal.FailedRuns, 0) << "the recorded game does not survive a frame's delay; first failure:\n"
                                     << rehearsal.FirstFailure;
  const int32_t scoreLineFrame = FramesUntilScoreLine(recorded->Seed);
  ASSERT_GT(scoreLineFrame, 0);
  ASSERT_GE(recorded->Spans.size(), 3u);

  TScoreServerProcess server(folder.Path() / "scores.sqlite");
  ASSERT_TRUE(server.Start()) << server.Output();

  TGameWindow game(folder.Path(), KELVARO_GUI_SHOTS);
  ASSERT_TRUE(game.Start({"KELVARO_SEED=" + std::to_string(recorded->Seed), "KELVARO_SCORE_SERVER=" + server.BaseUrl(),
                          "PATH=" + File("bin").string() + ":" + std::getenv("PATH")}))
      << game.Output();
  game.PointerAway();

  // First start: the main menu, and the settings and records written at once
  // with their defaults.
  TShot previous;
  const TShot menu = game.WaitFor("01-main-menu", [&](const TShot& s) {
    const bool settled = Difference(previous, s) < 0.05;
    previous = s;
    return settled && MenuBannerShown(s);
  });
  ASSERT_TRUE(MenuBannerShown(menu)) << game.Output();
  EXPECT_EQ(ReadSettings(Folder()), TSettings{});
  EXPECT_EQ(ReadRecords(Folder()), TRecordTable::Defaults());
  auto opened = [&](const TShot& s) { return Difference(menu, s) > 0.3; };
  auto backInMenu = [&](const TShot& s) { return Difference(menu, s) < 0.08; };
  // Keys, then the picture once it differs from `from` in more than `share`
  // of its pixels.
  auto changed = [&](const std::string& keys, const std::string& name, const TShot& from, double share) {
    if (!keys.empty()) game.Keys(keys);
    const TShot shot = game.WaitFor(name, [&](const TShot& s) { return Difference(from, s) > share; });
    EXPECT_GT(Difference(from, shot), share) << name << " did not show";
    return shot;
  };
  auto backToMenu = [&](const std::string& keys, const std::string& name) {
    game.Keys(keys);
    EXPECT_TRUE(backInMenu(game.WaitFor(name, backInMenu))) << name;
  };

  // The records as they come: ten "ВАНЯ".
  const TShot defaultRecords = changed("Down Down Return", "02-records-default", menu, 0.3);
  backToMenu("Escape", "03-main-menu");

  // Help: the first pages, turned with "СЛЕДУЮЩАЯ", then "НАЗАД".
  const TShot page1 = changed("Down Return", "04-help-page-1", menu, 0.3);
  const TShot page2 = changed("Right Return", "05-help-page-2", page1, 0.05);
  changed("Return", "06-help-page-3", page2, 0.05);
  backToMenu("Right Return", "07-main-menu");

  // Options: sound off, the country typed (РОССИЯ on the Russian layout's
  // keys), Ctrl+К captured as the boss key, applied.
  const TShot options = changed("Up Up Return", "08-options", menu, 0.3);
  game.Keys("Down Right Down Down Return h j c c b z Return Down Return");
  game.Xdotool("keydown ctrl sleep 0.2 key r sleep 0.2 keyup ctrl");
  changed("", "09-options-set", options, 0.005);
  backToMenu("Down Return", "10-main-menu");
  TSettings expected;
  expected.Sound = 0;
  expected.Country = TShortText::From(Cp866("РОССИЯ"));
  expected.BossKey = 19;
  expected.BossCtrl = 1;
  EXPECT_EQ(ReadSettings(Folder()), expected);

  // A new game. The recorded keys start from the moment the score line
  // first shows, which the rehearsal counted in frames.
  game.Keys("Up Return");
  const auto asked = Clock::now();
  TShot shot;
  while (!ScoreLineShown(shot) && Clock::now() - asked < std::chrono::seconds(30)) shot = game.Take();
  const auto seen = Clock::now();
  ASSERT_TRUE(ScoreLineShown(shot)) << "the game never started";
  shot.Save(fs::path(KELVARO_GUI_SHOTS) / "11-saucer-landing.png");
  // The score line is seen about half a frame after its frame began; keys go
  // down in the middle of the frame before the one that reads them.
  const int32_t firstKeyFrame = 1 + recorded->Spans[1].Frames + 1;
  const double lead = (firstKeyFrame - scoreLineFrame - 1.25) * FrameSeconds;
  game.Xdotool(KeyChain(*recorded, lead));
  const double played = std::chrono::duration<double>(Clock::now() - seen).count();
  const TShot rescued = game.Take();
  rescued.Save(fs::path(KELVARO_GUI_SHOTS) / "12-after-the-rescue.png");
  EXPECT_TRUE(ScoreLineShown(rescued)) << "the game ended during the recorded keys (" << played << " s)";

  // Pause and resume.
  game.Keys("Pause");
  const TShot paused = game.WaitFor("13-paused", [&](const TShot& s) { return Difference(rescued, s) > 0.02; });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_LT(Difference(paused, game.Take()), 0.01) << "the game went on while paused";
  game.Keys("Pause");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // Every life lost: walking left off the platforms until the name entry opens.
  game.Xdotool("keydown Left");
  const TShot entry = game.WaitFor("14-name-entry", [&](const TShot& s) { return !ScoreLineShown(s) && FrameInTheMiddle(s); }, 60);
  game.Xdotool("keyup Left");
  ASSERT_TRUE(FrameInTheMiddle(entry)) << "no name entry after the game";

  // The name typed (ТЕСТ), the country filled in from the options, OK.
  game.Keys("n t c n Return Down Down");
  game.WaitFor("15-name-typed", [&](const TShot& s) { return Difference(entry, s) > 0.002; });
  game.Keys("Return");
  // The loading picture stands a moment while the menus' pictures come back.
  const TShot submitQuestion = game.WaitFor(
      "16-send-question", [&](const TShot& s) { return Difference(entry, s) > 0.05 && FrameInTheMiddle(s); });
  EXPECT_TRUE(FrameInTheMiddle(submitQuestion));
  const auto records = ReadRecords(Folder());
  ASSERT_TRUE(records);
  int rank = 0;
  int32_t score = 0;
  for (size_t i = 0; i < records->Entries.size(); ++i)
    if (records->Entries[i].Name.Text() == Cp866("ТЕСТ")) {
      rank = static_cast<int>(i) + 1;
      score = records->Entries[i].Score;
    }
  ASSERT_GT(rank, 0) << "the name is not in the records file";
  EXPECT_TRUE(rehearsal.Scores.count(score)) << "score " << score << " is none the rehearsals reached";

  // Sent: the server has the result and the game is back in the main menu.
  game.Keys("Return");
  EXPECT_TRUE(MenuBannerShown(game.WaitFor("17-main-menu-after-sending", MenuBannerShown)));
  CurlGlobal curl;
  CurlHttpClient http;
  const auto page = http.Get(server.BaseUrl() + "/cgi/version.pl?prg=Kelvaro&show&type=0");
  ASSERT_TRUE(page);
  EXPECT_NE(page->find("<td>ТЕСТ</td><td>РОССИЯ</td><td class=\"n\">" + std::to_string(score)), std::string::npos)
      << *page;

  // The records table: the rows above the new one as they were, the new one changed.
  game.Keys("Down Down Return");
  const TShot table = game.WaitFor("18-records-with-the-name", opened);
  for (int above = 1; above < rank; ++above) EXPECT_LT(RowDifference(defaultRecords, table, above), 0.01) << above;
  EXPECT_GT(RowDifference(defaultRecords, table, rank), 0.02);
  game.Keys("Escape");
  game.WaitFor("19-main-menu", MenuBannerShown);

  // Quit: the promotion screen, its exit button usable after the countdown.
  game.Keys("Escape");
  EXPECT_TRUE(FrameInTheMiddle(game.WaitFor("20-quit-question", FrameInTheMiddle)));
  game.Keys("Return");
  const TShot promo = game.WaitFor("21-promotion", [&](const TShot& s) { return !MenuBannerShown(s) && !FrameInTheMiddle(s); });
  const auto exit = ExitButton(File("wdata/config.ini"));
  ASSERT_TRUE(exit);
  const int exitX = (*exit)[0] + (*exit)[2] / 2, exitY = (*exit)[1] + (*exit)[3] / 2;
  // The countdown runs about 0.013 a frame from the configured start.
  std::this_thread::sleep_for(std::chrono::milliseconds(4500));
  const TShot usable = game.Take();
  usable.Save(fs::path(KELVARO_GUI_SHOTS) / "22-promotion-exit-usable.png");
  const double exitChanged =
      Difference(promo, usable, (*exit)[0], (*exit)[1], (*exit)[0] + (*exit)[2], (*exit)[1] + (*exit)[3]);
  EXPECT_GT(exitChanged, 0.05) << "the exit button looks the same as while it was disabled";
  game.ClickAt(exitX, exitY);
  const auto status = game.WaitForExit(15);
  ASSERT_TRUE(status) << "the game did not end";
  EXPECT_EQ(*status, 0) << game.Output();

  // What stays behind: the options, the records, no restart record, and the
  // play link handed to the desktop.
  const auto settingsAfter = ReadSettings(Folder());
  ASSERT_TRUE(settingsAfter);
  EXPECT_EQ(settingsAfter->Country, expected.Country);
  EXPECT_EQ(settingsAfter->Sound, 0);
  EXPECT_EQ(ReadRecords(Folder()), records);
  EXPECT_FALSE(fs::exists(File("data/boss.dat")));
  std::string address;
  std::istringstream link(ReadWholeFile(File("play.url")));
  for (std::string line; std::getline(link, line);)
    if (line.starts_with("URL=")) address = line.substr(4, line.find_last_not_of("\r") - 3);
  // The opener runs on after the game has ended.
  for (int wait = 0; wait < 50 && ReadWholeFile(File("opened.txt")).empty(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(ReadWholeFile(File("opened.txt")), address + "\n");
}

}  // namespace
