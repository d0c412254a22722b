#pragma once
// What every store must do, whatever the engine: one suite, instantiated
// for SQLite and for PostgreSQL. Each engine gives a fresh empty database
// per test and a second connection of its own to break it with.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "score_store.h"

class ContractDatabase {
 public:
  virtual ~ContractDatabase() = default;
  // A store on this database; again after the last one went, as a restarted
  // server would open it.
  virtual std::unique_ptr<score_server::ScoreStore> Open() = 0;
  // From another connection: every result written from now on fails, then
  // works again.
  virtual void BreakResultWrites() = 0;
  virtual void RepairResultWrites() = 0;
  // From another connection: the schema says it was made by `version`.
  virtual void SetSchemaVersion(int version) = 0;
};

struct StoreEngine {
  std::string Name;
  // Empty when the engine cannot run here, with the reason in `skip`.
  std::function<std::unique_ptr<ContractDatabase>(std::string& skip)> Fresh;
};

inline void PrintTo(const StoreEngine& engine, std::ostream* out) { *out << engine.Name; }

class StoreContract : public ::testing::TestWithParam<StoreEngine> {
 protected:
  void SetUp() override;
  std::unique_ptr<ContractDatabase> db_;
  std::unique_ptr<score_server::ScoreStore> store_;
};

std::string EngineName(const ::testing::TestParamInfo<StoreEngine>& info);
