/*
 * Decodes PNG and DDS bytes into streaming SDL textures shrunk to the size they are seen at, and
 * keeps the tables that share them. DecodeTexture picks a decoder and hands rows to Upload, which
 * downscales them straight into the locked texture. SdlPicture holds the encoded bytes, the
 * largest noted target and the texture, and decides whether the bytes are kept. SdlTextures maps
 * handles, keys and paths to shared pictures; sprites note targets and shown state, DecodePending
 * and MakeRoom act on those notes between frames, and Drawable decodes on demand during a draw.
 */
#include "platform/sdl_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>
#include <utility>

#include "platform/picture_downscale.h"
#include "platform/png_rows.h"
#include "platform/sdl_dds_decoder.h"
#include "platform/sdl_field.h"
#include "platform/sdl_rgba_image.h"

namespace {

// R, G, B(, A) bytes in memory order, whatever the machine's byte order.
constexpr Uint32 RgbBytes = SDL_PIXELFORMAT_RGB24;
constexpr Uint32 RgbaBytes = SDL_PIXELFORMAT_RGBA32;
// What the software renderer draws fastest onto the window: B, G, R, A bytes.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_BGRA32;
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
         static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint32_t LittleEndian32(const uint8_t* p) {
  return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[1]) << 8 | p[0];
}

// The size the header announces: PNG's IHDR, or the DDS header's height and
// width; 0 x 0 when neither is there or the numbers are absurd.
std::pair<int, int> HeaderSize(const std::vector<uint8_t>& bytes) {
  uint32_t width = 0, height = 0;
  if (LooksLikeDds(bytes.data(), bytes.size()) && bytes.size() >= 20) {
    height = LittleEndian32(bytes.data() + 12);
    width = LittleEndian32(bytes.data() + 16);
  } else if (bytes.size() >= 24) {
    width = BigEndian32(bytes.data() + 16);
    height = BigEndian32(bytes.data() + 20);
  }
  constexpr uint32_t sane = 1 << 16;
  // Example: a 4096 x 2048 header passes; a width of 70000 exceeds 65536 and gives 0 x 0, which
  // DecodePending then cannot match by source size.
  if (width == 0 || height == 0 || width > sane || height > sane) return {0, 0};
  return {static_cast<int>(width), static_cast<int>(height)};
}

// A texture of `to`'s size filled straight from the decoder's rows, so that
// no second full-size copy is ever made.
struct TextureFill {
  SDL_Texture* Texture = nullptr;
  int Width = 0, Height = 0;
  bool Opaque = false;
};
TextureFill Upload(SDL_Renderer* renderer, int width, int height, int bytesPerPixel, const SourceRow& row,
                   PictureSize to) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_STREAMING, to.Width, to.Height);
  void* pixels = nullptr;
  int pitch = 0;
  // A texture that cannot be made or locked gives an empty fill, which callers treat as a failed
  // decode.
  if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture != nullptr) SDL_DestroyTexture(texture);
    return {};
  }
  auto* out = static_cast<uint8_t*>(pixels);
  const bool filled = DownscaleRowsInto(width, height, bytesPerPixel, row, to, out, static_cast<size_t>(pitch));
  // Opacity is checked before the unlock, since pixels is only valid while the texture is locked;
  // three-byte rows have no alpha, so they count as opaque.
  const bool opaque = bytesPerPixel == 3 || AllOpaque(out, to.Width, to.Height, static_cast<size_t>(pitch));
  SDL_UnlockTexture(texture);
  if (!filled) {
    SDL_DestroyTexture(texture);
    return {};
  }
  return {texture, to.Width, to.Height, opaque};
}

PictureSize Fit(int width, int height, float maxWidth, float maxHeight) {
  if (maxWidth > 0 && maxHeight > 0) return FittedSize(width, height, maxWidth, maxHeight);
  return {width, height};
}

TextureFill UploadWhole(SDL_Renderer* renderer, const SourcePixels& source, float maxWidth, float maxHeight) {
  return Upload(
      renderer, source.Width, source.Height, source.BytesPerPixel,
      [&source](int y) { return source.Pixels + static_cast<size_t>(y) * source.Pitch; },
      Fit(source.Width, source.Height, maxWidth, maxHeight));
}

