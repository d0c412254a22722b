#pragma once
// The engine's textures: pictures in PNG (read a row at a time; SDL_image for
// interlaced ones) or uncompressed 32-bit DDS, from files or memory. A
// picture is kept at the size it can be seen at: the engine notes how large
// each one is drawn on the 800 x 600 picture (the sprites that wear it) and
// decodes it no larger than that times the scale limit (1 in a window, the
// full-screen desktop's scale up to 2), between frames and before the screen
// that shows it, so no visible frame waits for a decoder.
// Pictures no sprite wears yet take the size of one of the same source size
// that has been seen (every frame of an animation); one drawn before anything
// was known about it is decoded then. The encoded bytes go once the texture
// exists, except for pictures that take room (level backdrops, the menus'
// pictures): while the loading picture is up, those no shown sprite wears
// make room, back to their encoded bytes, and are decoded again once shown
// (with the other frames of their animation), so play does not hold the
// menus' pictures nor a level the other levels' backdrops. The largest
// (backdrops) are decoded only once shown at all. A handle holds a reference
// to its picture; textures made from memory with the same non-zero key share
// one picture and one handle, counted; files already loaded are shared by
// path (three hundred particle systems use one particle picture).
#include <SDL_render.h>
#include <SDL_video.h>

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

// How much larger than its size on the 800 x 600 picture a texture may be:
// the scale at which the desktop shows that picture full screen, between 1
// and 2.
float PictureScaleLimit(SDL_Window* window);

// True when KELVARO_FULL_SIZE_PICTURES is "1": pictures stay at the size of
// their files (to compare what the scaling changes).
bool FullSizePicturesAsked();

class SdlPicture {
 public:
  explicit SdlPicture(std::vector<uint8_t> encoded);
  ~SdlPicture();
  SdlPicture(const SdlPicture&) = delete;
  SdlPicture& operator=(const SdlPicture&) = delete;

  // The picture's own size as its header gives it (0 when unreadable).
  int SourceWidth() const { return sourceWidth_; }
  int SourceHeight() const { return sourceHeight_; }
  // Widens the size, in pixels of the 800 x 600 picture, it is drawn at.
  void NoteTarget(float width, float height);
  bool HasTarget() const { return targetWidth_ > 0 && targetHeight_ > 0; }
  float TargetWidth() const { return targetWidth_; }
  float TargetHeight() const { return targetHeight_; }
  bool Pending() const { return texture_ == nullptr && !failed_; }
  // Large enough to be decoded only once shown.
  bool Large() const;
  // Decoded again only once shown: large, or back to its encoded bytes.
  bool WaitsToBeShown() const { return Large() || dropped_; }
  // A sprite showing it has been shown.
  void MarkShown() { shown_ = true; }
  bool Shown() const { return shown_; }
  // Back to its encoded bytes (pictures that take room only); false when it
  // cannot.
  bool Drop();

  // Decodes and uploads, no larger than `limit` times `width` x `height` (no
  // limit when those are 0); false when the bytes are not a picture after
  // all or the renderer cannot hold it. Once decoded it stays as it is.
  bool Decode(SDL_Renderer* renderer, float limit, float width, float height);
  // Decodes at the noted target, or full size when none is known.
  bool Ready(SDL_Renderer* renderer, float limit = 1);
  SDL_Texture* Texture() const { return texture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Opaque() const { return opaque_; }  // drawn without blending at full alpha

 private:
  std::vector<uint8_t> encoded_;  // until decoded; kept for pictures that take room
  SDL_Texture* texture_ = nullptr;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  float targetWidth_ = 0, targetHeight_ = 0;
  int width_ = 0, height_ = 0;
  bool opaque_ = false;
  bool failed_ = false;
  bool shown_ = false;
  bool dropped_ = false;
};
using SdlPictureRef = std::shared_ptr<SdlPicture>;

class SdlTextures {
 public:
  // `scaleLimit` 0 keeps every picture at its full size.
  void Attach(SDL_Renderer* renderer, float scaleLimit) {
    renderer_ = renderer;
    scaleLimit_ = scaleLimit;
  }
  SDL_Renderer* Renderer() const { return renderer_; }
  // Drops every handle and every cached picture (before the renderer goes).
  void Clear();

  // A picture of the bytes, not decoded yet; nullptr when they do not even
  // start like a picture.
  static SdlPictureRef Wrap(std::vector<uint8_t> bytes);
  // The picture of a file (already resolved), shared with earlier loads.
  SdlPictureRef CachedFile(const std::string& path) const;
  SdlPictureRef LoadFile(const std::string& path, std::vector<uint8_t> bytes);

  // Handles: `handle` is the fresh number the engine hands out.
  void Add(int32_t handle, SdlPictureRef picture, int32_t key);
  int32_t KeyedHandle(int32_t key);  // adds a reference; 0 when the key is new
  void Release(int32_t handle);

  // A sprite wears the handle's picture at this size (pixels of the 800 x 600
  // picture).
  void NoteTarget(int32_t handle, float width, float height);
  // A sprite wearing the handle's picture is shown.
  void NoteShown(int32_t handle);
  // True when a picture waits that may now be decoded.
  bool Unsettled() const { return unsettled_ && renderer_ != nullptr; }
  // Decodes every waiting picture whose size on screen is known, its own or
  // that of a picture of the same source size; those that wait to be shown
  // once shown, or once a picture of their source size among the `shown`
  // handles is (not the large ones).
  void DecodePending(const std::vector<int32_t>& shown);
  // Pictures that take room and none of the `shown` handles wears go back
  // to their encoded bytes: the large ones, and the others once shown before.
  void MakeRoom(const std::vector<int32_t>& shown);
  // The handle's picture, decoded (now, when nothing was known of it before);
  // nullptr when there is none to draw.
  SdlPicture* Drawable(int32_t handle, float width, float height) const;
  // The handle's picture when it is decoded already.
  const SdlPicture* Decoded(int32_t handle) const;

 private:
  struct Entry {
    SdlPictureRef Picture;
    int32_t Key = 0;
    int32_t References = 1;
  };
  SDL_Renderer* renderer_ = nullptr;
  float scaleLimit_ = 0;
  bool unsettled_ = false;  // a picture waits that may now be decoded
  std::map<int32_t, Entry> handles_;
  std::map<int32_t, int32_t> keyed_;  // key -> handle
  std::map<std::string, std::weak_ptr<SdlPicture>> files_;
};
