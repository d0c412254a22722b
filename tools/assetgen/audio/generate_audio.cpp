/*
 * Writes each finished effect as a 16-bit WAV at the effect rate, then the menu and play songs as
 * 1.xm and 2.xm, into out/sound after creating that folder.
 */
#include "audio/audio.h"

#include "audio/effect_sounds.h"
#include "audio/songs.h"
#include "audio/wav_writer.h"
#include "audio/xm_writer.h"

void GenerateAudio(const std::filesystem::path& out) {
  const std::filesystem::path folder = out / "sound";
  std::filesystem::create_directories(folder);
  for (const EffectSound& sound : MakeEffectSounds())
    WriteBytes(folder / sound.FileName, EncodeWav(ToPcm16(sound.Samples), kEffectRate));
  WriteBytes(folder / "1.xm", EncodeXm(ComposeMenuSong()));
  WriteBytes(folder / "2.xm", EncodeXm(ComposeGameSong()));
}