// A PNG read a row at a time: only the rows one shrunk row needs are held.
TextureFill UploadPngRows(SDL_Renderer* renderer, PngRows& png, float maxWidth, float maxHeight) {
  const PictureSize to = Fit(png.Width(), png.Height(), maxWidth, maxHeight);
  const size_t rowBytes = static_cast<size_t>(png.Width()) * png.BytesPerPixel();
  const int kept = RowsKept(png.Height(), to.Height);
  std::vector<uint8_t> ring(rowBytes * static_cast<size_t>(kept));
  int read = 0;
  return Upload(
      renderer, png.Width(), png.Height(), png.BytesPerPixel(),
      [&](int y) -> const uint8_t* {
        // Rows are read in order up to y, each into slot row % kept. With kept 3, asking for row 4
        // reads up to row 4 and finds it in slot 1, while rows below 2 are already overwritten. A
        // row that fails to read gives nullptr.
        for (; read <= y; ++read)
          if (!png.Next(ring.data() + static_cast<size_t>(read % kept) * rowBytes)) return nullptr;
        return ring.data() + static_cast<size_t>(y % kept) * rowBytes;
      },
      to);
}

// The picture as a texture, whichever decoder reads it, no larger than
// `maxWidth` x `maxHeight` (no limit when those are 0).
TextureFill DecodeTexture(SDL_Renderer* renderer, const std::vector<uint8_t>& encoded, float maxWidth,
                          float maxHeight) {
  // SDL_RWFromConstMem takes an int size, so larger inputs are refused before the cast below.
  if (encoded.size() > INT32_MAX) return {};
  if (LooksLikeDds(encoded.data(), encoded.size())) {
    auto dds = DecodeDds(encoded.data(), encoded.size());
    if (!dds) return {};
    return UploadWhole(renderer,
                       {dds->Pixels.data(), dds->Width, dds->Height, static_cast<size_t>(dds->Width) * 4, 4},
                       maxWidth, maxHeight);
  }
  // Any PNG the row reader refuses, and any other bytes, fall through to SDL_image below.
  if (PngRows png(encoded.data(), encoded.size()); png.Readable())
    return UploadPngRows(renderer, png, maxWidth, maxHeight);
  // Interlaced pictures are decoded whole.
  SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  SDL_Surface* decoded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
  // Upload reads only R, G, B or R, G, B, A byte rows, so other surface formats are converted to
  // RGBA32 first; a failed conversion leaves decoded null, which fails below.
  if (decoded != nullptr && decoded->format->format != RgbBytes && decoded->format->format != RgbaBytes) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, RgbaBytes, 0);
    SDL_FreeSurface(decoded);
    decoded = converted;
  }
  // Surface pixels are read only while locked; the surface is unlocked and freed once the texture
  // holds its own pixels.
  if (decoded == nullptr || SDL_LockSurface(decoded) != 0) {
    SDL_FreeSurface(decoded);
    return {};
  }
  const TextureFill fill =
      UploadWhole(renderer,
                  {static_cast<const uint8_t*>(decoded->pixels), decoded->w, decoded->h,
                   static_cast<size_t>(decoded->pitch), decoded->format->format == RgbBytes ? 3 : 4},
                  maxWidth, maxHeight);
  SDL_UnlockSurface(decoded);
  SDL_FreeSurface(decoded);
  return fill;
}

}  // namespace

