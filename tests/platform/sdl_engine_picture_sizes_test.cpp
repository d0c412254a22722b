// Pictures are kept at the size they are seen at, decoded before the frame
// that shows them.
#include <algorithm>
#include <string>

#include "platform/picture_downscale.h"
#include "platform/sdl_textures.h"
#include "sdl_engine_fixture.h"
#include "session/art_pack.h"

namespace {

constexpr float PixelsAtScaleOne = 40;  // a sprite at scale 1 on the 800 x 600 picture

struct Seen {
  int Width = 0, Height = 0;
};

class SdlPictureSizeTest : public SdlEngineTest {
 protected:
  // The texture's picture as decoded, after one frame.
  Seen AfterAFrame(int32_t texture) {
    engine->Present();
    Seen seen;
    EXPECT_TRUE(engine->TextureSize(texture, seen.Width, seen.Height)) << "not decoded by the frame";
    return seen;
  }

  // Checks a picture of `source` size worn at `scale` was decoded at the size
  // that shows it sharply and no larger.
  void ExpectSizedFor(const std::string& what, Seen source, Vec2f scale, Seen decoded) {
    const float width = PixelsAtScaleOne * scale.x, height = PixelsAtScaleOne * scale.y;
    const PictureSize wanted = FittedSize(source.Width, source.Height, width * limit_, height * limit_);
    EXPECT_EQ(decoded.Width, wanted.Width) << what;
    EXPECT_EQ(decoded.Height, wanted.Height) << what;
    // Sharp: as many pixels as the sprite covers, where the file has them.
    EXPECT_GE(decoded.Width, std::min(static_cast<float>(source.Width), width) - 1) << what;
    EXPECT_GE(decoded.Height, std::min(static_cast<float>(source.Height), height) - 1) << what;
    // Lean: never more than twice what the sprite covers.
    EXPECT_LE(decoded.Width, std::max(2 * width, 1.0f) + 1) << what;
    EXPECT_LE(decoded.Height, std::max(2 * height, 1.0f) + 1) << what;
  }

  // A window shows the picture at its own size; full screen at the desktop's.
  float limit_ = 1;
};

TEST_F(SdlPictureSizeTest, GamePicturesDecodeAtTheSizeTheirSpritesNeed) {
  // The game's sprites with their packs' pictures, the largest among them.
  struct Case {
    const char* Pack;
    uint32_t Image;
    Vec2f Scale;
  } cases[] = {
      {"data\\Interface.dat", 0, {25.6f, 25.6f}},     // the playfield overlay, 2048 square
      {"data\\GameBack.dat", 0, {51.2f, 25.6f}},      // a level backdrop, wider than the picture
      {"data\\GreenLabel.dat", 0, {25.6f, 3.2f}},     // the menus' banner
      {"data\\Forms.dat", 1, {16, 12}},               // the help frame
      {"data\\MainMenu.dat", 0, {10, 2}},             // a menu item
      {"data\\Demutators.dat", 0, {4.2666669f, 4.2666669f}},
      {"data\\hedgehog.dat", 0, {2.1333334f, 2.1333334f}},
      {"data\\Blocks.dat", 0, {1.6f, 1.6f}},
  };
  const TProgramFolder data(KELVARO_DATA_DIR);
  for (const Case& c : cases) {
    const auto bytes = ReadPackImage(data, c.Pack, c.Image);
    ASSERT_TRUE(bytes) << c.Pack;
    const int32_t texture = engine->iTextureCreateFromMemory(bytes->data(), static_cast<uint32_t>(bytes->size()), 0);
    ASSERT_NE(texture, 0) << c.Pack;
    SpriteOf(texture, {0, 0}, c.Scale);
    SdlPicture file(*bytes);
    ExpectSizedFor(std::string(c.Pack) + " " + std::to_string(c.Image), {file.SourceWidth(), file.SourceHeight()},
                   c.Scale, AfterAFrame(texture));
  }
}

TEST_F(SdlPictureSizeTest, FullScreenKeepsPicturesAtTheDesktopsScale) {
  ASSERT_TRUE(engine->Start({.Windowed = false})) << engine->StartError();
  limit_ = PictureScaleLimit(nullptr);
  ASSERT_GT(limit_, 1) << "the test desktop is no larger than the picture";
  const auto bytes = ReadPackImage(TProgramFolder(KELVARO_DATA_DIR), "data\\GreenLabel.dat", 0);
  ASSERT_TRUE(bytes);
  const int32_t texture = engine->iTextureCreateFromMemory(bytes->data(), static_cast<uint32_t>(bytes->size()), 0);
  SpriteOf(texture, {0, 0}, {25.6f, 3.2f});
  const Seen seen = AfterAFrame(texture);
  ExpectSizedFor("the banner in full screen", {2048, 256}, {25.6f, 3.2f}, seen);
  EXPECT_GT(seen.Width, 1024);
}

TEST_F(SdlPictureSizeTest, HiddenSpritesAndUnwornFramesAreReadyBeforeTheyShow) {
  // Two frames of one animation, only the first worn, by a hidden sprite:
  // both are decoded by the next frame, at the worn one's size.
  const auto png = SolidPng(400, 200, {10, 200, 30, 255});
  const int32_t first = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 0);
  const int32_t second = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 0);
  const int32_t sprite = SpriteOf(first, {0, 0}, {2, 1});
  engine->iSpriteHide(sprite);
  const Seen worn = AfterAFrame(first), unworn = AfterAFrame(second);
  ExpectSizedFor("worn frame", {400, 200}, {2, 1}, worn);
  EXPECT_EQ(unworn.Width, worn.Width);
  EXPECT_EQ(unworn.Height, worn.Height);
  // Put on, it shows at once.
  engine->iSpriteTextureSet(sprite, second);
  engine->iSpriteShow(sprite);
  engine->Present();
  const Rgba middle = Pixel(400, 300);
  EXPECT_EQ(middle.G, 200);
}

