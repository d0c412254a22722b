#include "platform/sdl_textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "platform/picture_downscale.h"
#include "platform/sdl_dds_decoder.h"
#include "platform/sdl_field.h"
#include "platform/sdl_rgba_image.h"

namespace {

// RGBA bytes in memory order, whatever the machine's byte order.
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
  if (width == 0 || height == 0 || width > sane || height > sane) return {0, 0};
  return {static_cast<int>(width), static_cast<int>(height)};
}

// RGBA bytes of a decoded picture, shrunk to fit `maxWidth` x `maxHeight`
// when those are given, read straight from the decoder's pixels so that no
// second full-size copy is ever made.
RgbaImage Fitted(const uint8_t* pixels, int width, int height, size_t pitch, float maxWidth, float maxHeight) {
  if (maxWidth > 0 && maxHeight > 0) {
    const PictureSize fitted = FittedSize(width, height, maxWidth, maxHeight);
    if (fitted.Width < width || fitted.Height < height)
      return {fitted.Width, fitted.Height, Downscale(pixels, width, height, pitch, fitted)};
  }
  RgbaImage image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    std::memcpy(image.Pixels.data() + static_cast<size_t>(y) * width * 4, pixels + y * pitch,
                static_cast<size_t>(width) * 4);
  return image;
}

// The picture as RGBA bytes, whichever decoder reads it, no larger than
// `maxWidth` x `maxHeight` (no limit when those are 0).
std::optional<RgbaImage> DecodeRgba(const std::vector<uint8_t>& encoded, float maxWidth, float maxHeight) {
  if (encoded.size() > INT32_MAX) return std::nullopt;
  if (LooksLikeDds(encoded.data(), encoded.size())) {
    auto dds = DecodeDds(encoded.data(), encoded.size());
    if (!dds) return std::nullopt;
    return Fitted(dds->Pixels.data(), dds->Width, dds->Height, static_cast<size_t>(dds->Width) * 4, maxWidth,
                  maxHeight);
  }
  SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  SDL_Surface* rgba = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
  if (rgba != nullptr && rgba->format->format != RgbaBytes) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(rgba, RgbaBytes, 0);
    SDL_FreeSurface(rgba);
    rgba = converted;
  }
  if (rgba == nullptr || SDL_LockSurface(rgba) != 0) {
    SDL_FreeSurface(rgba);
    return std::nullopt;
  }
  RgbaImage image = Fitted(static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h,
                           static_cast<size_t>(rgba->pitch), maxWidth, maxHeight);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

SDL_Texture* Upload(SDL_Renderer* renderer, RgbaImage& image) {
  // R and B change places: the bytes become the texture's format.
  for (size_t i = 0; i + 3 < image.Pixels.size(); i += 4) std::swap(image.Pixels[i], image.Pixels[i + 2]);
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_STATIC, image.Width, image.Height);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, image.Pixels.data(), image.Width * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

}  // namespace

void ChooseScaling(SDL_Texture* texture, float targetWidth, float targetHeight) {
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
  const float scale = std::min(static_cast<float>(desktop.w) / sdl_field::PictureWidth,
                               static_cast<float>(desktop.h) / sdl_field::PictureHeight);
  return std::clamp(scale, 1.0f, 2.0f);
}

bool FullSizePicturesAsked() {
  const char* asked = SDL_getenv("KELVARO_FULL_SIZE_PICTURES");
  return asked != nullptr && std::string_view(asked) == "1";
}

SdlPicture::SdlPicture(std::vector<uint8_t> encoded) : encoded_(std::move(encoded)) {
  std::tie(sourceWidth_, sourceHeight_) = HeaderSize(encoded_);
}

SdlPicture::~SdlPicture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool SdlPicture::Large() const {
  constexpr int64_t largePixels = 1 << 21;  // 8 MB decoded
  return static_cast<int64_t>(sourceWidth_) * sourceHeight_ >= largePixels;
}

void SdlPicture::Drop() {
  if (texture_ == nullptr || encoded_.empty()) return;
  SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  shown_ = false;
}

void SdlPicture::NoteTarget(float width, float height) {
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
  std::optional<RgbaImage> image = DecodeRgba(encoded_, fit ? width * limit : 0, fit ? height * limit : 0);
  if (!Large() || !image) encoded_ = {};
  if (!image) return false;
  opaque_ = AllOpaque(image->Pixels.data(), image->Width, image->Height, static_cast<size_t>(image->Width) * 4);
  texture_ = Upload(renderer, *image);
  if (texture_ == nullptr) return false;
  width_ = image->Width;
  height_ = image->Height;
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
  if (!LooksLikePicture(bytes.data(), bytes.size())) return nullptr;
  return std::make_shared<SdlPicture>(std::move(bytes));
}

SdlPictureRef SdlTextures::CachedFile(const std::string& path) const {
  auto it = files_.find(path);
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
  if (it == handles_.end() || it->second.Picture->Shown()) return;
  it->second.Picture->MarkShown();
  if (it->second.Picture->Pending()) unsettled_ = true;
}

void SdlTextures::DropLargeUnshown(const std::vector<int32_t>& shown) {
  for (auto& [handle, entry] : handles_) {
    SdlPicture& picture = *entry.Picture;
    if (picture.Large() && !picture.Pending() && std::find(shown.begin(), shown.end(), handle) == shown.end())
      picture.Drop();
  }
}

void SdlTextures::DecodePending() {
  if (!unsettled_ || renderer_ == nullptr) return;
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
  for (const auto& [handle, entry] : handles_) {
    SdlPicture& picture = *entry.Picture;
    if (!picture.Pending() || (picture.Large() && !picture.Shown())) continue;
    if (picture.HasTarget()) {
      picture.Ready(renderer_, scaleLimit_);
      continue;
    }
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
  if (picture.Pending()) picture.NoteTarget(width, height);
  return picture.Ready(renderer_, scaleLimit_) ? &picture : nullptr;
}
