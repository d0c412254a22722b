#include "shell/main_form.h"

#include "engine/cp866.h"
#include "engine/shell.h"
#include "menus/exit_menu.h"
#include "menus/help_menu.h"
#include "menus/main_menu.h"
#include "menus/menu_backdrop.h"
#include "menus/options_menu.h"
#include "menus/record_input_menu.h"
#include "menus/records_menu.h"
#include "online/conn_thread.h"
#include "promo/share_screen.h"
#include "session/art_pack.h"
#include "session/game.h"
#include "session/saved_session_records.h"
#include "world/green_label.h"

namespace GS = GameStates;

namespace {
constexpr const char* kModel = "data\\sprite.x";
}

TMainForm::TMainForm(const TFormServices& services, TProgramFolder folder, uint32_t seed)
    : Eng(services.Eng),
      Player(services.Player),
      Desktop(services.Desktop),
      Http(services.Http),
      Folder(std::move(folder)),
      Rng(seed),
      Music(services.Player, Folder),
      Timer1(100, [this] { RestartTimer(); }),
      Timer2(100, [this] { RestartTimer(); }),
      Timer3(100, [this] { CloseForm(); }),
      Timer4(100, [this] { RestartTimer(); }),
      Timer6(1000, [this] { Timer6Timer(); }),
      Timer7(2000, [this] { Timer7Timer(); }) {}

TMainForm::~TMainForm() = default;

// --- Start-up ---

void TMainForm::FormCreate() {
  RestorePending = false;
  MenuMode = true;
  LoadSavedFiles();

  MainMenu = std::make_unique<TMainMenu>(*this);
  HelpMenu = std::make_unique<THelpMenu>(*this);
  ExitMenu = std::make_unique<TExitMenu>(*this);
  RecordsMenu = std::make_unique<TRecordsMenu>(*this);
  OptMenu = std::make_unique<TOptMenu>(*this);
  RecordInputMenu = std::make_unique<TRecordInputMenu>(*this);
  Game = std::make_unique<TGame>(*this);

  if (!Restart.Restarted()) {
    GameState = GS::MainMenu;
    StartEngine();
    return;
  }
  if (Restart.Kind() == 0) {
    // Restart from the boss key in full screen: come up minimised; the engine
    // starts when the window is activated.
    if (Host) Host->ShowMinimised(Windowed());
  } else {
    StartEngine();
    // The window comes up active: the relaunch's music starts now. In the
    // menus the engine's start plays the same track.
    if (!EngineStartFailed && !MenuMode) PlayMusic("1");
  }
  if (Restart.Bytes[4]) Desktop.OpenFile(Folder.Resolve("play.url"));
  if (Restart.Bytes[5]) OpenRecordsPageUrl();
  // Each link opens once: a later restart of this run must not open it again.
  Restart.Bytes[4] = 0;
  Restart.Bytes[5] = 0;
}

void TMainForm::StartEngine() {
  if (!Host) return;
  EngineStartOptions options;
  options.Windowed = Windowed();
  EngineStartFailed = !Host->StartEngine(options);
  if (EngineStartFailed) return;
  if (Windowed()) {
    int left, top, width, height;
    if (Eng.WindowRect(left, top, width, height))
      Eng.CursorScreenPositionSet(left + width / 2, top + height / 2);
    Eng.iWindowsMouseHide(-1);
  }
}

void TMainForm::FormActivate() {
  // Only a run that came up minimised waits for activation to start its
  // engine; an engine already running is not started a second time (that
  // would build the restored level twice).
  if (!Restart.Restarted() || !Host || Host->EngineStarted()) return;
  StartEngine();
  PlayMusic("1");
}

