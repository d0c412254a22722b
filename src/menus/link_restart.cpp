#include "menus/link_restart.h"

#include "shell/main_form.h"

void RestartToOpenLink(TMainForm& form, size_t linkByte) {
  // Kind 0: the new process comes up minimised behind the page it opens,
  // whatever restart brought this one up.
  form.Restart.Bytes[0] = 0;
  form.Restart.Bytes[1] = form.GameState;
  form.Restart.Bytes[linkByte] = 1;
  form.Restart.Bytes[2] = 1;
  WriteRestartRecord(form.Folder, form.Restart);
  form.Interrupt(4);
}