TEST_F(SdlPictureSizeTest, TheLargestSizeAPictureIsWornAtWins) {
  const auto png = SolidPng(512, 512, {255, 255, 255, 255});
  const int32_t texture = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 7);
  SpriteOf(texture, {-8, 0}, {1, 1});
  SpriteOf(engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 7), {8, 0}, {4, 4});
  ExpectSizedFor("shared picture", {512, 512}, {4, 4}, AfterAFrame(texture));
}

TEST_F(SdlPictureSizeTest, LargePicturesAreDecodedWhileShownAndDroppedBehindTheLoadingPicture) {
  // A level backdrop: only the shown one is held; a loading picture later,
  // one nothing shows any more goes, and comes back when shown again.
  const auto png = SolidPng(2048, 1024, {40, 50, 60, 255});
  const int32_t backdrop = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 0);
  const int32_t sprite = engine->iSpriteCreate("data\\sprite.x", 1);
  engine->iSpriteTextureSwap(sprite, backdrop);
  engine->iSpriteScaleSet(sprite, {51.2f, 25.6f});
  const int32_t loading = SpriteOf(Solid({200, 200, 0, 255}), {0, 0}, {20, 15});
  engine->iSpriteHide(loading);
  engine->Present();
  int width = 0, height = 0;
  EXPECT_FALSE(engine->TextureSize(backdrop, width, height)) << "decoded while nothing shows it";
  engine->iSpriteShow(sprite);
  engine->Present();
  ASSERT_TRUE(engine->TextureSize(backdrop, width, height));
  EXPECT_EQ(Pixel(400, 300).B, 60);
  engine->iSpriteHide(sprite);
  engine->iSpriteRender(loading, -1);
  EXPECT_FALSE(engine->TextureSize(backdrop, width, height)) << "kept behind the loading picture";
  engine->iSpriteShow(sprite);
  engine->Present();
  EXPECT_TRUE(engine->TextureSize(backdrop, width, height));
  EXPECT_EQ(Pixel(400, 300).B, 60);
}

