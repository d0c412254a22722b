// The saved game: every field at its offset, a running level carried across a
// restart into a fresh form, and damaged files that are not resumed.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "engine/binary_record.h"
#include "engine/cp866.h"
#include "hero/hero.h"
#include "menus/record_input_menu.h"
#include "session/game.h"
#include "session/level_bounds.h"
#include "session/saved_session_records.h"
#include "session_helpers.h"
#include "shell/records.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace GS = GameStates;
namespace fs = std::filesystem;

namespace {

// The five files a saved session spans, named with the backslash paths the game's folder uses;
// every test here reads or writes them by these names.
constexpr const char* SavedFiles[] = {"data\\game.dat", "data\\hero.dat", "data\\platforms.dat", "data\\freaks.dat",
                                      "data\\enemies.dat"};
constexpr int32_t PauseKey = 197;

using Bytes = std::vector<uint8_t>;

// Little-endian bytes of v, as the files hold them; the cast to unsigned makes negatives wrap, so
// -1 gives FF FF FF FF and 4321 gives E1 10 00 00.
Bytes I32(int32_t v) {
  Bytes b(4);
  for (int i = 0; i < 4; ++i) b[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  return b;
}
// The float's raw bit pattern, laid out by I32 in the same little-endian order.
Bytes F32(float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  return I32(static_cast<int32_t>(bits));
}
// Ten bytes from EncodeExtended, the width every extended field takes in the files (X at 0 and Y
// at 10 in hero.dat).
Bytes Ext(extended v) {
  Bytes b(10);
  EncodeExtended(v, b.data());
  return b;
}
Bytes U8(uint8_t v) { return Bytes{v}; }

// Returns empty when the range runs past the end, so a short file fails the comparison with its
// message instead of reading out of bounds.
Bytes Slice(const Bytes& file, size_t at, size_t n) {
  if (at + n > file.size()) return {};
  return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// A level of level 1 past its intro, from a seed whose level has a moving
// platform, at least three creatures and at least one enemy.
constexpr uint32_t RichSeed = 4;

// The assertions recheck that the seed still gives such a level, since the tests then index
// Freaks[0] to Freaks[2] and Enemies[0] directly.
void StartRichLevel(TTestGame& g) {
  StartNewGame(g);
  RunIntro(g);
  g.RunFrames(20);
  const TGame& game = g.Game();
  bool moving = false;
  for (const auto& p : game.Platforms) moving = moving || p->Moving;
  ASSERT_TRUE(moving) << "pick a seed with a moving platform";
  ASSERT_GE(game.Freaks.size(), 3u);
  ASSERT_GE(game.Enemies.size(), 1u);
}

// Sets each saved field to a distinct value, saves, then reads the bytes back at fixed record
// offsets, so moving, resizing or reordering any field shows as a named mismatch.
TEST(SavedSession, EveryFieldLiesAtItsOffset) {
  TTestGame g(RichSeed);
  StartRichLevel(g);
  TGame& game = g.Game();
  Engine& eng = g.Eng;

  game.SetLevel(7);
  game.SetScore(4321);
  game.SetLives(2);
  g.Form.RecordInputMenu->RecordRank = 3;
  g.Form.RecordInputMenu->PlayerName = TShortText::From(Cp866("ПЕТЯ"));
  const Vec2f backdrops[3] = {{1.5f, -2.25f}, {3.5f, 4.75f}, {-6.5f, 0.5f}};
  // BackdropSprites 1 to 3 take backdrops 0 to 2; they are saved as BackdropPos[1..3] from offset
  // 28, eight bytes each, so [3].x lands at 28 + 2 * 8 = 44.
  for (int i = 0; i < 3; ++i) eng.iSpriteLocationSet(game.BackdropSprites[i + 1], backdrops[i]);
  game.UfoCounter = 17;
  game.WalkOutCounter = 23;
  game.HeroShown = true;
  game.Intro = false;
  game.Rewinding = true;
  game.Stopped = false;
  game.TimeUp = true;
  game.TimeUpTimer = 1.25L;
  game.LevelDone = true;
  game.LevelDoneTimer = 0.75L;
  game.TimeLeft = 33.3L;
  game.TimeTotal = 70.1L;
  game.SnowFreeze = -0.5L;

  THero& hero = *game.Hero;
  hero.X = -3.25L;
  hero.Y = 1.5L;
  hero.JumpCounter = 42;
  hero.ScrollPos = 321;
  hero.ScrollLimit = 800;
  hero.Delivering = true;
  hero.Reserved = 2.5L;
  hero.StandHeight = 1.8166L;
  // The order 2 then 0 means the file must keep the hero's order and store creature indices, not
  // list positions: Carried[0] reads 2 and Carried[1] reads 0.
  hero.Carried = {game.Freaks[2].get(), game.Freaks[0].get()};
  hero.DemutatorKind = 3;
  hero.DemutatorIndex = 2;

  TPlatform& platform = *game.Platforms[3];
  platform.X = 5.5L;
  platform.Y = 2.25L;
  platform.HalfWidth = 4;
  platform.Moving = true;
  platform.MovingRight = false;
  platform.SwingRange = 17;
  platform.SwingCounter = -5;

  TFreak& freak = *game.Freaks[1];
  freak.X = 7.125L;
  freak.Y = -1.75L;
  freak.Removed = true;
  freak.IsCarried = false;
  TEnemy& enemy = *game.Enemies[0];
  enemy.X = -0.625L;
  enemy.Y = 3.375L;
  enemy.Dead = true;
  enemy.PlatformIndex = 9;

  ASSERT_TRUE(game.SaveSession());

  std::map<std::string, Bytes> files;
  // A missing file becomes empty, so it fails the size checks below instead of stopping the test.
  for (const char* name : SavedFiles) files[name] = g.Form.Folder.ReadFile(name).value_or(Bytes{});
  // Fixed-size records: 152 and 504 bytes for game and hero, and per object 64 bytes a platform,
  // 32 a creature and 40 an enemy.
  EXPECT_EQ(files["data\\game.dat"].size(), 152u);
  EXPECT_EQ(files["data\\hero.dat"].size(), 504u);
  EXPECT_EQ(files["data\\platforms.dat"].size(), 64 * game.Platforms.size());
  EXPECT_EQ(files["data\\freaks.dat"].size(), 32 * game.Freaks.size());
  EXPECT_EQ(files["data\\enemies.dat"].size(), 40 * game.Enemies.size());

  // One expected byte run: it lies at Record * RecordSize + Offset in File, and What names it in
  // the failure message.
  struct Field {
    const char* File;
    size_t RecordSize, Record, Offset;
    Bytes Expected;
    const char* What;
  };
  // The braces make a one-byte vector holding the length 4, not four zero bytes; the four encoded
  // letters follow it, as the short text lies in the file from offset 16.
  const Bytes name = [] {
    Bytes b{4};
    const std::string text = Cp866("ПЕТЯ");
    b.insert(b.end(), text.begin(), text.end());
    return b;
  }();
  // Fields the test did not set still have fixed values: the hero's HalfHeight and HalfWidth are
  // 16/15 and 8/15, the platform's HalfHeight is 0.75, and unused carried slots hold -1 up to
  // Carried[100] at 92 + 100 * 4 = 492.
  const Field fields[] = {
      {"data\\game.dat", 152, 0, 0, I32(7), "Level"},
      {"data\\game.dat", 152, 0, 4, I32(4321), "Score"},
      {"data\\game.dat", 152, 0, 8, I32(3), "RecordRank"},
      {"data\\game.dat", 152, 0, 12, I32(2), "Lives"},
      {"data\\game.dat", 152, 0, 16, name, "PlayerName"},
      {"data\\game.dat", 152, 0, 28, F32(1.5f), "BackdropPos[1].x"},
      {"data\\game.dat", 152, 0, 32, F32(-2.25f), "BackdropPos[1].y"},
      {"data\\game.dat", 152, 0, 36, F32(3.5f), "BackdropPos[2].x"},
      {"data\\game.dat", 152, 0, 44, F32(-6.5f), "BackdropPos[3].x"},
      {"data\\game.dat", 152, 0, 48, F32(0.5f), "BackdropPos[3].y"},
      {"data\\game.dat", 152, 0, 52, I32(17), "UfoCounter"},
      {"data\\game.dat", 152, 0, 56, I32(23), "WalkOutCounter"},
      {"data\\game.dat", 152, 0, 60, Bytes{1, 0, 1, 0, 1}, "HeroShown, Intro, Rewinding, Stopped, TimeUp"},
      {"data\\game.dat", 152, 0, 72, Ext(1.25L), "TimeUpTimer"},
      {"data\\game.dat", 152, 0, 82, U8(1), "LevelDone"},
      {"data\\game.dat", 152, 0, 88, Ext(0.75L), "LevelDoneTimer"},
      {"data\\game.dat", 152, 0, 104, Ext(33.3L), "TimeLeft"},
      {"data\\game.dat", 152, 0, 120, Ext(70.1L), "TimeTotal"},
      {"data\\game.dat", 152, 0, 136, Ext(-0.5L), "SnowFreeze"},
      {"data\\hero.dat", 504, 0, 0, Ext(-3.25L), "X"},
      {"data\\hero.dat", 504, 0, 10, Ext(1.5L), "Y"},
      {"data\\hero.dat", 504, 0, 24, Ext(16.0L / 15), "HalfHeight"},
      {"data\\hero.dat", 504, 0, 34, Ext(8.0L / 15), "HalfWidth"},
      {"data\\hero.dat", 504, 0, 44, I32(42), "JumpCounter"},
      {"data\\hero.dat", 504, 0, 48, I32(321), "ScrollPos"},
      {"data\\hero.dat", 504, 0, 52, I32(800), "ScrollLimit"},
      {"data\\hero.dat", 504, 0, 56, U8(1), "Delivering"},
      {"data\\hero.dat", 504, 0, 64, Ext(2.5L), "reserved"},
      {"data\\hero.dat", 504, 0, 80, Ext(1.8166L), "stand height"},
      {"data\\hero.dat", 504, 0, 92, I32(2), "Carried[0]"},
      {"data\\hero.dat", 504, 0, 96, I32(0), "Carried[1]"},
      {"data\\hero.dat", 504, 0, 100, I32(-1), "Carried[2]"},
      {"data\\hero.dat", 504, 0, 492, I32(-1), "Carried[100]"},
      {"data\\hero.dat", 504, 0, 496, I32(3), "DemutatorKind"},
      {"data\\hero.dat", 504, 0, 500, I32(2), "DemutatorIndex"},
      {"data\\platforms.dat", 64, 3, 0, Ext(5.5L), "X"},
      {"data\\platforms.dat", 64, 3, 10, Ext(2.25L), "Y"},
      {"data\\platforms.dat", 64, 3, 24, Ext(0.75L), "HalfHeight"},
      {"data\\platforms.dat", 64, 3, 34, Ext(4), "HalfWidth"},
      {"data\\platforms.dat", 64, 3, 44, I32(platform.BlockCount()), "block count"},
      {"data\\platforms.dat", 64, 3, 48, Bytes{1, 0}, "Moving, MovingRight"},
      {"data\\platforms.dat", 64, 3, 52, I32(17), "SwingRange"},
      {"data\\platforms.dat", 64, 3, 56, I32(-5), "SwingCounter"},
      {"data\\freaks.dat", 32, 1, 0, U8(static_cast<uint8_t>(freak.Kind())), "kind"},
      {"data\\freaks.dat", 32, 1, 8, Ext(7.125L), "X"},
      {"data\\freaks.dat", 32, 1, 18, Ext(-1.75L), "Y"},
      {"data\\freaks.dat", 32, 1, 28, Bytes{1, 0}, "Removed, IsCarried"},
      {"data\\freaks.dat", 32, 0, 28, Bytes{0, 0}, "Removed, IsCarried of a free creature"},
      {"data\\enemies.dat", 40, 0, 0, U8(static_cast<uint8_t>(enemy.Kind())), "kind"},
      {"data\\enemies.dat", 40, 0, 8, Ext(-0.625L), "X"},
      {"data\\enemies.dat", 40, 0, 18, Ext(3.375L), "Y"},
      {"data\\enemies.dat", 40, 0, 28, U8(1), "Dead"},
      {"data\\enemies.dat", 40, 0, 32, I32(9), "PlatformIndex"},
  };
  for (const Field& f : fields) {
    // For the platform's block count, record 3 of 64 bytes at offset 44 gives 3 * 64 + 44 = 236.
    const size_t at = f.Record * f.RecordSize + f.Offset;
    EXPECT_EQ(Slice(files[f.File], at, f.Expected.size()), f.Expected) << f.File << " " << f.What << " at " << at;
  }
}

struct TPlaced {
  extended X, Y;
};

// Saves a paused game mid-rewind, restarts from its files in a second form with another seed, then
// checks every saved value and that play picks up from the same point.
TEST(SavedSession, ARunningLevelCarriesAcrossARestartIntoAFreshForm) {
  TTestGame a(RichSeed);
  StartRichLevel(a);
  TGame& saved = a.Game();
  THero& hero = *saved.Hero;
  // Two followers, a creature already rescued, a dead enemy, and a rewind
  // halfway back from the far end of the field.
  hero.Carried = {saved.Freaks[2].get(), saved.Freaks[0].get()};
  // The creatures in hero.Carried are flagged as carried too, so the saved hero and creature
  // records agree with each other.
  saved.Freaks[2]->IsCarried = saved.Freaks[0]->IsCarried = true;
  saved.Freaks[1]->Removed = true;
  // Hidden sprites let the restore checks below, which compare each sprite's Shown with !Removed
  // and !Dead, prove that loading hides them again.
  a.Eng.iSpriteHide(saved.Freaks[1]->Sprite);
  saved.Enemies[0]->Dead = true;
  a.Eng.iSpriteHide(saved.Enemies[0]->Sprite);
  // Three hundred single scroll steps, paired with ScrollPos 300 set below, put the level at a
  // scrolled-forward point for the rewind to run back from.
  for (int i = 0; i < 300; ++i) ScrollWorld(saved, 1);
  hero.ScrollPos = 300;
  saved.Rewinding = true;
  a.Form.RecordInputMenu->PlayerName = TShortText::From(Cp866("ПЕТЯ"));
  // Ten frames of rewind, then a pause: the assertion below pins ScrollPos at 280, which is 20
  // back from 300.
  a.RunFrames(10);
  a.Eng.TapKey(PauseKey);
  a.RunFrames(1);
  ASSERT_EQ(a.Form.GameState, GS::Paused);
  ASSERT_EQ(hero.ScrollPos, 280);
  ASSERT_TRUE(saved.SaveSession());
  // Marks the files for resuming; the damaged-files test makes the same call before its intact
  // copy resumes.
  a.Form.WriteRestartRecordKind(1);

  // Another seed, so every restored value must come from the files rather than from generating the
  // same level again.
  TTestGame b(77);
  CopyRestartFiles(a, b.Form.Folder);
  b.Start();
  // The game comes back paused, as it was saved, and outside the menus.
  ASSERT_EQ(b.Form.GameState, GS::Paused);
  EXPECT_FALSE(b.Form.MenuMode);
  TGame& restored = b.Game();
  const THero& back = *restored.Hero;

  EXPECT_EQ(restored.GetLevel(), saved.GetLevel());
  EXPECT_EQ(restored.GetScore(), saved.GetScore());
  EXPECT_EQ(restored.GetLives(), saved.GetLives());
  EXPECT_EQ(b.Form.RecordInputMenu->PlayerName, a.Form.RecordInputMenu->PlayerName);
  EXPECT_EQ(restored.Rewinding, saved.Rewinding);
  EXPECT_EQ(restored.Intro, saved.Intro);
  EXPECT_EQ(restored.Stopped, saved.Stopped);
  EXPECT_EQ(restored.UfoCounter, saved.UfoCounter);
  EXPECT_EQ(restored.TimeLeft, saved.TimeLeft);
  EXPECT_EQ(restored.TimeTotal, saved.TimeTotal);
  EXPECT_EQ(restored.SnowFreeze, saved.SnowFreeze);
  // Backdrop x positions must reach the new form's sprites, not only the game's fields.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(b.Eng.FindSprite(restored.BackdropSprites[i])->Location.x,
              a.Eng.FindSprite(saved.BackdropSprites[i])->Location.x);
  }

  EXPECT_EQ(back.X, hero.X);
  EXPECT_EQ(back.Y, hero.Y);
  EXPECT_EQ(back.ScrollPos, 280);
  EXPECT_EQ(back.ScrollLimit, hero.ScrollLimit);
  EXPECT_EQ(back.JumpCounter, hero.JumpCounter);
  EXPECT_EQ(back.StandHeight, hero.StandHeight);
  ASSERT_EQ(back.Carried.size(), 2u);
  // The pointers are rebuilt into the new game's own creatures, in the saved order.
  EXPECT_EQ(back.Carried[0], restored.Freaks[2].get());
  EXPECT_EQ(back.Carried[1], restored.Freaks[0].get());
  // The hero's sprite is placed from the restored extended X, narrowed to float.
  EXPECT_EQ(b.Eng.FindSprite(back.Sprite)->Location.x, static_cast<float>(hero.X));

  ASSERT_EQ(restored.Platforms.size(), saved.Platforms.size());
  for (size_t i = 0; i < saved.Platforms.size(); ++i) {
    const TPlatform& p = *saved.Platforms[i];
    const TPlatform& q = *restored.Platforms[i];
    EXPECT_EQ(q.X, p.X);
    EXPECT_EQ(q.Y, p.Y);
    EXPECT_EQ(q.HalfWidth, p.HalfWidth);
    EXPECT_EQ(q.BlockCount(), p.BlockCount());
    EXPECT_EQ(q.Moving, p.Moving);
    EXPECT_EQ(q.MovingRight, p.MovingRight);
    EXPECT_EQ(q.SwingRange, p.SwingRange);
    EXPECT_EQ(q.SwingCounter, p.SwingCounter);
    EXPECT_EQ(b.Eng.FindSprite(q.Blocks[0])->Location.x, a.Eng.FindSprite(p.Blocks[0])->Location.x)
        << "the blocks stand in place while the game waits paused";
  }
  // Demutators come back with the same kind, platform index and position, even though b was built
  // from another seed.
  ASSERT_EQ(restored.Demutators.size(), saved.Demutators.size());
  for (size_t i = 0; i < saved.Demutators.size(); ++i) {
    EXPECT_EQ(restored.Demutators[i]->Kind(), saved.Demutators[i]->Kind());
    EXPECT_EQ(restored.Demutators[i]->PlatformIndex, saved.Demutators[i]->PlatformIndex);
    EXPECT_EQ(restored.Demutators[i]->X, saved.Demutators[i]->X);
    EXPECT_EQ(restored.Demutators[i]->Y, saved.Demutators[i]->Y);
  }
  ASSERT_EQ(restored.Freaks.size(), saved.Freaks.size());
  for (size_t i = 0; i < saved.Freaks.size(); ++i) {
    const TFreak& f = *saved.Freaks[i];
    const TFreak& r = *restored.Freaks[i];
    EXPECT_EQ(r.Kind(), f.Kind());
    EXPECT_EQ(r.X, f.X);
    EXPECT_EQ(r.Y, f.Y);
    EXPECT_EQ(r.Removed, f.Removed);
    EXPECT_EQ(r.IsCarried, f.IsCarried);
    // A creature's sprite is shown exactly when it is not removed; the same rule holds below for
    // enemies and Dead.
    EXPECT_EQ(b.Eng.FindSprite(r.Sprite)->Shown, !f.Removed);
  }
  ASSERT_EQ(restored.Enemies.size(), saved.Enemies.size());
  for (size_t i = 0; i < saved.Enemies.size(); ++i) {
    const TEnemy& e = *saved.Enemies[i];
    const TEnemy& r = *restored.Enemies[i];
    EXPECT_EQ(r.Kind(), e.Kind());
    EXPECT_EQ(r.X, e.X);
    EXPECT_EQ(r.Y, e.Y);
    EXPECT_EQ(r.Dead, e.Dead);
    EXPECT_EQ(r.PlatformIndex, e.PlatformIndex);
    EXPECT_EQ(b.Eng.FindSprite(r.Sprite)->Shown, !e.Dead);
  }
  EXPECT_TRUE(restored.Bonuses.empty()) << "bonuses are not saved";
  EXPECT_NEAR(b.Eng.FindSprite(restored.UfoSprite)->Location.x, a.Eng.FindSprite(saved.UfoSprite)->Location.x, 1e-3);
  EXPECT_NEAR(b.Eng.FindSprite(restored.UfoSprite)->Location.y, -7, 1e-6);

  // Play goes on where it stopped: the rest of the rewind, then the walk-out.
  b.Eng.TapKey(PauseKey);
  b.RunFrames(1);
  ASSERT_EQ(b.Form.GameState, GS::Playing);
  // Before the pause the rewind covered 20 in 10 frames; at that rate the 280 left take 140
  // frames, counted as the unpausing frame plus those run while Rewinding holds, so the rewind
  // resumes at 280 instead of starting over.
  EXPECT_EQ(1 + RunWhile(
                    b, [&] { return restored.Rewinding; }, 1000),
            140);
  // Once the rewind ends the game is in its intro again for the walk-out, and RunIntro counts
  // those frames.
  EXPECT_EQ(RunIntro(b), 1 + 40 + 1);
  EXPECT_EQ(b.Form.GameState, GS::Playing);
}

using TFiles = std::map<std::string, Bytes>;

// Back-to-back copies of the whole file; 10,000 copies of the freaks file claim 10,000 times as
// many records as were saved.
Bytes Repeated(const Bytes& file, int times) {
  Bytes out;
  out.reserve(file.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) out.insert(out.end(), file.begin(), file.end());
  return out;
}
// Copies of the file's last record until it holds `count` records.
void GrowTo(Bytes& file, size_t recordSize, size_t count) {
  // The last record, copied before the file grows; the file must already hold at least one whole
  // record.
  const Bytes last(file.end() - static_cast<std::ptrdiff_t>(recordSize), file.end());
  while (file.size() < count * recordSize) file.insert(file.end(), last.begin(), last.end());
}
// The written file is removed first, since mkfifo fails on a name that already exists.
void MakeFifo(const fs::path& file) {
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
}
// Linux gives ru_maxrss in kilobytes, so dividing by 1024 gives MiB; it is the peak of the whole
// process, every case included.
long PeakRssMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// Overwrites ten bytes at `at` in place; the file keeps its size, so only the value is damaged.
void PutExtended(Bytes& file, size_t at, extended v) { EncodeExtended(v, file.data() + at); }
// Overwrites four bytes at `at` with v in little-endian order; the cases use it to point an index
// outside its list.
void PutI32(Bytes& file, size_t at, int32_t v) {
  const Bytes b = I32(v);
  std::copy(b.begin(), b.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

// Damages one intact save at a time and starts a new form over it: refused files leave an empty
// game at the main menu, from which a new game still starts, while accepted ones resume on level
// 1.
TEST(SavedSession, DamagedFilesAreNotResumedAndTheGameStartsAtTheMainMenu) {
  TTestGame source(RichSeed);
  StartRichLevel(source);
  TGame& game = source.Game();
  // One carried creature, so hero.dat holds its index in Carried[0] at 92, and Carried[1] at 96 is
  // the first unused slot.
  game.Hero->Carried = {game.Freaks[0].get()};
  game.Freaks[0]->IsCarried = true;
  ASSERT_TRUE(game.SaveSession());
  source.Form.WriteRestartRecordKind(1);
  // The list sizes give the first index past each list: an index equal to the count points one
  // past the last entry.
  const auto platforms = static_cast<int32_t>(game.Platforms.size());
  const auto freaks = static_cast<int32_t>(game.Freaks.size());

  struct Case {
    const char* What;
    std::function<void(TFiles&)> Damage;
    bool Resumed;
    // What stands in a file's place once the files are written.
    std::function<void(const fs::path& data)> Replace = [](const fs::path&) {};
  };
  // Resumed is the expected outcome; every case except the intact one, the full lists and the
  // empty lists expects the main menu.
  const Case cases[] = {
      {"intact", [](TFiles&) {}, true},
      {"game.dat missing", [](TFiles& f) { f.erase("data\\game.dat"); }, false},
      {"hero.dat missing", [](TFiles& f) { f.erase("data\\hero.dat"); }, false},
      {"platforms.dat missing", [](TFiles& f) { f.erase("data\\platforms.dat"); }, false},
      {"freaks.dat missing", [](TFiles& f) { f.erase("data\\freaks.dat"); }, false},
      {"enemies.dat missing", [](TFiles& f) { f.erase("data\\enemies.dat"); }, false},
      {"game.dat short", [](TFiles& f) { f["data\\game.dat"].pop_back(); }, false},
      {"hero.dat too long", [](TFiles& f) { f["data\\hero.dat"].push_back(0); }, false},
      {"platforms.dat cut", [](TFiles& f) { f["data\\platforms.dat"].resize(64 * 3 + 20); }, false},
      {"freaks.dat cut", [](TFiles& f) { f["data\\freaks.dat"].pop_back(); }, false},
      {"enemies.dat cut", [](TFiles& f) { f["data\\enemies.dat"].resize(39); }, false},
      {"creature kind 0", [](TFiles& f) { f["data\\freaks.dat"][0] = 0; }, false},
      {"creature kind 5", [](TFiles& f) { f["data\\freaks.dat"][32] = 5; }, false},
      {"enemy kind 9", [](TFiles& f) { f["data\\enemies.dat"][0] = 9; }, false},
      {"carried index past the creatures", [&](TFiles& f) { PutI32(f["data\\hero.dat"], 96, freaks); }, false},
      {"enemy platform past the list", [&](TFiles& f) { PutI32(f["data\\enemies.dat"], 32, platforms); }, false},
      {"enemy platform negative", [](TFiles& f) { PutI32(f["data\\enemies.dat"], 32, -1); }, false},
      {"platform of no blocks", [](TFiles& f) { PutI32(f["data\\platforms.dat"], 64 + 44, 0); }, false},
      {"platform of 256 blocks", [](TFiles& f) { PutI32(f["data\\platforms.dat"], 44, 256); }, false},
      {"hand-over at a station that is not there",
       [](TFiles& f) {
         // The hand-over flag at 56 is set together with an index of 8 at 500 for its demutator.
         f["data\\hero.dat"][56] = 1;
         PutI32(f["data\\hero.dat"], 500, 8);
       },
       false},
      {"level time not a number",
       [](TFiles& f) { PutExtended(f["data\\game.dat"], 104, std::numeric_limits<extended>::quiet_NaN()); }, false},
      {"negative level", [](TFiles& f) { PutI32(f["data\\game.dat"], 0, -1); }, false},
      // It would go into the records table, which would then read as damaged.
      {"a player name the entry cannot type",
       [](TFiles& f) {
         f["data\\game.dat"][16] = 2;
         f["data\\game.dat"][17] = 'A';
         f["data\\game.dat"][18] = '1';
       },
       false},
      // Counts that no level can produce: a level's objects are bounded by
      // how levels are built, and a file holding more is refused unread.
      {"freaks.dat repeated 10,000 times", [](TFiles& f) { f["data\\freaks.dat"] = Repeated(f["data\\freaks.dat"], 10'000); },
       false},
      {"enemies.dat repeated 10,000 times",
       [](TFiles& f) { f["data\\enemies.dat"] = Repeated(f["data\\enemies.dat"], 10'000); }, false},
      {"one platform more than any level holds",
       [](TFiles& f) { GrowTo(f["data\\platforms.dat"], TPlatformRecord::Size, LevelBounds::MaxPlatforms + 1); }, false},
      {"one creature more than any level holds",
       [](TFiles& f) { GrowTo(f["data\\freaks.dat"], TFreakRecord::Size, LevelBounds::MaxFreaks + 1); }, false},
      {"as many platforms and creatures as a level can hold",
       [](TFiles& f) {
         // At exactly each bound the save still resumes, so the limits are inclusive; one platform
         // or creature more is refused by the cases above.
         GrowTo(f["data\\platforms.dat"], TPlatformRecord::Size, LevelBounds::MaxPlatforms);
         GrowTo(f["data\\freaks.dat"], TFreakRecord::Size, LevelBounds::MaxFreaks);
         GrowTo(f["data\\enemies.dat"], TEnemyRecord::Size, LevelBounds::MaxEnemies);
       },
       true},
      {"a FIFO in place of hero.dat", [](TFiles&) {}, false,
       [](const fs::path& data) { MakeFifo(data / "hero.dat"); }},
      {"a folder in place of platforms.dat", [](TFiles&) {}, false,
       [](const fs::path& data) {
         fs::remove(data / "platforms.dat");
         fs::create_directories(data / "platforms.dat");
       }},
      {"empty lists",
       [](TFiles& f) {
         // With no creatures left, Carried[0] is set to -1 so no index points into the empty list;
         // the save still resumes.
         f["data\\platforms.dat"].clear();
         f["data\\freaks.dat"].clear();
         f["data\\enemies.dat"].clear();
         PutI32(f["data\\hero.dat"], 92, -1);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TFiles files;
    // A fresh copy for each case, so one case's damage never carries into the next.
    for (const char* name : SavedFiles) files[name] = *source.Form.Folder.ReadFile(name);
    c.Damage(files);
    // Seed 8 differs from the source's, so a resumed level can come only from the files.
    TTestGame g(8);
    for (const auto& [name, bytes] : files) ASSERT_TRUE(g.Form.Folder.WriteFileAtomic(name, bytes));
    // boss.dat is copied unchanged in every case, along with the session files.
    ASSERT_TRUE(g.Form.Folder.WriteFileAtomic("data\\boss.dat", *source.Form.Folder.ReadFile("data\\boss.dat")));
    // Runs after the writes, so the FIFO or folder takes the place of a file that was just
    // written.
    c.Replace(g.Dir.Path() / "data");
    g.Start();
    g.RunFrames(3);
    if (c.Resumed) {
      EXPECT_EQ(g.Form.GameState, GS::Playing);
      // The source was saved on level 1, so a resume shows level 1.
      EXPECT_EQ(g.Game().GetLevel(), 1);
      continue;
    }
    EXPECT_EQ(g.Form.GameState, GS::MainMenu);
    EXPECT_TRUE(g.Form.MenuMode);
    const TGame& left = g.Game();
    // A refused resume leaves nothing half-loaded: no objects, no carried creatures, and level 0,
    // score 0 and 3 lives.
    EXPECT_TRUE(left.Platforms.empty() && left.Freaks.empty() && left.Enemies.empty() && left.Demutators.empty());
    EXPECT_TRUE(left.Hero->Carried.empty());
    EXPECT_EQ(left.GetLevel(), 0);
    EXPECT_EQ(left.GetScore(), 0);
    EXPECT_EQ(left.GetLives(), 3);
    // A new game starts cleanly from there.
    g.Eng.TapKey(EnterKey);
    g.RunFrames(2);
    EXPECT_EQ(g.Form.GameState, GS::Playing);
    EXPECT_EQ(g.Game().GetLevel(), 1);
  }
  // The count bombs alone, read and built, would take gigabytes.
  EXPECT_LT(PeakRssMiB(), 1024);
}

}  // namespace
