#pragma once
// In-game text is CP866 bytes; source literals are UTF-8. One converter.
#include <string>
#include <string_view>

// Converts UTF-8 to CP866; characters CP866 lacks become '?'.
std::string Cp866(std::string_view utf8);
// The other way, for titles, logs and tests.
std::string Utf8FromCp866(std::string_view cp866);
