#pragma once
// The top-level state byte and its values.
#include <cstdint>

namespace GameStates {
inline constexpr uint8_t Playing = 2;
inline constexpr uint8_t MainMenu = 3;
inline constexpr uint8_t Options = 4;
inline constexpr uint8_t Help = 6;
inline constexpr uint8_t OptionsCountryInput = 7;
inline constexpr uint8_t OptionsKeyCapture = 8;
inline constexpr uint8_t ConfirmQuit = 9;
inline constexpr uint8_t Records = 10;
inline constexpr uint8_t ConfirmClearRecords = 11;
inline constexpr uint8_t Paused = 12;
inline constexpr uint8_t ConfirmLeaveGame = 14;
inline constexpr uint8_t LevelStart = 15;
inline constexpr uint8_t RecordEntry = 17;
inline constexpr uint8_t RecordEntryName = 18;
inline constexpr uint8_t RecordEntryCountry = 19;
inline constexpr uint8_t ConfirmSubmit = 22;
inline constexpr uint8_t GameOver = 23;
inline constexpr uint8_t Submitting = 24;
inline constexpr uint8_t SubmitFailed = 25;
inline constexpr uint8_t ExitPromo = 26;

// The states in which a game exists and is saved across a restart.
constexpr bool InGameStates(uint8_t s) {
  return s == 2 || s == 12 || s == 14 || s == 15 || s == 17 || s == 18 || s == 19 || s == 22 ||
         s == 23 || s == 25;
}
// Every value the state byte takes once the form exists.
constexpr bool IsKnownState(uint8_t s) {
  return s == 2 || s == 3 || s == 4 || s == 6 || s == 7 || s == 8 || s == 9 || s == 10 || s == 11 ||
         s == 12 || s == 14 || s == 15 || s == 17 || s == 18 || s == 19 || s == 22 || s == 23 ||
         s == 24 || s == 25 || s == 26;
}
// States a new process can resume from a restart record. The waiting dialog
// of a submission and the promotion screen belong to a thread and a screen
// the new process does not have: it starts at the main menu instead.
constexpr bool IsResumableState(uint8_t s) { return IsKnownState(s) && s != 24 && s != 26; }
}  // namespace GameStates

// The movement keys (DirectInput scan codes); nothing changes them.
inline constexpr int32_t JumpKey = 200;
inline constexpr int32_t LeftKey = 203;
inline constexpr int32_t RightKey = 205;
inline constexpr int32_t DownKey = 208;
