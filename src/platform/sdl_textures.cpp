#include "platform/sdl_textures.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/sdl_dds_decoder.h"
#include "platform/sdl_rgba_image.h"

namespace {

// RGBA bytes in memory order, whatever the machine's byte order.
constexpr Uint32 RgbaBytes = SDL_PIXELFORMAT_RGBA32;
constexpr uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// A decoded picture, held by whichever decoder made it.
struct Decoded {
  const uint8_t* Pixels = nullptr;
  int Width = 0, Height = 0, Pitch = 0;
};

SDL_Texture* Upload(SDL_Renderer* renderer, const Decoded& image) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, RgbaBytes, SDL_TEXTUREACCESS_STATIC, image.Width, image.Height);
  if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, image.Pixels, image.Pitch) != 0) {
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

SdlPicture::~SdlPicture() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool SdlPicture::Ready(SDL_Renderer* renderer) {
  if (texture_ != nullptr) return true;
  if (failed_ || renderer == nullptr) return false;
  failed_ = true;  // until proven otherwise: a bad picture is tried once
  std::vector<uint8_t> encoded = std::move(encoded_);
  if (encoded.size() > INT32_MAX) return false;
  Decoded image;
  if (LooksLikeDds(encoded.data(), encoded.size())) {
    auto dds = DecodeDds(encoded.data(), encoded.size());
    if (!dds) return false;
    image = {dds->Pixels.data(), dds->Width, dds->Height, dds->Width * 4};
    texture_ = Upload(renderer, image);
    opaque_ = AllOpaque(image.Pixels, image.Width, image.Height, static_cast<size_t>(image.Pitch));
  } else {
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SDL_Surface* decoded = stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr;
    SDL_Surface* rgba = decoded != nullptr ? SDL_ConvertSurfaceFormat(decoded, RgbaBytes, 0) : nullptr;
    SDL_FreeSurface(decoded);
    if (rgba == nullptr || SDL_LockSurface(rgba) != 0) {
      SDL_FreeSurface(rgba);
      return false;
    }
    image = {static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch};
    texture_ = Upload(renderer, image);
    opaque_ = AllOpaque(image.Pixels, image.Width, image.Height, static_cast<size_t>(image.Pitch));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
  }
  if (texture_ == nullptr) return false;
  width_ = image.Width;
  height_ = image.Height;
  failed_ = false;
  return true;
}

void SdlTextures::Clear() {
  handles_.clear();
  keyed_.clear();
  files_.clear();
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

SdlPicture* SdlTextures::Drawable(int32_t handle) const {
  auto it = handles_.find(handle);
  if (it == handles_.end() || !it->second.Picture->Ready(renderer_)) return nullptr;
  return it->second.Picture.get();
}
