/*
 * Encodes mono 16-bit samples as a RIFF WAV byte image and writes byte buffers to disk. EncodeWav
 * only builds bytes; WriteBytes does the file I/O.
 */
#include "audio/wav_writer.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "audio/byte_writer.h"

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& samples, int rate) {
  constexpr uint16_t kChannels = 1;
  constexpr uint16_t kBits = 16;
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
  ByteWriter w;
  w.Text("RIFF");
  // The RIFF size counts everything after this field: 4 bytes for "WAVE", 24 for the fmt chunk, 8
  // for the data chunk's header, plus the sample bytes.
  w.U32(36 + dataBytes);
  w.Text("WAVE");
  w.Text("fmt ");
  w.U32(16);
  w.U16(1);  // PCM
  w.U16(kChannels);
  w.U32(static_cast<uint32_t>(rate));
  // Byte rate: at 22050 Hz, mono and 16-bit, this is 44100 bytes per second.
  w.U32(static_cast<uint32_t>(rate) * kChannels * kBits / 8);
  w.U16(kChannels * kBits / 8);
  w.U16(kBits);
  w.Text("data");
  w.U32(dataBytes);
  for (int16_t s : samples) w.U16(static_cast<uint16_t>(s));
  return w.Take();
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close(), so a failure that only shows when the buffer is flushed still throws.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