TEST_F(SdlPictureSizeTest, PicturesShownBeforeMakeRoomBehindTheLoadingPictureAndComeBackWithTheirAnimation) {
  // A two-frame animation of menu-sized pictures, shown in turn; a picture
  // of that size never shown yet (the game-over picture); a small one shown.
  const auto green = SolidPng(400, 400, {0, 200, 0, 255});
  const int32_t first = engine->iTextureCreateFromMemory(green.data(), static_cast<uint32_t>(green.size()), 0);
  const int32_t second = engine->iTextureCreateFromMemory(green.data(), static_cast<uint32_t>(green.size()), 0);
  const auto red = SolidPng(300, 300, {200, 0, 0, 255});
  const int32_t unseen = engine->iTextureCreateFromMemory(red.data(), static_cast<uint32_t>(red.size()), 0);
  const int32_t small = Solid({0, 0, 200, 255});
  const int32_t animation = SpriteOf(first, {0, 0}, {10, 10});
  const int32_t unseenSprite = engine->iSpriteCreate("data\\sprite.x", 1);
  engine->iSpriteTextureSwap(unseenSprite, unseen);
  engine->iSpriteScaleSet(unseenSprite, {10, 10});
  const int32_t smallSprite = SpriteOf(small, {5, 5}, {2, 2});
  const auto yellow = SolidPng(800, 600, {200, 200, 0, 255});
  const int32_t loadingPicture = engine->iTextureCreateFromMemory(yellow.data(), static_cast<uint32_t>(yellow.size()), 0);
  const int32_t loading = SpriteOf(loadingPicture, {0, 0}, {20, 15});
  engine->Present();
  engine->iSpriteHide(loading);
  engine->iSpriteTextureSet(animation, second);
  engine->Present();
  int width = 0, height = 0;
  ASSERT_TRUE(engine->TextureSize(first, width, height));
  ASSERT_TRUE(engine->TextureSize(second, width, height));
  ASSERT_TRUE(engine->TextureSize(unseen, width, height));

  engine->iSpriteHide(animation);
  engine->iSpriteHide(smallSprite);
  engine->iSpriteRender(loading, -1);
  EXPECT_FALSE(engine->TextureSize(first, width, height)) << "held while nothing shows it";
  EXPECT_FALSE(engine->TextureSize(second, width, height));
  EXPECT_TRUE(engine->TextureSize(unseen, width, height)) << "never shown: ready for its first time";
  EXPECT_TRUE(engine->TextureSize(small, width, height)) << "too small to be worth decoding again";
  EXPECT_TRUE(engine->TextureSize(loadingPicture, width, height)) << "the loading picture itself stays";

  // Shown again, the worn frame and the rest of its animation are back
  // before the frame that shows them.
  engine->iSpriteShow(animation);
  engine->Present();
  EXPECT_TRUE(engine->TextureSize(second, width, height));
  EXPECT_TRUE(engine->TextureSize(first, width, height));
  EXPECT_EQ(Pixel(400, 300).G, 200);
  engine->iSpriteTextureSet(animation, first);
  engine->Present();
  EXPECT_EQ(Pixel(400, 300).G, 200);
}

TEST_F(SdlPictureSizeTest, ScaledSpritesPartlyOffThePictureShowTheirVisiblePartInPlace) {
  // Red left half, blue right half, drawn 1600 pixels wide around the middle:
  // the halves meet at x = 400, mirrored when the scale is negative.
  constexpr Rgba Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};
  const auto png = HalvesPng(300, 20, Red, Blue);
  const int32_t texture = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 0);
  const int32_t sprite = SpriteOf(texture, {0, 0}, {40, 4});
  engine->Present();
  EXPECT_EQ(Pixel(396, 300).R, 255);
  EXPECT_EQ(Pixel(404, 300).B, 255);
  EXPECT_EQ(Pixel(2, 300).R, 255);
  EXPECT_EQ(Pixel(797, 300).B, 255);
  engine->iSpriteScaleSet(sprite, {-40, 4});
  engine->Present();
  EXPECT_EQ(Pixel(396, 300).B, 255);
  EXPECT_EQ(Pixel(404, 300).R, 255);
  // Moved so that the halves meet at x = 100.
  engine->iSpriteScaleSet(sprite, {40, 4});
  engine->iSpriteLocationSet(sprite, {-12, 0});
  engine->Present();
  EXPECT_EQ(Pixel(96, 300).R, 255);
  EXPECT_EQ(Pixel(104, 300).B, 255);
}

TEST_F(SdlPictureSizeTest, FullSizePicturesKeepTheirFilesSize) {
  engine->KeepFullSizePictures(true);
  ASSERT_TRUE(engine->Start({}));
  const auto png = SolidPng(512, 256, {255, 255, 255, 255});
  const int32_t texture = engine->iTextureCreateFromMemory(png.data(), static_cast<uint32_t>(png.size()), 0);
  SpriteOf(texture, {0, 0}, {1, 1});
  const Seen seen = AfterAFrame(texture);
  EXPECT_EQ(seen.Width, 512);
  EXPECT_EQ(seen.Height, 256);
}

}  // namespace
