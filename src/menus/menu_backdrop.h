#pragma once
// The menus' backdrop: the three backdrop pictures and the banner, shown while
// the menus are up and hidden while a game runs.
class TMainForm;

void ShowMenuBackdrop(TMainForm& form);
void HideMenuBackdrop(TMainForm& form);
