// The saved game: the running level written to five files before a restart
// and rebuilt from them when the new process starts.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/program_folder.h"
#include "engine/random.h"
#include "hero/hero.h"
#include "menus/record_input_menu.h"
#include "session/game.h"
#include "session/level_bounds.h"
#include "session/level_objects.h"
#include "session/saved_session_records.h"
#include "shell/main_form.h"
#include "world/demutator.h"
#include "world/enemy.h"
#include "world/freak.h"
#include "world/platform.h"

namespace {

struct TSavedSession {
  TGameRecord Game;
  THeroRecord Hero;
  std::vector<TPlatformRecord> Platforms;
  std::vector<TFreakRecord> Freaks;
  std::vector<TEnemyRecord> Enemies;
};

// The records of a file holding at most `most` of them: a longer file is not
// read at all, since no level could have written it.
template <typename Record>
std::optional<std::vector<Record>> ReadRecords(const TProgramFolder& folder, const char* name, size_t most) {
  const auto bytes = folder.ReadFile(name, most * Record::Size);
  if (!bytes) return std::nullopt;
  return DecodeRecords<Record>(*bytes);
}

template <typename Record>
std::optional<Record> ReadOneRecord(const TProgramFolder& folder, const char* name) {
  auto records = ReadRecords<Record>(folder, name, 1);
  if (!records || records->size() != 1) return std::nullopt;
  return records->front();
}

// Platforms keep the low byte of their block count, as the level builder
// hands it to TPlatform::Init.
uint8_t BlockCount(const TPlatformRecord& record) { return static_cast<uint8_t>(record.BlockCount & 0xFF); }

// How many stations the level builder's rule puts on these platforms.
size_t StationCount(const std::vector<TPlatformRecord>& platforms) {
  size_t still = 0;
  for (size_t i = 1; i < platforms.size(); ++i)
    if (!platforms[i].Moving) ++still;
  return std::min<size_t>(still, 8);
}

bool Finite(std::initializer_list<extended> values) {
  return std::all_of(values.begin(), values.end(), [](extended v) { return std::isfinite(v); });
}

bool InRange(int32_t index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

// A saved game the writer could have produced: anything else is damage, and
// resuming it could index past the level's lists.
bool Consistent(const TSavedSession& s) {
  const TGameRecord& g = s.Game;
  // Counters the game itself could reach: 1-3 lives, and a level and score
  // far from the 32-bit limits that the next level or bonus would overflow.
  if (g.Level < 0 || g.Level > 1'000'000) return false;
  if (g.Lives < 1 || g.Lives > 3) return false;
  if (g.Score < 0 || g.Score > 1'000'000'000) return false;
  if (!Finite({g.TimeUpTimer, g.LevelDoneTimer, g.TimeLeft, g.TimeTotal, g.SnowFreeze})) return false;
  // The name goes into the records table when the entry is accepted.
  if (!IsTypedName(g.PlayerName)) return false;
  const THeroRecord& h = s.Hero;
  if (!Finite({h.X, h.Y, h.HalfHeight, h.HalfWidth, h.Reserved, h.StandHeight})) return false;
  for (int32_t index : h.Carried)
    if (index >= 0 && !InRange(index, s.Freaks.size())) return false;
  if (h.Delivering && !InRange(h.DemutatorIndex, StationCount(s.Platforms))) return false;
  for (const TPlatformRecord& p : s.Platforms)
    if (BlockCount(p) == 0 || !Finite({p.X, p.Y, p.HalfHeight, p.HalfWidth})) return false;
  for (const TFreakRecord& f : s.Freaks)
    if (f.Kind < 1 || f.Kind > 4 || !Finite({f.X, f.Y})) return false;
  for (const TEnemyRecord& e : s.Enemies)
    if (e.Kind < 1 || e.Kind > 4 || !InRange(e.PlatformIndex, s.Platforms.size()) || !Finite({e.X, e.Y})) return false;
  return true;
}

std::optional<TSavedSession> ReadSavedSession(const TProgramFolder& folder) {
  auto game = ReadOneRecord<TGameRecord>(folder, SavedSessionFiles::Game);
  auto hero = ReadOneRecord<THeroRecord>(folder, SavedSessionFiles::Hero);
  auto platforms = ReadRecords<TPlatformRecord>(folder, SavedSessionFiles::Platforms, LevelBounds::MaxPlatforms);
  auto freaks = ReadRecords<TFreakRecord>(folder, SavedSessionFiles::Freaks, LevelBounds::MaxFreaks);
  auto enemies = ReadRecords<TEnemyRecord>(folder, SavedSessionFiles::Enemies, LevelBounds::MaxEnemies);
  if (!game || !hero || !platforms || !freaks || !enemies) return std::nullopt;
  TSavedSession session{*game, *hero, std::move(*platforms), std::move(*freaks), std::move(*enemies)};
  if (!Consistent(session)) return std::nullopt;
  return session;
}

// The restored level shows where it was saved from the first frame on, even
// while it waits paused: every sprite goes to its object's place, the block
// rows without a swing step, and the UFO back where the intro left it (its
// place is not saved; it scrolls with the field).
void PlaceRestoredSprites(TGame& game) {
  for (const auto& platform : game.Platforms) platform->PlaceBlocks();
  for (const auto& freak : game.Freaks) freak->PlaceSprite();
  for (const auto& enemy : game.Enemies) enemy->PlaceSprite();
  game.Hero->PlaceSprite();
  Engine& eng = game.Eng();
  const extended ufoY = game.UfoCounter > 0 ? game.UfoCounter * 0.125L - 7 : -7;
  const extended ufoX = -11 - 0.03L * game.Hero->ScrollPos;
  eng.iSpriteLocationSet(game.UfoSprite, Vec2f{static_cast<float>(ufoX), static_cast<float>(ufoY)});
  eng.iSpritePrioritySet(game.UfoSprite, game.Intro ? 0 : 2);
}

}  // namespace

bool TGame::SaveSession() {
  if (!Hero) return false;
  Engine& eng = Eng();

  TGameRecord game;
  game.Level = GetLevel();
  game.Score = GetScore();
  game.Lives = GetLives();
  if (Form.RecordInputMenu) {
    game.RecordRank = Form.RecordInputMenu->RecordRank;
    game.PlayerName = Form.RecordInputMenu->PlayerName;
  }
  for (size_t i = 0; i < game.BackdropPos.size(); ++i)
    game.BackdropPos[i] = eng.iSpriteLocation(BackdropSprites[i + 1]);
  game.UfoCounter = UfoCounter;
  game.WalkOutCounter = WalkOutCounter;
  game.HeroShown = HeroShown;
  game.Intro = Intro;
  game.Rewinding = Rewinding;
  game.Stopped = Stopped;
  game.TimeUp = TimeUp;
  game.TimeUpTimer = TimeUpTimer;
  game.LevelDone = LevelDone;
  game.LevelDoneTimer = LevelDoneTimer;
  game.TimeLeft = TimeLeft;
  game.TimeTotal = TimeTotal;
  game.SnowFreeze = SnowFreeze;

  const THero& h = *Hero;
  THeroRecord hero;
  hero.X = h.X;
  hero.Y = h.Y;
  hero.HalfHeight = h.HalfHeight;
  hero.HalfWidth = h.HalfWidth;
  hero.JumpCounter = h.JumpCounter;
  hero.ScrollPos = h.ScrollPos;
  hero.ScrollLimit = h.ScrollLimit;
  hero.Delivering = h.Delivering;
  hero.Reserved = h.Reserved;
  hero.StandHeight = h.StandHeight;
  hero.Carried.fill(-1);
  // The file has room for 101 followers; a level never holds that many.
  const size_t carried = std::min(h.Carried.size(), hero.Carried.size());
  for (size_t i = 0; i < carried; ++i) {
    const auto at = std::find_if(Freaks.begin(), Freaks.end(), [&](const auto& f) { return f.get() == h.Carried[i]; });
    if (at != Freaks.end()) hero.Carried[i] = static_cast<int32_t>(at - Freaks.begin());
  }
  hero.DemutatorKind = h.DemutatorKind;
  hero.DemutatorIndex = h.DemutatorIndex;

  std::vector<TPlatformRecord> platforms;
  for (const auto& p : Platforms)
    platforms.push_back({p->X, p->Y, p->HalfHeight, p->HalfWidth, p->BlockCount(), p->Moving, p->MovingRight,
                         p->SwingRange, p->SwingCounter});
  std::vector<TFreakRecord> freaks;
  for (const auto& f : Freaks)
    freaks.push_back({static_cast<uint8_t>(f->Kind()), f->X, f->Y, f->Removed, f->IsCarried});
  std::vector<TEnemyRecord> enemies;
  for (const auto& e : Enemies)
    enemies.push_back({static_cast<uint8_t>(e->Kind()), e->X, e->Y, e->Dead, e->PlatformIndex});

  const TProgramFolder& folder = Folder();
  return folder.WriteFileAtomic(SavedSessionFiles::Game, game.Encode()) &&
         folder.WriteFileAtomic(SavedSessionFiles::Hero, hero.Encode()) &&
         folder.WriteFileAtomic(SavedSessionFiles::Platforms, EncodeRecords(platforms)) &&
         folder.WriteFileAtomic(SavedSessionFiles::Freaks, EncodeRecords(freaks)) &&
         folder.WriteFileAtomic(SavedSessionFiles::Enemies, EncodeRecords(enemies));
}

bool TGame::RestoreSession() {
  const std::optional<TSavedSession> saved = ReadSavedSession(Folder());
  if (!saved || !Hero) {
    ClearField();
    return false;
  }
  Engine& eng = Eng();

  const TGameRecord& g = saved->Game;
  SetLevel(g.Level);
  SetScore(g.Score);
  if (Form.RecordInputMenu) {
    Form.RecordInputMenu->RecordRank = g.RecordRank;
    Form.RecordInputMenu->PlayerName = g.PlayerName;
  }
  SetLives(g.Lives);
  for (size_t i = 0; i < g.BackdropPos.size(); ++i) eng.iSpriteLocationSet(BackdropSprites[i + 1], g.BackdropPos[i]);
  UfoCounter = g.UfoCounter;
  WalkOutCounter = g.WalkOutCounter;
  HeroShown = g.HeroShown;
  Intro = g.Intro;
  Rewinding = g.Rewinding;
  Stopped = g.Stopped;
  TimeUp = g.TimeUp;
  TimeUpTimer = g.TimeUpTimer;
  LevelDone = g.LevelDone;
  LevelDoneTimer = g.LevelDoneTimer;
  TimeLeft = g.TimeLeft;
  TimeTotal = g.TimeTotal;
  SnowFreeze = g.SnowFreeze;

  // Block textures are not saved: each platform draws a fresh one.
  for (const TPlatformRecord& record : saved->Platforms) {
    auto& p = Platforms.emplace_back(std::make_unique<TPlatform>(*this));
    p->Init(static_cast<uint8_t>(1 + Rng().Random(4)), true, BlockCount(record));
    p->X = record.X;
    p->Y = record.Y;
    p->HalfHeight = record.HalfHeight;
    p->HalfWidth = record.HalfWidth;
    p->Moving = record.Moving;
    p->MovingRight = record.MovingRight;
    p->SwingRange = record.SwingRange;
    p->SwingCounter = record.SwingCounter;
  }
  // Stations are not saved either: the building rule puts them back in the
  // same order, which the hero's saved station index relies on.
  PlaceDemutators(*this);

  for (const TFreakRecord& record : saved->Freaks) {
    auto& f = Freaks.emplace_back(MakeFreak(*this, record.Kind));
    f->Init();
    f->X = record.X;
    f->Y = record.Y;
    f->Removed = record.Removed;
    f->IsCarried = record.IsCarried;
  }

  const THeroRecord& h = saved->Hero;
  THero& hero = *Hero;
  hero.X = h.X;
  hero.Y = h.Y;
  hero.HalfHeight = h.HalfHeight;
  hero.HalfWidth = h.HalfWidth;
  hero.JumpCounter = h.JumpCounter;
  hero.ScrollPos = h.ScrollPos;
  hero.ScrollLimit = h.ScrollLimit;
  hero.Delivering = h.Delivering;
  hero.Reserved = h.Reserved;
  hero.StandHeight = h.StandHeight;
  hero.Carried.clear();
  for (int32_t index : h.Carried)
    if (index >= 0) hero.Carried.push_back(Freaks[static_cast<size_t>(index)].get());
  hero.DemutatorKind = h.DemutatorKind;
  hero.DemutatorIndex = h.DemutatorIndex;

  for (const TEnemyRecord& record : saved->Enemies) {
    auto& e = Enemies.emplace_back(MakeEnemy(*this, record.Kind));
    e->Init();
    e->X = record.X;
    e->Y = record.Y;
    e->Dead = record.Dead;
    e->PlatformIndex = record.PlatformIndex;
  }

  PlaceRestoredSprites(*this);
  return true;
}
