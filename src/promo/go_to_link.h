#pragma once
#include <string_view>

class TMainForm;

// Opens a file beside the program with the desktop's handler; nothing happens
// when the file does not exist (any more).
void OpenLink(TMainForm& form, std::string_view gameName);