void TMainForm::LoadSavedFiles() {
  // A process killed while saving leaves its temporary file behind; the file
  // it was replacing is still whole.
  Folder.RemoveTemporaries({SavedFileNames::Settings, SavedFileNames::Records, SavedFileNames::Restart,
                            SavedSessionFiles::Game, SavedSessionFiles::Hero, SavedSessionFiles::Platforms,
                            SavedSessionFiles::Freaks, SavedSessionFiles::Enemies});
  if (auto settings = ReadSettings(Folder)) {
    Settings = *settings;
  } else {
    Settings = TSettings{};
    SaveSettings();
  }
  if (auto records = ReadRecords(Folder)) {
    Records = *records;
  } else {
    Records = TRecordTable::Defaults();
    SaveRecords();
  }
  if (auto restart = ReadRestartRecord(Folder)) {
    Restart = *restart;
    // A state that cannot be resumed (unknown, or owned by what the old
    // process had alone) starts at the main menu.
    const bool resumable = GS::IsResumableState(Restart.Bytes[1]);
    GameState = resumable ? Restart.Bytes[1] : GS::MainMenu;
    MenuMode = resumable ? Restart.Bytes[2] != 0 : true;
    Restart.Bytes[3] = 1;
    Folder.Remove(SavedFileNames::Restart);
  } else {
    Restart.Bytes[3] = 0;
    Folder.Remove(SavedFileNames::Restart);  // a damaged record is used no more than a whole one
  }
}

void TMainForm::SaveSettings() { WriteSettings(Folder, Settings); }
void TMainForm::SaveRecords() { WriteRecords(Folder, Records); }

// --- Engine callbacks ---

void TMainForm::RenderLoading() { Eng.iSpriteRender(LoadingSprite, -1); }

void TMainForm::EngineInit() {
  Eng.iEscEnable(0);
  MainCamera = Eng.iCameraCreate(0, 0, 1, 1);
  CameraLocation = Vec3f{0, 0, -10};
  Eng.iCameraLocationSet(MainCamera, CameraLocation);
  Eng.iCameraFovSet(MainCamera, 45);
  Eng.iTextureMipLevelsSet(1);

  LoadingSprite = Eng.iSpriteCreate(kModel, MainCamera);
  Eng.iSpriteTextureSwap(LoadingSprite, Eng.iTextureCreate("data\\loading.png"));
  Eng.iSpriteScaleSet(LoadingSprite, Vec2f{20, 15});
  Eng.iSpritePrioritySet(LoadingSprite, 1);
  Eng.iSpriteShow(LoadingSprite);
  RenderLoading();

  const char* background = "data\\Background.dat";
  MenuBackdrops[0] = Eng.iSpriteCreate(kModel, MainCamera);
  Eng.iSpriteTextureSwap(MenuBackdrops[0], LoadPackTexture(Eng, Folder, background, 2, 1000005));
  Eng.iSpriteScaleSet(MenuBackdrops[0], Vec2f{20, 15});
  Eng.iSpritePrioritySet(MenuBackdrops[0], 2);
  GreenLabel = std::make_unique<TGreenLabel>(*this);
  GreenLabel->Init();
  MenuBackdrops[1] = Eng.iSpriteCreate(kModel, MainCamera);
  Eng.iSpriteTextureSwap(MenuBackdrops[1], LoadPackTexture(Eng, Folder, background, 1, 1000006));
  Eng.iSpriteScaleSet(MenuBackdrops[1], Vec2f{6.4f, 6.4f});
  Eng.iSpriteLocationSet(MenuBackdrops[1], Vec2f{12, -8});
  MenuBackdrops[2] = Eng.iSpriteCreate(kModel, MainCamera);
  Eng.iSpriteTextureSwap(MenuBackdrops[2], LoadPackTexture(Eng, Folder, background, 0, 1000007));
  Eng.iSpriteScaleSet(MenuBackdrops[2], Vec2f{12.8f, 6.4f});
  Eng.iSpriteLocationSet(MenuBackdrops[2], Vec2f{-9.5f, -10});

  GameOverSprite = CreateImageSprite(Eng, kModel, "data\\gameover.png", 1, 1);
  Eng.iSpriteScaleSet(GameOverSprite, Vec2f{18, 8});
  Eng.iSpriteLocationSet(GameOverSprite, Vec2f{0, 0});
  RenderLoading();

  if (GS::InGameStates(GameState)) {
    Game->CreateResources();
    if (!Game->RestoreSession()) {
      // A damaged saved game is not resumed: the player starts at the main
      // menu, and nothing else is lost.
      GameState = GS::MainMenu;
      MenuMode = true;
    } else {
      ResumeGameOver();
    }
  }
  RenderLoading();

  MainMenu->Init();
  HelpMenu->Init();
  RecordsMenu->Init();
  OptMenu->Init();
  RecordInputMenu->Init();
  ExitMenu->Init();
  RenderLoading();

  Eng.iTextureMipLevelsSet(0);
  TitleFont = Eng.iFontCreate("data\\_font\\a_SignboardTitul.wid", MainCamera);
  TextFont = Eng.iFontCreate("data\\_fontl\\Arial.wid", MainCamera);
  RenderLoading();
  Eng.iTextureMipLevelsSet(1);

  CursorSprite = CreateImageSprite(Eng, kModel, "data\\cursor.png", 1, 1);
  Eng.iMouseReset(Vec2f{0.5f, 0.5f});

  // The options' working copy starts from the stored settings, also when the
  // restart came while the country was typed or the boss key awaited.
  if (GameState == GS::Options || GameState == GS::OptionsCountryInput || GameState == GS::OptionsKeyCapture)
    OptMenu->OptionsCopy = Settings;
  // The row being edited is the one the state names.
  if (GameState == GS::OptionsCountryInput) OptMenu->FocusedRow = 4;
  if (GameState == GS::OptionsKeyCapture) OptMenu->FocusedRow = 5;

  ShowRestoredScreen();
  RenderLoading();

  // The dialogs after a saved record stand over the menus' backdrop, which
  // the record entry put up when it closed.
  if (MenuMode || GameState == GS::ConfirmSubmit || GameState == GS::SubmitFailed) ShowMenuBackdrop(*this);
  Eng.iSpriteLocationSet(CursorSprite, Vec2f{0.5f, 0.5f});
  // In play the game's pointer stays hidden, as after a new game.
  if (GameState != GS::Playing && GameState != GS::Paused && GameState != GS::LevelStart)
    Eng.iSpriteShow(CursorSprite);
  // In front of the menus and dialogs (priority 0, made before it), not
  // behind them: a pointer that vanishes over a button is no pointer.
  Eng.iSpritePrioritySet(CursorSprite, 0);
  MenuChangeSound = Eng.iSoundCreate("sound\\mainmenuchg.WAV", 0);
  Eng.iSpriteHide(LoadingSprite);
  if (GameState == GS::Playing || GameState == GS::Paused || GameState == GS::ConfirmLeaveGame ||
      GameState == GS::LevelStart)
    Game->ShowPlayfield();
  if (MenuMode) PlayMusic("1");
}

