// What the SDL engine draws, read back from its picture.
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "sdl_engine_fixture.h"

namespace {

// Opaque test colours; Near compares only their R, G and B.
constexpr Rgba Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

::testing::AssertionResult Near(Rgba actual, Rgba expected, int tolerance = 3) {
  // Each of R, G and B may differ by up to the tolerance (3 by default), since blending and
  // scaling can round.
  if (std::abs(actual.R - expected.R) <= tolerance && std::abs(actual.G - expected.G) <= tolerance &&
      std::abs(actual.B - expected.B) <= tolerance)
    return ::testing::AssertionSuccess();
  // The unary plus promotes each channel to int so it prints as a number.
  return ::testing::AssertionFailure()
         << "got (" << +actual.R << ", " << +actual.G << ", " << +actual.B << "), wanted (" << +expected.R
         << ", " << +expected.G << ", " << +expected.B << ")";
}

TEST_F(SdlEngineTest, SpritesDrawBackToFrontByPriorityThenCreation) {
  // At scale 1 a sprite is 40 pixels square: (0, 0) covers 380..420 x 280..320.
  SpriteOf(Solid(Red), {0, 0}, {1, 1}, 0);
  SpriteOf(Solid(Blue), {0, 0}, {2, 2}, 1);         // made later, but further back
  SpriteOf(Solid(Green), {0, 0}, {0.5f, 0.5f}, 0);  // same priority, made later: on top
  const int32_t hidden = SpriteOf(Solid(White), {0, 0}, {3, 3}, 0);
  engine->iSpriteHide(hidden);
  engine->Present();
  // At 40 pixels per unit of scale: green (0.5) covers 390..410, red (1) 380..420, blue (2)
  // 360..440; the hidden white one (3) would cover 340..460, so 445 must be black.
  EXPECT_TRUE(Near(Pixel(400, 300), Green));
  EXPECT_TRUE(Near(Pixel(415, 300), Red));
  EXPECT_TRUE(Near(Pixel(435, 300), Blue));
  EXPECT_TRUE(Near(Pixel(445, 300), {0, 0, 0, 255}));
  // y grows upwards in the field.
  SpriteOf(Solid(White), {-15.2f, 11.2f}, {1, 1}, 0);
  engine->Present();
  // 25 pixels per field unit: x = 400 - 15.2 * 25 = 20 and y = 300 - 11.2 * 25 = 20, so the
  // 40-pixel sprite covers 0..40 in the top-left corner.
  EXPECT_TRUE(Near(Pixel(5, 5), White));
  EXPECT_TRUE(Near(Pixel(5, 595), {0, 0, 0, 255}));
}

TEST_F(SdlEngineTest, AbsurdPlacesAndSizesDrawNothing) {
  const int32_t red = Solid(Red);
  const float nan = std::nanf("");
  // NaN location, huge scale, NaN scale, huge location and NaN alpha each have to be skipped by
  // the drawing.
  SpriteOf(red, {nan, 0}, {1, 1});
  SpriteOf(red, {0, 0}, {1e30f, 1e30f});
  SpriteOf(red, {0, 0}, {nan, 1});
  SpriteOf(red, {1e30f, -1e30f}, {1, 1});
  const int32_t faded = SpriteOf(red, {0, 0}, {1, 1});
  engine->iSpriteColorSet(faded, 1, 1, 1, nan);
  engine->Present();
  // Any of the five red sprites drawing would turn the centre red.
  EXPECT_TRUE(Near(Pixel(400, 300), {0, 0, 0, 255}));
}

TEST_F(SdlEngineTest, AlphaBlendsEvenForOpaquePictures) {
  // Scale 20 by 15 covers the whole 800 x 600 picture; priority 2 keeps the backdrop behind the
  // others.
  SpriteOf(Solid(White), {0, 0}, {20, 15}, 2);
  const int32_t red = SpriteOf(Solid(Red), {0, 0}, {1, 1}, 0);
  engine->iSpriteColorSet(red, 1, 1, 1, 0.5f);
  SpriteOf(Solid({0, 0, 255, 128}), {5, 0}, {1, 1}, 0);  // a see-through picture
  const int32_t tinted = SpriteOf(Solid(White), {-5, 0}, {1, 1}, 0);
  engine->iSpriteColorSet(tinted, 0, 1, 0, 1);
  engine->Present();
  // Red at alpha 0.5 over white: R stays 255, G and B become about 255 / 2 = 128.
  EXPECT_TRUE(Near(Pixel(400, 300), {255, 128, 128, 255}));
  // Field x = 5 is pixel 525; blue at alpha 128 over white leaves R and G at 255 * (255 - 128) /
  // 255 = 127.
  EXPECT_TRUE(Near(Pixel(525, 300), {127, 127, 255, 255}));
  // A green tint on a white picture gives pure green at field x = -5, pixel 275.
  EXPECT_TRUE(Near(Pixel(275, 300), Green));
  EXPECT_TRUE(Near(Pixel(10, 10), White));
}

TEST_F(SdlEngineTest, KeyedTexturesShareOnePictureUntilTheLastRelease) {
  // The same key 77 gives back the first texture though the colour differs, so the picture stays
  // red.
  const int32_t first = Solid(Red, 77);
  const int32_t again = Solid(Green, 77);
  ASSERT_NE(first, 0);
  EXPECT_EQ(again, first);
  EXPECT_NE(Solid(Red), Solid(Red));  // key 0 never shares
  const uint8_t junk[] = {1, 2, 3, 4, 5};
  // Bytes that are no picture, and a null pointer, both give the 0 handle.
  EXPECT_EQ(engine->iTextureCreateFromMemory(junk, sizeof junk, 78), 0);
  EXPECT_EQ(engine->iTextureCreateFromMemory(nullptr, 10, 79), 0);

  SpriteOf(first, {0, 0}, {1, 1});
  // Key 77 was taken twice, so the first release leaves the picture shown and the second removes
  // it.
  engine->iTextureDestroy(first);
  engine->Present();
  EXPECT_TRUE(Near(Pixel(400, 300), Red));
  engine->iTextureDestroy(first);
  engine->Present();
  EXPECT_TRUE(Near(Pixel(400, 300), {0, 0, 0, 255}));
  EXPECT_NE(Solid(Green, 77), first);  // the key is free again: a new picture
}

TEST_F(SdlEngineTest, TexturesLoadFromFilesThroughTheResolver) {
  // Stored with other letter case and forward slashes: the engine's lookup of the backslash names
  // must find them regardless of case.
  files.Write("Data/Pic.PNG", SolidPng(4, 4, Green));
  files.Write("Data/particle.dds", SolidDds(4, 4, Blue));
  files.Write("Data/broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  const int32_t png = engine->iTextureCreate("data\\pic.png");
  const int32_t dds = engine->iTextureCreate("DATA\\particle.dds");
  EXPECT_EQ(engine->iTextureCreate("data\\missing.png"), 0);
  EXPECT_EQ(engine->iTextureCreate("data\\broken.png"), 0);
  ASSERT_NE(png, 0);
  ASSERT_NE(dds, 0);
  // Field x = -4 is pixel 300 and x = 4 is pixel 500.
  SpriteOf(png, {-4, 0}, {1, 1});
  SpriteOf(dds, {4, 0}, {1, 1});
  engine->Present();
  EXPECT_TRUE(Near(Pixel(300, 300), Green));
  EXPECT_TRUE(Near(Pixel(500, 300), Blue));
}

TEST_F(SdlEngineTest, PrintsShowInTheirFrameOnTopOfSprites) {
  files.Write("data/_font/Block.wid", BlockFont());
  const int32_t font = engine->iFontCreate("data\\_font\\block.wid", 1);
  ASSERT_NE(font, 0);
  // A truncated font file is refused with the 0 handle.
  files.Write("data/bad.wid", {'K', 'W', 'I', 'D', 1, 0});
  EXPECT_EQ(engine->iFontCreate("data\\bad.wid", 1), 0);
  SpriteOf(Solid(Red), {0, 0}, {4, 4});

  // Glyph "A": bearing 1 and width 10 atlas pixels of 0.08 units: 402..422.
  engine->iPrintColorSet(0, 1, 0, 1);
  engine->iPrint("A", {0, 0}, {1, 1}, 0, font);
  engine->Present();
  EXPECT_TRUE(Near(Pixel(412, 300), Green));
  // Row 318 is still inside the glyph's height.
  EXPECT_TRUE(Near(Pixel(412, 318), Green));
  EXPECT_TRUE(Near(Pixel(399, 300), Red));
  EXPECT_TRUE(Near(Pixel(425, 300), Red));

  engine->Present();  // a print lasts one frame
  EXPECT_TRUE(Near(Pixel(412, 300), Red));

  // Centred: "AA" is 24 atlas pixels (1.92 units) wide, so it starts at -0.96.
  engine->iPrintCentered("AA", {0, 0}, {1, 1}, 0, font, 0);
  engine->Present();
  // Starting at -0.96 units puts the first glyph's cell over pixel 376 onwards, so 380 is inside
  // it.
  EXPECT_TRUE(Near(Pixel(380, 300), Green));
  EXPECT_TRUE(Near(Pixel(400, 300), Red));  // between the two cells

  engine->iPrint("A", {0, 0}, {1, 1}, 0, font);
  // Hiding prints removes what was printed earlier in the same frame.
  engine->iPrintsHide();
  engine->Present();
  EXPECT_TRUE(Near(Pixel(412, 300), Red));
}

TEST_F(SdlEngineTest, AdditiveParticlesLightUpWhatIsBeneath) {
  files.Write("data/particle_clot.dds", SolidDds(8, 8, White));
  SpriteOf(Solid(Blue), {0, 0}, {20, 15}, 2);
  const int32_t system = engine->iParticleCreate("data\\particle_clot.dds", 100);
  // Render mode 1 adds the particle's colour to what lies beneath.
  engine->iParticleRenderModeSet(system, 1);
  engine->iParticleLifeTimeSet(system, 1);
  engine->iParticleColorSet(system, {1, 0, 0}, {1, 0, 0});
  const int32_t emitter = engine->iParticleEmitterCreate(system);
  ASSERT_NE(emitter, 0);
  EXPECT_EQ(engine->iParticleEmitterCreate(system + 1000), 0);
  // Particle space: field x 5.5/16. Field (4, 0) is pixel (500, 300).
  engine->iParticleEmitterLocationSet(emitter, {4 * 5.5f / 16, 0, 0});
  engine->iParticleEmitterScaleSet(emitter, {4, 4}, {4, 4});
  engine->iParticleEmitterEmit(emitter, 4, 0);  // one particle
  engine->Present();
  EXPECT_TRUE(Near(Pixel(500, 300), Blue)) << "not shown yet";
  engine->iParticleShow(system);
  engine->Present();
  const Rgba lit = Pixel(500, 300);
  // The red particle adds to the blue backdrop: R rises above 200 while B stays near 255.
  EXPECT_GT(lit.R, 200);
  EXPECT_GT(lit.B, 250);
  // Sixty pixels to the right the backdrop is untouched.
  EXPECT_TRUE(Near(Pixel(560, 300), Blue));
  engine->iParticleDestroy(system);
  engine->iParticleEmitterEmit(emitter, 4, 0);  // its system is gone: nothing
  engine->Present();
  EXPECT_TRUE(Near(Pixel(500, 300), Blue));
}

TEST_F(SdlEngineTest, LoadingPictureIsShownAtOnceAlone) {
  SpriteOf(Solid(Red), {0, 0}, {20, 15}, 2);
  const int32_t loading = SpriteOf(Solid(Green), {0, 0}, {1, 1}, 1);
  int shown = 0;
  engine->SetPresentListener([&] { shown++; });
  // Priority -1 draws the sprite alone and shows it at once, so the listener fires once and the
  // red backdrop never reaches the corner.
  engine->iSpriteRender(loading, -1);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Near(Pixel(400, 300), Green));
  EXPECT_TRUE(Near(Pixel(10, 10), {0, 0, 0, 255}));
}

TEST_F(SdlEngineTest, StartingAgainReleasesEveryObject) {
  const int32_t sprite = SpriteOf(Solid(Red), {3, 3}, {1, 1});
  // Starting again while running must drop the old sprite; (3, 3) is pixel (475, 225).
  ASSERT_TRUE(engine->Start({}));
  engine->Present();
  EXPECT_TRUE(Near(Pixel(475, 225), {0, 0, 0, 255}));
  EXPECT_EQ(engine->iSpriteLocation(sprite).x, 0);  // an old handle does nothing
  // Handles after a restart are larger than before, so an old handle does not name a new object.
  EXPECT_GT(engine->iSpriteCreate("data\\sprite.x", 1), sprite);
  EXPECT_TRUE(engine->Running());
}

TEST_F(SdlEngineTest, CameraMovesAreRecordedButKeepThePictureStill) {
  SpriteOf(Solid(Red), {0, 0}, {1, 1});
  // The camera's location is kept and read back, but the sprite stays at the centre.
  engine->iCameraLocationSet(1, {0, 1.375f, -10});
  EXPECT_FLOAT_EQ(engine->CameraLocation().y, 1.375f);
  engine->Present();
  EXPECT_TRUE(Near(Pixel(400, 300), Red));
}

// A FIFO in a file's place would block a plain open until something wrote to
// it: the engine takes it as a missing file and goes on at once.
TEST_F(SdlEngineTest, FifosInPlaceOfPicturesFontsAndSoundsCountAsMissing) {
  std::filesystem::create_directories(files.Path() / "data");
  for (const char* name : {"pic.png", "font.wid", "tone.wav", "particle.dds"})
    ASSERT_EQ(mkfifo((files.Path() / "data" / name).c_str(), 0600), 0) << name;
  EXPECT_EQ(engine->iTextureCreate("data\\pic.png"), 0);
  EXPECT_EQ(engine->iFontCreate("data\\font.wid", 0), 0);
  // Without a sound device a sound is a silent handle either way.
  engine->iSoundCreate("data\\tone.wav", 0);
  engine->iParticleCreate("data\\particle.dds", 10);
  // Getting here without blocking is what the test checks.
  engine->Present();
}

}  // namespace
