#pragma once
// The engine's textures: pictures decoded from PNG (SDL_image) or
// uncompressed 32-bit DDS, from files or memory, uploaded to the renderer.
// A handle holds a reference to its picture; textures made from memory with
// the same non-zero key share one picture and one handle, counted; files
// already loaded are shared by path (three hundred particle systems use one
// particle picture).
#include <SDL_render.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SdlPicture {
  SDL_Texture* Texture = nullptr;
  int Width = 0, Height = 0;
  bool Opaque = false;  // no pixel with alpha below 255: drawn without blending
  ~SdlPicture();
};
using SdlPictureRef = std::shared_ptr<const SdlPicture>;

class SdlTextures {
 public:
  void Attach(SDL_Renderer* renderer) { renderer_ = renderer; }
  // Drops every handle and every cached picture (before the renderer goes).
  void Clear();

  // Decodes the bytes (PNG or DDS); nullptr when they are neither or the
  // renderer cannot hold the picture.
  SdlPictureRef Decode(const uint8_t* data, size_t size) const;
  // The picture of a file (already resolved), shared with earlier loads.
  SdlPictureRef LoadFile(const std::string& path, const std::vector<uint8_t>& bytes);
  SdlPictureRef CachedFile(const std::string& path) const;

  // Handles: `handle` is the fresh number the engine hands out.
  void Add(int32_t handle, SdlPictureRef picture, int32_t key);
  int32_t KeyedHandle(int32_t key);  // adds a reference; 0 when the key is new
  void Release(int32_t handle);
  const SdlPicture* Find(int32_t handle) const;
  size_t Count() const { return handles_.size(); }

 private:
  struct Entry {
    SdlPictureRef Picture;
    int32_t Key = 0;
    int32_t References = 1;
  };
  SDL_Renderer* renderer_ = nullptr;
  std::map<int32_t, Entry> handles_;
  std::map<int32_t, int32_t> keyed_;  // key -> handle
  std::map<std::string, std::weak_ptr<const SdlPicture>> files_;
};
