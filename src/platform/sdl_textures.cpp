#include "platform/sdl_textures.h"

#include <SDL_image.h>

#include "platform/sdl_dds_decoder.h"
#include "platform/sdl_rgba_image.h"

namespace {

// RGBA bytes in memory order, whatever the machine's byte order.
constexpr Uint32 RgbaBytes = SDL_PIXELFORMAT_RGBA32;

std::shared_ptr<SdlPicture> Upload(SDL_Renderer* renderer, const uint8_t* rgba, int width, int height,
                                   int pitch) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, RgbaBytes, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) return nullptr;
  auto picture = std::make_shared<SdlPicture>();
  picture->Texture = texture;
  picture->Width = width;
  picture->Height = height;
  picture->Opaque = AllOpaque(rgba, width, height, static_cast<size_t>(pitch));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (SDL_UpdateTexture(texture, nullptr, rgba, pitch) != 0) return nullptr;
  return picture;
}

std::shared_ptr<SdlPicture> DecodeWithSdlImage(SDL_Renderer* renderer, const uint8_t* data, size_t size) {
  SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (stream == nullptr) return nullptr;
  SDL_Surface* decoded = IMG_Load_RW(stream, 1);
  if (decoded == nullptr) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, RgbaBytes, 0);
  SDL_FreeSurface(decoded);
  if (rgba == nullptr) return nullptr;
  std::shared_ptr<SdlPicture> picture;
  if (SDL_LockSurface(rgba) == 0) {
    picture = Upload(renderer, static_cast<const uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
    SDL_UnlockSurface(rgba);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace

SdlPicture::~SdlPicture() {
  if (Texture != nullptr) SDL_DestroyTexture(Texture);
}

void SdlTextures::Clear() {
  handles_.clear();
  keyed_.clear();
  files_.clear();
}

SdlPictureRef SdlTextures::Decode(const uint8_t* data, size_t size) const {
  if (renderer_ == nullptr || data == nullptr || size == 0 || size > INT32_MAX) return nullptr;
  if (LooksLikeDds(data, size)) {
    auto image = DecodeDds(data, size);
    if (!image) return nullptr;
    return Upload(renderer_, image->Pixels.data(), image->Width, image->Height, image->Width * 4);
  }
  return DecodeWithSdlImage(renderer_, data, size);
}

SdlPictureRef SdlTextures::CachedFile(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? nullptr : it->second.lock();
}

SdlPictureRef SdlTextures::LoadFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (auto cached = CachedFile(path)) return cached;
  SdlPictureRef picture = Decode(bytes.data(), bytes.size());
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

const SdlPicture* SdlTextures::Find(int32_t handle) const {
  auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : it->second.Picture.get();
}
