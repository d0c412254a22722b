#pragma once
// The records page: the best results as an HTML page in Russian.
#include <string>
#include <string_view>
#include <vector>

#include "score_store.h"

namespace score_server {

// &, <, >, " and ' as entities: stored text never becomes markup.
std::string EscapeHtml(std::string_view text);

std::string RenderRecordsPage(const std::vector<ScoreEntry>& best);

}  // namespace score_server
