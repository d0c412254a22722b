#pragma once
// The engine's textures: pictures in PNG (SDL_image) or uncompressed 32-bit
// DDS, from files or memory. A picture is decoded and uploaded the first time
// it is drawn: the game makes many more textures at start-up (help pages,
// dialogs, every frame of the banner) than the first screens show, and
// decoding them all would keep the player waiting. A handle holds a reference
// to its picture; textures made from memory with the same non-zero key share
// one picture and one handle, counted; files already loaded are shared by
// path (three hundred particle systems use one particle picture).
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Smooth scaling on the software renderer costs a temporary picture of the
// target's size for every tinted or blended draw, so only small targets
// (glyphs, creatures, the cursor) get it; large pictures are drawn crisp.
void ChooseScaling(SDL_Texture* texture, float targetWidth, float targetHeight);

// True when the bytes start like a picture this engine reads.
bool LooksLikePicture(const uint8_t* data, size_t size);

class SdlPicture {
 public:
  explicit SdlPicture(std::vector<uint8_t> encoded) : encoded_(std::move(encoded)) {}
  ~SdlPicture();
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;

  // Decodes and uploads on first use; false when the bytes are not a picture
  // after all or the renderer cannot hold it.
  bool Ready(SDL_Renderer* renderer);
  SDL_Texture* Texture() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Opaque() const { return opaque_; }  // drawn without blending at full alpha

 private:
  std::vector<uint8_t> encoded_;  // until decoded
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  bool failed_ = false;
};
using SdlPictureRef = std::shared_ptr<SdlPicture>;

class SdlTextures {
 public:
  void Attach(SDL_Renderer* renderer) { renderer_ = renderer; }
  SDL_Renderer* Renderer() const { return renderer_; }
  // Drops every handle and every cached picture (before the renderer goes).
  void Clear();

  // A picture of the bytes, decoded when first drawn; nullptr when they do not
  // even start like a picture.
  static SdlPictureRef Wrap(std::vector<uint8_t> bytes);
  // The picture of a file (already resolved), shared with earlier loads.
  SdlPictureRef CachedFile(const std::string& path) const;
  SdlPictureRef LoadFile(const std::string& path, std::vector<uint8_t> bytes);

  // Handles: `handle` is the fresh number the engine hands out.
  void Add(int32_t handle, SdlPictureRef picture, int32_t key);
  int32_t KeyedHandle(int32_t key);  // adds a reference; 0 when the key is new
  void Release(int32_t handle);
  // The handle's picture, decoded; nullptr when there is none to draw.
  SdlPicture* Drawable(int32_t handle) const;

 private:
  struct Entry {
    SdlPictureRef Picture;
    int32_t Key = 0;
    int32_t References = 1;
  };
  SDL_Renderer* renderer_ = nullptr;
  std::map<int32_t, Entry> handles_;
  std::map<int32_t, int32_t> keyed_;  // key -> handle
  std::map<std::string, std::weak_ptr<SdlPicture>> files_;
};