// A restart during the game-over picture: the timers that lead on from it
// belonged to the old process, so they start again here.
void TMainForm::ResumeGameOver() {
  if (GameState == GS::GameOver) {
    Eng.iSpriteShow(GameOverSprite);
    Timer7.SetEnabled(true, Eng.TickCount());
  } else if (GameState == GS::Playing && Game->Stopped) {
    Eng.iSpriteShow(GameOverSprite);
    Timer6.SetEnabled(true, Eng.TickCount());
  }
}

void TMainForm::ShowRestoredScreen() {
  switch (GameState) {
    case GS::MainMenu:
      MainMenu->Show();
      break;
    case GS::Options:
    case GS::OptionsCountryInput:
    case GS::OptionsKeyCapture:
      OptMenu->Show();
      break;
    case GS::Help:
      HelpMenu->Open();
      break;
    case GS::ConfirmQuit:
    case GS::ConfirmClearRecords:
    case GS::ConfirmSubmit:
    case GS::SubmitFailed:
      ExitMenu->Show();
      break;
    case GS::Records:
      RecordsMenu->Show();
      break;
    case GS::RecordEntry:
    case GS::RecordEntryName:
    case GS::RecordEntryCountry:
      RecordInputMenu->Show();
      break;
    default:
      break;
  }
}

