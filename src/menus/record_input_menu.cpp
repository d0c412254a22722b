/*
 * Runs the record entry from the end of a game to its outcome. CheckForRecord finds the score's
 * place with RankFor and, when there is one, copies the saved country and opens the entry through
 * Show with the name field being edited. Each frame DrawEntry reprints the score, both fields and
 * the buttons. AcceptRecord inserts the result, moves on to the submit dialog and saves the table.
 * CancelEntry drops the result, starts a new game and returns to the main menu. Close only hides
 * things, and its callers set the next state.
 */
#include "menus/record_input_menu.h"

#include <string>

#include "engine/cp866.h"
#include "menus/exit_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_backdrop.h"
#include "menus/menu_colors.h"
#include "menus/menu_feedback.h"
#include "menus/text_input.h"
#include "session/game.h"
#include "shell/main_form.h"

namespace GS = GameStates;

void TRecordInputMenu::Init() {
  // This is the same frame picture as the records screen, at a smaller scale.
  Backdrop = CreateFormSprite(Form, 2, Vec2f{12, 12});
  FocusedItem = 1;
  CaretTime = 0;
  CaretPeriod = 0.5;
  CaretOn = true;
}

void TRecordInputMenu::Show() {
  PadLetters.Keep();
  Form.Eng.iSpriteShow(Backdrop);
  Form.Game->HeroSpriteBack();
  // This replaces the RecordEntry state that CheckForRecord sets just before calling here.
  Form.GameState = GS::RecordEntryName;
}

void TRecordInputMenu::Close() {
  Form.Eng.iSpriteHide(Backdrop);
  Form.Game->HidePlayfield();
  ShowMenuBackdrop(Form);
}

void TRecordInputMenu::MoveFocus(bool up) {
  if (up)
    FocusedItem = FocusedItem <= 1 ? 4 : FocusedItem - 1;
  else
    FocusedItem = FocusedItem >= 4 ? 1 : FocusedItem + 1;
  // Focus on a field always means editing it. From 4, down wraps to 1 and opens the name field.
  Form.GameState = FocusedItem == 1   ? GS::RecordEntryName
                   : FocusedItem == 2 ? GS::RecordEntryCountry
                                      : GS::RecordEntry;
}

void TRecordInputMenu::DrawEntry() {
  Engine& eng = Form.Eng;
  const uint8_t state = Form.GameState;
  auto print = [&](const TPrintColor& color, const std::string& text, float y, float scale = 0.4f) {
    SetPrintColor(eng, color);
    eng.iPrint(text, Vec2f{-5.5f, y}, Vec2f{scale, scale}, 0.1f, Form.TitleFont);
  };
  // A field: lit when focused; the one being edited also shows the caret.
  auto field = [&](const TShortText& text, uint8_t item, uint8_t editState, float y) {
    if (FocusedItem == item) print(MenuColors::Red, std::string(20, '_'), y);
    if (state != editState) {
      print(FocusColor(FocusedItem == item), text.Text(), y);
      return;
    }
    bool caret = CaretShown(eng.iSystemTimer(), CaretTime, CaretPeriod, CaretOn);
    print(MenuColors::Purple, EditedField(text, caret, PadLetters.Choosing(text)), y);
  };

  eng.iPrintsHide();
  print(MenuColors::Red, Cp866("ВАШ РЕЗУЛЬТАТ ") + std::to_string(Form.Game->GetScore()), 4.0f);
  print(MenuColors::Red, Cp866("ВВЕДИТЕ ВАШЕ ИМЯ:"), 1.0f);
  field(PlayerName, 1, GS::RecordEntryName, 0.0f);
  print(MenuColors::Red, Cp866("ВАША СТРАНА:"), -1.0f);
  field(Country, 2, GS::RecordEntryCountry, -2.0f);
  print(FocusColor(FocusedItem == 3), "OK", -5.5f, 0.5f);
  print(FocusColor(FocusedItem == 4), Cp866("ОТМЕНА"), -7.0f, 0.5f);
}

int32_t TRecordInputMenu::RankFor(const TRecordTable& records, int32_t score) {
  // Going from the last place upward, each entry the score beats sets rank to that place, so the
  // highest beaten place wins. With scores 900, 800, 700, a score of 750 gives 3, and 800 also
  // gives 3 because a tie is not a beat.
  int32_t rank = 0;
  for (int32_t i = static_cast<int32_t>(TRecordTable::Count); i >= 1; --i)
    if (score > records.Entries[static_cast<size_t>(i - 1)].Score) rank = i;
  return rank;
}

bool TRecordInputMenu::CheckForRecord() {
  // The game-over picture is hidden whether or not a record follows.
  Form.Eng.iSpriteHide(Form.GameOverSprite);
  int32_t rank = RankFor(Form.Records, Form.Game->GetScore());
  if (rank == 0) return false;
  RecordRank = rank;
  Form.GameState = GS::RecordEntry;
  Country = Form.Settings.Country;
  Show();
  return true;
}

void TRecordInputMenu::AcceptRecord() {
  const int32_t score = Form.Game->GetScore();
  auto& entries = Form.Records.Entries;
  // The place is found again from the score: a damaged saved game may name
  // another, and a result out of order would spoil the whole table.
  const int32_t rank = RankFor(Form.Records, score);
  if (rank != 0) {
    // Entries move down one place and the last is dropped. For rank 3 of 10, index 8 goes to 9 and
    // so on down to index 2 going to 3, then the new entry fills index 2. With rank 1 the loop
    // stops at i = 1, so the unsigned index never wraps. Rank 10 shifts nothing.
    for (size_t i = TRecordTable::Count - 1; i >= static_cast<size_t>(rank); --i) entries[i] = entries[i - 1];
    TRecordEntry entry;
    entry.Name = TShortText::From(PlayerName.Text());
    entry.Score = score;
    entries[static_cast<size_t>(rank - 1)] = entry;
  }
  // The country is kept even when the result found no place.
  Form.Settings.Country = TShortText::From(Country.Text());
  Form.GameState = GS::ConfirmSubmit;
  Close();
  Form.ExitMenu->Show();
  Form.SaveRecords();
}

void TRecordInputMenu::CancelEntry() {
  Form.Game->HidePlayfield();
  Close();
  Form.Game->NewGame();
  Form.GameState = GS::MainMenu;
  Form.MainMenu->Show();
  Form.MenuMode = true;
  if (Form.MusicOn()) Form.PlayMusic("1");
}

void TRecordInputMenu::TypeKey(TShortText& text) {
  int32_t key = FirstClickedKey(Form.Eng);
  if (key != 0) PadLetters.Keep();
  EditShortText(text, key);
  // Enter returns before the pad is read, so that frame adds no pad letter.
  if (key == Keys::Enter) {
    Form.GameState = GS::RecordEntry;  // editing ends, the focus stays
    return;
  }
  if (PadLetters.Type(Form.Eng, text)) {
    // The new letter shows at once, then blinks.
    CaretTime = Form.Eng.iSystemTimer();
    CaretOn = true;
  }
}
