#pragma once
// An SdlEngine started on SDL's offscreen driver (with its usual software
// renderer, whose last picture stays readable) in a scratch program folder,
// and a way to read back what it showed. Sound takes whatever device there
// is, or falls back to the dummy driver.
#include <gtest/gtest.h>

#include <memory>

#include "engine/program_folder.h"
#include "platform/sdl_engine.h"
#include "sdl_test_files.h"

class SdlEngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { engine.reset(); }

  // A texture of one colour made from PNG bytes in memory.
  int32_t Solid(Rgba colour, int32_t key = 0);
  // A shown sprite wearing the texture.
  int32_t SpriteOf(int32_t texture, Vec2f at, Vec2f scale, int32_t priority = 0);
  // A pixel of the last picture shown.
  Rgba Pixel(int x, int y) const;
  Uint32 WindowId() const;

  ScratchFolder files;
  TProgramFolder folder{files.Path()};
  std::unique_ptr<SdlEngine> engine;
};