void ChooseScaling(SDL_Texture* texture, float targetWidth, float targetHeight) {
  // Example: a 150 x 150 target (22500 pixels) gets linear scaling, and a 200 x 200 one (40000)
  // gets nearest.
  constexpr float smoothUpTo = 160.0f * 160.0f;  // pixels of the target
  SDL_SetTextureScaleMode(
      texture, targetWidth * targetHeight <= smoothUpTo ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool LooksLikePicture(const uint8_t* data, size_t size) {
  return data != nullptr &&
         (LooksLikeDds(data, size) ||
          (size >= sizeof PngSignature && std::memcmp(data, PngSignature, sizeof PngSignature) == 0));
}

float PictureScaleLimit(SDL_Window* window) {
  SDL_DisplayMode desktop{};
  const int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  if (SDL_GetDesktopDisplayMode(std::max(display, 0), &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0)
    return 2;
  // Example: a 1920 x 1080 desktop gives min(2.4, 1.8) = 1.8, and 1280 x 720 gives 1.2; a desktop
  // smaller than the picture clamps to 1.
  const float scale = std::min(static_cast<float>(desktop.w) / sdl_field::PictureWidth,
                               static_cast<float>(desktop.h) / sdl_field::PictureHeight);
  return std::clamp(scale, 1.0f, 2.0f);
}

bool FullSizePicturesAsked() {
  const char* asked = SDL_getenv("KELVARO_FULL_SIZE_PICTURES");
  return asked != nullptr && std::string_view(asked) == "1";
}

SdlPicture::SdlPicture(std::vector<uint8_t> encoded) : encoded_(std::move(encoded)) {
  // The header size is read at once, so the source size is known long before decoding and can
  // match frames of one animation.
  std::tie(sourceWidth_, sourceHeight_) = HeaderSize(encoded_);
}

SdlPicture::~SdlPicture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool SdlPicture::Large() const {
  // Example: 2048 x 1024 is exactly 2097152 pixels and counts as large; 2048 x 1023 does not.
  constexpr int64_t largePixels = 1 << 21;  // 8 MB decoded
  return static_cast<int64_t>(sourceWidth_) * sourceHeight_ >= largePixels;
}

bool SdlPicture::Drop() {
  // With no texture there is nothing to free, and with no encoded bytes the picture could never be
  // decoded again, so neither case drops.
  if (texture_ == nullptr || encoded_.empty()) return false;
  SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  shown_ = false;
  dropped_ = true;
  return true;
}

void SdlPicture::NoteTarget(float width, float height) {
  // Targets only grow, so the picture is decoded for the largest size any sprite wears it at;
  // sizes of a million or more are ignored.
  if (width > targetWidth_ && width < 1e6f) targetWidth_ = width;
  if (height > targetHeight_ && height < 1e6f) targetHeight_ = height;
}

bool SdlPicture::Ready(SDL_Renderer* renderer, float limit) {
  return Decode(renderer, limit, targetWidth_, targetHeight_);
}

bool SdlPicture::Decode(SDL_Renderer* renderer, float limit, float width, float height) {
  if (texture_ != nullptr) return true;
  if (failed_ || renderer == nullptr) return false;
  failed_ = true;  // until proven otherwise: a bad picture is tried once
  const bool fit = limit > 0 && width > 0 && height > 0;
  const TextureFill fill = DecodeTexture(renderer, encoded_, fit ? width * limit : 0, fit ? height * limit : 0);
  // Pictures of a quarter megabyte and more may make room later; the rest
  // stay as they are and need their encoded bytes no more.
  constexpr int64_t roomyPixels = 1 << 16;
  // Example: a 300 x 200 result (60000 pixels) that is not Large loses its bytes and can never
  // Drop, while a 256 x 256 one (65536) keeps them. A failed decode also loses its bytes, and
  // failed_ stays set.
  if (fill.Texture == nullptr || (!Large() && static_cast<int64_t>(fill.Width) * fill.Height < roomyPixels))
    encoded_ = {};
  if (fill.Texture == nullptr) return false;
  dropped_ = false;
  texture_ = fill.Texture;
  opaque_ = fill.Opaque;
  width_ = fill.Width;
  height_ = fill.Height;
  failed_ = false;
  return true;
}

void SdlTextures::Clear() {
  handles_.clear();
  keyed_.clear();
  files_.clear();
  unsettled_ = false;
}

SdlPictureRef SdlTextures::Wrap(std::vector<uint8_t> bytes) {
  // Only the opening bytes are checked; a picture that turns out unreadable fails later, in
  // Decode.
  if (!LooksLikePicture(bytes.data(), bytes.size())) return nullptr;
  return std::make_shared<SdlPicture>(std::move(bytes));
}

SdlPictureRef SdlTextures::CachedFile(const std::string& path) const {
  auto it = files_.find(path);
  // lock gives nullptr once every holder has released the picture, so a stale entry acts as
  // uncached.
  return it == files_.end() ? nullptr : it->second.lock();
}

SdlPictureRef SdlTextures::LoadFile(const std::string& path, std::vector<uint8_t> bytes) {
  if (auto cached = CachedFile(path)) return cached;
  SdlPictureRef picture = Wrap(std::move(bytes));
  if (picture) files_[path] = picture;
  return picture;
}

void SdlTextures::Add(int32_t handle, SdlPictureRef picture, int32_t key) {
  if (picture->Pending()) unsettled_ = true;
  handles_[handle] = Entry{std::move(picture), key, 1};
  if (key != 0) keyed_[key] = handle;
}

int32_t SdlTextures::KeyedHandle(int32_t key) {
  if (key == 0) return 0;
  auto it = keyed_.find(key);
  if (it == keyed_.end()) return 0;
  handles_[it->second].References++;
  return it->second;
}

void SdlTextures::Release(int32_t handle) {
  auto it = handles_.find(handle);
  if (it == handles_.end() || --it->second.References > 0) return;
  if (it->second.Key != 0) keyed_.erase(it->second.Key);
  handles_.erase(it);
  // Erasing the entry may have released the last reference to a file's picture, so expired path
  // entries are pruned here.
  std::erase_if(files_, [](const auto& entry) { return entry.second.expired(); });
}

void SdlTextures::NoteTarget(int32_t handle, float width, float height) {
  auto it = handles_.find(handle);
  if (it == handles_.end() || !(width > 0) || !(height > 0)) return;
  SdlPicture& picture = *it->second.Picture;
  picture.NoteTarget(width, height);
  if (picture.Pending()) unsettled_ = true;
}

void SdlTextures::NoteShown(int32_t handle) {
  auto it = handles_.find(handle);
  // A picture can only become newly decodable the first time it is shown, so later calls return
  // early.
  if (it == handles_.end() || it->second.Picture->Shown()) return;
  it->second.Picture->MarkShown();
  if (it->second.Picture->Pending()) unsettled_ = true;
}

void SdlTextures::MakeRoom(const std::vector<int32_t>& shown) {
  for (auto& [handle, entry] : handles_) {
    SdlPicture& picture = *entry.Picture;
    // Pending pictures have no texture to free, and small pictures never shown are left alone;
    // Drop itself refuses pictures whose bytes are gone.
    if (picture.Pending() || !(picture.Large() || picture.Shown())) continue;
    if (std::find(shown.begin(), shown.end(), handle) == shown.end()) picture.Drop();
  }
}

void SdlTextures::DecodePending(const std::vector<int32_t>& shown) {
  if (!Unsettled()) return;
  // The flag is cleared before the pass; pictures that still wait afterwards raise it again only
  // on a later Add, NoteTarget or NoteShown.
  unsettled_ = false;
  // The largest size each source size is seen at, for pictures no sprite
  // wears yet: the other frames of an animation.
  std::map<std::pair<int, int>, std::pair<float, float>> seen;
  for (const auto& [handle, entry] : handles_) {
    const SdlPicture& picture = *entry.Picture;
    if (!picture.HasTarget() || picture.SourceWidth() == 0) continue;
    auto& size = seen[{picture.SourceWidth(), picture.SourceHeight()}];
    size.first = std::max(size.first, picture.TargetWidth());
    size.second = std::max(size.second, picture.TargetHeight());
  }
  // The source sizes on screen: a picture that made room comes back with
  // the animation it belongs to.
  std::set<std::pair<int, int>> onScreen;
  for (int32_t handle : shown)
    if (auto it = handles_.find(handle); it != handles_.end())
      onScreen.insert({it->second.Picture->SourceWidth(), it->second.Picture->SourceHeight()});
  for (const auto& [handle, entry] : handles_) {
    SdlPicture& picture = *entry.Picture;
    if (!picture.Pending()) continue;
    // A waiting picture is skipped until shown. A small one may also be decoded once any shown
    // handle has its source size; a large one only once shown itself.
    if (picture.WaitsToBeShown() && !picture.Shown() &&
        (picture.Large() || !onScreen.contains({picture.SourceWidth(), picture.SourceHeight()})))
      continue;
    if (picture.HasTarget()) {
      picture.Ready(renderer_, scaleLimit_);
      continue;
    }
    // With no target of its own, a picture borrows the largest target seen at its source size;
    // with none seen, it stays pending until Drawable decodes it during a draw.
    auto it = seen.find({picture.SourceWidth(), picture.SourceHeight()});
    if (it != seen.end()) picture.Decode(renderer_, scaleLimit_, it->second.first, it->second.second);
  }
}

const SdlPicture* SdlTextures::Decoded(int32_t handle) const {
  auto it = handles_.find(handle);
  return it == handles_.end() || it->second.Picture->Texture() == nullptr ? nullptr : it->second.Picture.get();
}

SdlPicture* SdlTextures::Drawable(int32_t handle, float width, float height) const {
  auto it = handles_.find(handle);
  if (it == handles_.end()) return nullptr;
  SdlPicture& picture = *it->second.Picture;
  // Noting the draw size first makes Ready decode at this size rather than at full size; the
  // picture changes through the shared pointer.
  if (picture.Pending()) picture.NoteTarget(width, height);
  return picture.Ready(renderer_, scaleLimit_) ? &picture : nullptr;
}

