#pragma once
// The store the --db option names: a postgresql:// URI opens PostgreSQL,
// anything else an SQLite file.
#include <cstddef>
#include <memory>
#include <string>

#include "score_store.h"

namespace score_server {

// Throws StoreError. `connections`: the most PostgreSQL connections kept.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& database, std::size_t connections);

}  // namespace score_server
