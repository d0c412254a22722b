// kelvaro-fuzz-seeds <folder>: writes a few well-formed inputs for every
// target into <folder>/<target>/, so each fuzzer starts from files the game
// really reads rather than from nothing.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/cp866.h"
#include "engine/wid_font.h"
#include "harness/fuzz_game.h"
#include "harness/input_chunks.h"
#include "harness/scratch_folder.h"
#include "online/score_payload.h"
#include "online/score_server_settings.h"
#include "session/game.h"
#include "shell/records.h"

namespace fs = std::filesystem;

namespace {
using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Writes v little-endian over four bytes that must already exist at at; for example 0x100F at 8
// gives 0F 10 00 00 in bytes 8 to 11.
void Put32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Each target gets its own subfolder, made on demand, holding one file per seed.
void Save(const fs::path& folder, const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder / target);
  std::ofstream(folder / target / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ArtPack() {
  const std::string pictures[] = {"\x89PNG first", "second picture", "3"};
  // The directory comes first, 8 bytes for each of the three pictures, so 24 bytes; each entry's
  // offset is the pack's size before its picture is appended: 24, then 34 after the 10-byte first
  // picture, then 48 after the 14-byte second.
  Bytes pack(8 * std::size(pictures));
  for (size_t i = 0; i < std::size(pictures); ++i) {
    Put32(pack, 8 * i, static_cast<uint32_t>(pack.size()));
    Put32(pack, 8 * i + 4, static_cast<uint32_t>(pictures[i].size()));
    pack.insert(pack.end(), pictures[i].begin(), pictures[i].end());
  }
  return pack;
}

// Three chunks in the order the saved_files target reads them, settings, records, then a six-byte
// restart record whose second byte is the state asked for.
Bytes SavedFiles(uint8_t restartState) {
  TSettings settings;
  settings.Country = TShortText::From(Cp866("РОССИЯ"));
  Bytes input;
  TInputChunks::Append(input, settings.Encode());
  TInputChunks::Append(input, TRecordTable::Defaults().Encode());
  TInputChunks::Append(input, Bytes{1, restartState, 1, 0, 0, 0});
  return input;
}

// A real game played for a while, saved as the restart would save it.
Bytes SavedSession(uint32_t seed, int frames, uint8_t stateIndex) {
  // The game runs over this folder only while the function runs; the folder is removed on return,
  // after the files have been copied into input.
  TScratchFolder folder;
  TFuzzGame game(folder.Path(), seed);
  game.Start();
  game.Eng.TapKey(28);  // new game
  game.RunFrames(2);
  game.Eng.PressKey(205);
  game.RunFrames(frames);
  game.Form.Game->SaveSession();
  // The first byte picks the resumed state in the saved_session target as an index into its ten
  // in-game states, taken modulo ten: 0 gives 2, 1 gives 12 and 5 gives 22.
  Bytes input{stateIndex};
  for (const char* name : {"data\\game.dat", "data\\hero.dat", "data\\platforms.dat", "data\\freaks.dat",
                           "data\\enemies.dat"})
    TInputChunks::Append(input, game.Form.Folder.ReadFile(name));
  // The target reads one tail byte a frame, taking the key from its low three bits and pressing it
  // unless the top bit is set, so values 1 and 2 press two different keys.
  for (int i = 0; i < 60; ++i) input.push_back(static_cast<uint8_t>(i % 3 == 0 ? 2 : 1));  // jumps and runs
  return input;
}

Bytes PromoConfig() {
  Bytes input;
  TInputChunks::Append(input, FromText("2\r\npromo_back.png\r\n"
                                       "10 10 100 50\r\n10 10 100 50\r\n"
                                       "games_normal.png\r\ngames_hover.png\r\ngames.html\r\n"
                                       "300 500 200 60\r\n300 500 200 60\r\n300 500 200 60\r\n"
                                       "exit_normal.png\r\nexit_hover.png\r\nexit_disabled.png\r\n"
                                       "380 450\r\n3\r\n255 255 0\r\nTRUE\r\n20\r\n"));
  // Pairs of bytes become pointer positions for the target's 40 frames; i times 37 wraps at 256,
  // so i = 7 gives 3, and an odd first byte of a pair also clicks.
  for (int i = 0; i < 80; ++i) input.push_back(static_cast<uint8_t>(i * 37));
  return input;
}

Bytes Submission() {
  const TScoreServerSettings settings = TScoreServerSettings::FromBuild();
  const TSubmission s{Cp866("ИГРОК"), Cp866("РОССИЯ"), 4200};
  // Encoded with the build's own key and alphabet, so the server's decoding accepts it; the same
  // text is sent again in the submit request below.
  return FromText(EncodePayload(BuildPayload(s, "A1B2C3", settings.Key), settings.Alphabet));
}

Bytes WidFont() {
  TWidFont font;
  font.LineHeight = 16;
  font.Baseline = 12;
  for (size_t c = 32; c < 128; ++c) font.Glyphs[c] = {static_cast<uint16_t>(c * 8), 0, 8, 0, 9};
  font.AtlasPng = FromText("\x89PNG atlas");
  return TWidFont::Encode(font);
}

Bytes DdsPicture() {
  // A 128-byte header plus a 2 by 2 picture at four bytes a pixel, 144 bytes, all 0x7F until the
  // header fields are written over them.
  Bytes dds(128 + 2 * 2 * 4, 0x7F);
  std::memcpy(dds.data(), "DDS ", 4);
  Put32(dds, 4, 124);
  Put32(dds, 8, 0x100F);
  Put32(dds, 12, 2);
  Put32(dds, 16, 2);
  Put32(dds, 20, 8);
  Put32(dds, 76, 32);
  Put32(dds, 80, 0x41);
  Put32(dds, 88, 32);
  Put32(dds, 92, 0x00FF0000);
  Put32(dds, 96, 0x0000FF00);
  Put32(dds, 100, 0x000000FF);
  Put32(dds, 104, 0xFF000000);
  return dds;
}
// A small RGBA picture and its opaque twin, as the packs hold them.
Bytes PngPicture(bool alpha) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = 5;
  image.height = 3;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  Bytes pixels(PNG_IMAGE_SIZE(image), 0x5A);
  png_alloc_size_t size = 0;
  // With no buffer, this call only reports the size needed in size; the second call writes, and
  // the resize trims to the length written.
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  Bytes png(size);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
  png.resize(size);
  return png;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kelvaro-fuzz-seeds <folder>\n");
    return 2;
  }
  const fs::path out = argv[1];
  Save(out, "art_pack", "pack", ArtPack());
  for (uint8_t state : {3, 4, 6, 9, 10, 17, 22, 25, 26})
    Save(out, "saved_files", "state" + std::to_string(state), SavedFiles(state));
  Save(out, "saved_session", "early", SavedSession(1, 30, 0));
  Save(out, "saved_session", "running", SavedSession(2, 400, 0));
  Save(out, "saved_session", "paused", SavedSession(3, 900, 1));
  Save(out, "saved_session", "entry", SavedSession(4, 200, 5));
  Save(out, "promo_config", "two_buttons", PromoConfig());
  const Bytes submission = Submission();
  Save(out, "score_submission", "payload", submission);
  // The blank line ends the headers, so each request below stands whole.
  const std::string host = "Host: 127.0.0.1\r\n\r\n";
  Save(out, "score_request", "version", FromText("GET /cgi/version.pl?version&prg=Kelvaro HTTP/1.1\r\n" + host));
  Save(out, "score_request", "submit",
       FromText("GET /cgi/version.pl?prg=Kelvaro&hs&inf=" + std::string(submission.begin(), submission.end()) +
                " HTTP/1.1\r\n" + host));
  Save(out, "score_request", "page", FromText("GET /cgi/version.pl?prg=Kelvaro&show&type=0 HTTP/1.1\r\n" + host));
  // A cut byte, then a request: a keep-alive pair, a body, a HEAD.
  Save(out, "http_request", "pipelined",
       FromText("\x20GET /cgi/version.pl?version&prg=Kelvaro HTTP/1.1\r\n" + host +
                "GET /cgi/version.pl?prg=Kelvaro&show&type=0 HTTP/1.0\r\nConnection: keep-alive\r\n\r\n"));
  // The leading byte is the cut, taken modulo the request's length plus one: 7 modulo 65 splits
  // this 64-byte request after 7 bytes.
  Save(out, "http_request", "body",
       FromText("\x07POST /cgi/version.pl HTTP/1.1\r\nContent-Length: 3\r\nHost: x\r\n\r\nabc"));
  // Lines end in a bare newline here, not a carriage return and newline.
  Save(out, "http_request", "head", FromText("\x03HEAD /cgi/version%2Epl?a=b+c%41 HTTP/1.1\nHost: x\n\n"));
  Save(out, "version_reply", "ok", FromText("OK|Kelvaro|1|300|5f3a9c0e1b7d4426|"));
  Save(out, "wid_font", "font", WidFont());
  Save(out, "dds_picture", "two_by_two", DdsPicture());
  Save(out, "png_picture", "rgba", PngPicture(true));
  Save(out, "png_picture", "rgb", PngPicture(false));
  return 0;
}
