#pragma once
// TMainForm: the program-wide state of the game (GameState, MenuMode, the
// settings, the records, the engine's shared objects, the menus, TGame) in one
// object, with the engine's three callbacks and the form's timers and window
// commands. One thread — the game thread — touches all of it.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/binary_record.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/host_timer.h"
#include "engine/program_folder.h"
#include "engine/random.h"
#include "shell/game_states.h"
#include "shell/music.h"
#include "shell/records.h"

class ModulePlayer;
class Shell;
class HttpClient;
class TGame;
class TGreenLabel;
class TMainMenu;
class THelpMenu;
class TExitMenu;
class TRecordsMenu;
class TOptMenu;
class TRecordInputMenu;
class TConnThrd;
class TShareScreen;

// What the form needs from the world outside the game.
struct TFormServices {
  Engine& Eng;
  ModulePlayer& Player;
  Shell& Desktop;
  HttpClient& Http;
};

class TMainForm final : public EngineCallbacks {
 public:
  TMainForm(const TFormServices& services, TProgramFolder folder, uint32_t seed);
  ~TMainForm() override;
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // The host that runs this form's engine (set before FormCreate).
  void AttachHost(TEngineHost& host) { Host = &host; }

  // --- Start-up ---
  void FormCreate();
  void FormActivate();
  void LoadSavedFiles();

  // --- Engine callbacks (EngineCallbacks) ---
  void EngineInit() override;
  void EngineRun() override;
  void EngineExit() override;
  void OnWindowEvent(WindowEvent event) override;
  void PollTimers(uint32_t nowMs) override;
  bool Closed() const override { return FormClosed; }

  // --- Music ---
  void PlayMusic(std::string_view name);
  void StopMusic(std::string_view name = "");

  // --- Input dispatch (run at the start of every frame but in ExitPromo) ---
  void KeyboardDispatch();
  void PointerTracking();
  void ClickDispatch();
  // The pointer in field units; false when, in window mode, it lies outside
  // the window (then nothing follows the pointer this frame).
  bool PointerPosition(double& x, double& y);
  int ModifierMask();  // Shift 1, Alt 2, Ctrl 4 from the held keys
  // First in every frame: the game pads' layout for the state, and the pause
  // when one is unplugged during play.
  void PadFrame();

  // --- Restart, window mode and system commands ---
  void Interrupt(uint8_t kind);
  void WriteRestartRecordKind(uint8_t kind);
  void HideGame(bool pause);
  void ToggleWindowMode();
  void DeferredSoundRestore();
  void CloseForm();  // ends the message loop: the process ends

  // --- Game over ---
  void Timer6Timer();
  void Timer7Timer();

  // --- Files ---
  void SaveSettings();
  void SaveRecords();

  // --- Score submission (answers yes / no in ConfirmSubmit and SubmitFailed) ---
  void StartSubmission();
  // The frame loop applies the score thread's outcome at the start of a frame.
  void ApplySubmissionOutcome();
  // Opens the score server's records page (window mode) through the desktop.
  void OpenRecordsPageUrl();

  // --- Quit ---
  void OpenPromotionScreen();

  bool SoundOn() const { return Settings.Sound != 0; }
  bool MusicOn() const { return Settings.Music != 0; }
  bool Windowed() const { return Settings.WindowMode != 0; }

  // --- What the rest of the game reaches through the form ---
  Engine& Eng;
  ModulePlayer& Player;
  Shell& Desktop;
  HttpClient& Http;
  TProgramFolder Folder;
  TRandom Rng;
  TEngineHost* Host = nullptr;

  uint8_t GameState = 0;
  bool MenuMode = true;
  TSettings Settings;
  TRecordTable Records;
  TRestartRecord Restart;

  std::unique_ptr<TMainMenu> MainMenu;
  std::unique_ptr<THelpMenu> HelpMenu;
  std::unique_ptr<TExitMenu> ExitMenu;
  std::unique_ptr<TRecordsMenu> RecordsMenu;
  std::unique_ptr<TOptMenu> OptMenu;
  std::unique_ptr<TRecordInputMenu> RecordInputMenu;
  std::unique_ptr<TGreenLabel> GreenLabel;
  std::unique_ptr<TGame> Game;
  std::unique_ptr<TConnThrd> ConnThrd;
  std::unique_ptr<TShareScreen> ShareScreen;

  // Engine objects every screen shares, made by EngineInit.
  int32_t MainCamera = 0;
  Vec3f CameraLocation{0, 0, -10};
  int32_t LoadingSprite = 0;
  int32_t MenuBackdrops[3] = {0, 0, 0};
  int32_t GameOverSprite = 0;
  int32_t CursorSprite = 0;
  int32_t TitleFont = 0;
  int32_t TextFont = 0;
  int32_t MenuChangeSound = 0;

  TMusic Music;

  // Form timers: restart steps 1-4, game over 6 and 7.
  THostTimer Timer1, Timer2, Timer3, Timer4, Timer6, Timer7;

  // Deferred sound restore after HideGame minimised the window.
  bool RestorePending = false;
  bool SavedMusicOn = false;
  bool SavedSoundOn = false;

  // Pointer tracking: the last tracked position (field units).
  extended LastPointerX = 0, LastPointerY = 0;

  bool FormClosed = false;
  bool EngineStartFailed = false;  // no display: the program ends at once
  bool RelaunchRequested = false;  // start the executable again once the window closed

 private:
  void StartEngine();
  void ShowRestoredScreen();
  void ResumeGameOver();
  void MainMenuHighlightFade();
  void DrawPauseText();
  void DrawHud();
  void RenderLoading();
  void RestartTimer();
  void SystemClose();
};
