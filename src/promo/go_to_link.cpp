/*
 * Opens a file beside the program with the form's desktop handler, if it exists.
 */
#include "promo/go_to_link.h"

#include "engine/shell.h"
#include "shell/main_form.h"

void OpenLink(TMainForm& form, std::string_view gameName) {
  if (!form.Folder.Exists(gameName)) return;
  form.Desktop.OpenFile(form.Folder.Resolve(gameName));
}