void TMainForm::EngineRun() {
  PadFrame();
  if (GameState == GS::ExitPromo) {
    if (ShareScreen) {
      ShareScreen->UpdateButtons();
      ShareScreen->HandleFrame();
    }
    return;
  }
  ApplySubmissionOutcome();
  KeyboardDispatch();
  PointerTracking();
  ClickDispatch();

  switch (GameState) {
    case GS::Help:
      HelpMenu->DrawButtons();
      break;
    case GS::ConfirmQuit:
    case GS::ConfirmClearRecords:
    case GS::ConfirmLeaveGame:
    case GS::ConfirmSubmit:
    case GS::Submitting:
    case GS::SubmitFailed:
      ExitMenu->DrawDialog();
      break;
    case GS::Records:
      RecordsMenu->DrawTable();
      break;
    case GS::Options:
    case GS::OptionsCountryInput:
    case GS::OptionsKeyCapture:
      OptMenu->DrawOptions();
      break;
    case GS::RecordEntry:
    case GS::RecordEntryName:
    case GS::RecordEntryCountry:
      RecordInputMenu->DrawEntry();
      break;
    default:
      break;
  }

  if (MenuMode && GreenLabel) GreenLabel->Update();

  if (GameState == GS::Playing) Game->UpdateFrame();
  if (GameState == GS::LevelStart) {
    Game->StartLevel();
    GameState = GS::Playing;
  }
  if (GameState == GS::MainMenu) MainMenuHighlightFade();
  if (GameState == GS::Paused) DrawPauseText();
  if ((GameState == GS::Playing || GameState == GS::Paused || GameState == GS::ConfirmLeaveGame) && !Game->Stopped)
    DrawHud();

  Music.SongEndCheck(MusicOn(), MenuMode);
  DeferredSoundRestore();
}

void TMainForm::MainMenuHighlightFade() {
  if (Eng.iSystemTimer() <= 0.1) return;
  for (int k = 1; k <= 6; ++k) {
    double& level = MainMenu->HighlightLevels[k];
    if (k == MainMenu->Selected) {
      if (level < 1.0) level += 0.05;
    } else if (level > 0) {
      level -= 0.05;
    }
    Eng.iSpriteColorSet(MainMenu->HighlightSprites[k], 1, 1, 1, static_cast<float>(level));
  }
}

void TMainForm::DrawPauseText() {
  Eng.iPrintColorSet(0.65f, 0.2f, 0.6f, 1);
  Eng.iPrintCentered(Cp866("П А У З А"), Vec2f{2, 0}, Vec2f{2, 2}, 1, TitleFont, 0);
  Eng.iPrintColorSet(1, 1, 1, 1);
}

void TMainForm::DrawHud() {
  Eng.iPrintColorSet(1, 1, 0, 1);
  Eng.iPrint(Cp866("УРОВЕНЬ ") + std::to_string(Game->GetLevel()), Vec2f{2, 10.5f},
             Vec2f{0.8f, 0.8f}, 0.1f, TitleFont);
  Eng.iPrint(Cp866("ОЧКИ ") + std::to_string(Game->GetScore()), Vec2f{-9.5f, 10.5f},
             Vec2f{0.8f, 0.8f}, 0.1f, TitleFont);
  Eng.iPrintColorSet(1, 1, 1, 1);
}

void TMainForm::EngineExit() { Eng.iExit(); }

void TMainForm::PollTimers(uint32_t nowMs) {
  for (THostTimer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer6, &Timer7}) {
    if (FormClosed) return;
    timer->Poll(nowMs);
  }
}

// --- Music ---

void TMainForm::PlayMusic(std::string_view name) { Music.PlayMusic(name, MusicOn()); }
void TMainForm::StopMusic(std::string_view) { Music.StopMusic(); }

// --- Quit ---

void TMainForm::OpenPromotionScreen() {
  ShareScreen = std::make_unique<TShareScreen>(*this);
  ShareScreen->LoadConfig();
  GameState = GS::ExitPromo;
  // The pointer stays in front of the promotion screen's pictures, which are
  // made after it: it is made again, last.
  Eng.iSpriteDestroy(CursorSprite);
  CursorSprite = CreateImageSprite(Eng, kModel, "data\\cursor.png", 1, 1);
  Eng.iSpritePrioritySet(CursorSprite, 0);
  Eng.iSpriteShow(CursorSprite);
}
