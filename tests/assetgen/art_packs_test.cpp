// Every art pack and single picture the game reads: enough pictures, each a
// PNG that decodes, shaped as the sprite it wears, transparent around sprites
// and opaque where nothing shows through; figures standing where the game
// puts the ground under them.
#include <gtest/gtest.h>

#include <string>

#include "generated_data.h"
#include "session/art_pack.h"

namespace {
enum class Look {
  Sprite,       // transparent all round
  Scenery,      // transparent above; its ground may run off the bottom, below the screen
  Opaque,       // no alpha channel: nothing shows through
  Translucent,  // a full-screen tint
};

struct PictureCase {
  const char* File;  // the name the game uses
  int First, Last;   // pack images; -1 for a single picture
  int AspectW, AspectH;
  Look Kind;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.File << " #" << c.First << ".." << c.Last; }

std::optional<Picture> Load(const TProgramFolder& folder, const PictureCase& c, int index) {
  auto bytes =
      index < 0 ? folder.ReadFile(c.File) : ReadPackImage(folder, c.File, static_cast<uint32_t>(index));
  if (!bytes) return std::nullopt;
  return DecodePng(*bytes);
}

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, DecodesWithTheSpritesShapeAndBackground) {
  const PictureCase& c = GetParam();
  const TProgramFolder folder = GeneratedFolder();
  if (c.First >= 0) {
    EXPECT_GE(PackImageCount(folder, c.File), static_cast<size_t>(c.Last + 1));
  }
  for (int index = c.First; index <= c.Last; ++index) {
    SCOPED_TRACE("image " + std::to_string(index));
    auto picture = Load(folder, c, index);
    ASSERT_TRUE(picture) << "does not decode";
    EXPECT_EQ(picture->Width * c.AspectH, picture->Height * c.AspectW)
        << picture->Width << "x" << picture->Height;
    switch (c.Kind) {
      case Look::Opaque: EXPECT_TRUE(picture->Opaque); break;
      case Look::Sprite:
      case Look::Scenery: {
        EXPECT_FALSE(picture->Opaque);
        const int w = picture->Width - 1, h = picture->Height - 1;
        EXPECT_EQ(0, picture->AlphaAt(0, 0) + picture->AlphaAt(w, 0));
        if (c.Kind == Look::Sprite) {
          EXPECT_EQ(0, picture->AlphaAt(0, h) + picture->AlphaAt(w, h));
        }
        EXPECT_TRUE(picture->InkBox()) << "nothing visible";
        break;
      }
      case Look::Translucent: EXPECT_FALSE(picture->Opaque); break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, PictureTest,
                         testing::Values(PictureCase{"data\\Background.dat", 0, 0, 2, 1, Look::Scenery},
                                         PictureCase{"data\\Background.dat", 1, 1, 1, 1, Look::Scenery},
                                         PictureCase{"data\\Background.dat", 2, 2, 4, 3, Look::Opaque},
                                         PictureCase{"data\\MainMenu.dat", 0, 11, 5, 1, Look::Sprite},
                                         PictureCase{"data\\Forms.dat", 0, 0, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Forms.dat", 1, 1, 4, 3, Look::Sprite},
                                         PictureCase{"data\\Forms.dat", 2, 2, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Forms.dat", 3, 3, 5, 4, Look::Sprite},
                                         PictureCase{"data\\GreenLabel.dat", 0, 15, 8, 1, Look::Sprite},
                                         PictureCase{"Data\\Sandclock.dat", 0, 6, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Cosmonaut.dat", 0, 14, 1, 1, Look::Sprite},
                                         PictureCase{"data\\GameBack.dat", 0, 2, 2, 1, Look::Opaque},
                                         PictureCase{"data\\Blocks.dat", 0, 3, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Scores.dat", 0, 3, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Interface.dat", 0, 1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Crystal1.dat", 0, 2, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Crystal2.dat", 0, 1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Crystal3.dat", 0, 2, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Snow.dat", 0, 4, 1, 1, Look::Sprite},
                                         PictureCase{"data\\hedgehog.dat", 0, 5, 1, 1, Look::Sprite},
                                         PictureCase{"data\\caterpillar.dat", 0, 15, 1, 1, Look::Sprite},
                                         PictureCase{"data\\fish.dat", 0, 11, 1, 1, Look::Sprite},
                                         PictureCase{"data\\snail.dat", 0, 11, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Demutators.dat", 0, 11, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Enemy1.dat", 0, 19, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Enemy2.dat", 0, 14, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Enemy3.dat", 0, 13, 1, 1, Look::Sprite},
                                         PictureCase{"data\\Enemy4.dat", 0, 13, 2, 1, Look::Sprite}));

INSTANTIATE_TEST_SUITE_P(SinglePictures, PictureTest,
                         testing::Values(PictureCase{"data\\loading.png", -1, -1, 4, 3, Look::Opaque},
                                         PictureCase{"data\\gameover.png", -1, -1, 9, 4, Look::Sprite},
                                         PictureCase{"data\\cursor.png", -1, -1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\life_plus.png", -1, -1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\clock.png", -1, -1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\splash.png", -1, -1, 4, 3, Look::Translucent},
                                         PictureCase{"data\\UFO.png", -1, -1, 1, 1, Look::Sprite},
                                         PictureCase{"data\\over1.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over2.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over3.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over4.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over5.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over6.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over7.png", -1, -1, 10, 7, Look::Opaque},
                                         PictureCase{"data\\over8.png", -1, -1, 10, 7, Look::Opaque}));

// Where a figure's feet must meet the platform, as a fraction of its
// picture's height from the top: the game places each sprite's centre from
// the figure's box, so a drawing standing higher floats and one standing
// lower sinks into the blocks.
struct GroundCase {
  const char* Pack;
  int First, Last;
  double Feet;
};

void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.Pack << " #" << c.First << ".." << c.Last; }

class StandingTest : public testing::TestWithParam<GroundCase> {};

TEST_P(StandingTest, FeetMeetThePlatform) {
  const GroundCase& c = GetParam();
  const TProgramFolder folder = GeneratedFolder();
  for (int index = c.First; index <= c.Last; ++index) {
    SCOPED_TRACE("image " + std::to_string(index));
    auto bytes = ReadPackImage(folder, c.Pack, static_cast<uint32_t>(index));
    ASSERT_TRUE(bytes);
    auto picture = DecodePng(*bytes);
    ASSERT_TRUE(picture);
    auto box = picture->InkBox();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Bottom, c.Feet, 0.03);
  }
}

// The hero's box bottom lies 1.167 units below its centre on a 3.41-unit
// sprite; creatures 0.633; stations 2.05 (the caterpillar's 3.05) on a 6.83
// one; monsters by their picture offsets.
INSTANTIATE_TEST_SUITE_P(
    Figures, StandingTest,
    testing::Values(
        GroundCase{"data\\Cosmonaut.dat", 0, 11, 0.842}, GroundCase{"data\\Cosmonaut.dat", 13, 14, 0.842},
        GroundCase{"data\\hedgehog.dat", 0, 2, 0.686}, GroundCase{"data\\caterpillar.dat", 0, 15, 0.686},
        GroundCase{"data\\fish.dat", 0, 11, 0.686}, GroundCase{"data\\snail.dat", 0, 11, 0.686},
        GroundCase{"data\\Demutators.dat", 0, 2, 0.80}, GroundCase{"data\\Demutators.dat", 3, 5, 0.947},
        GroundCase{"data\\Demutators.dat", 6, 11, 0.80}, GroundCase{"data\\Enemy1.dat", 0, 19, 0.515},
        GroundCase{"data\\Enemy2.dat", 0, 14, 0.705}, GroundCase{"data\\Enemy3.dat", 0, 13, 0.705},
        GroundCase{"data\\Enemy4.dat", 0, 13, 0.646}));

TEST(BlockTest, TopEdgeIsTheSurfaceOthersStandOn) {
  // A block is 2.56 units tall around the platform's centre, whose box is
  // 1.5 units thick: the visible top must be 0.53 units below the picture's.
  const TProgramFolder folder = GeneratedFolder();
  for (uint32_t index = 0; index < 4; ++index) {
    auto picture = DecodePng(*ReadPackImage(folder, "data\\Blocks.dat", index));
    ASSERT_TRUE(picture);
    auto box = picture->InkBox();
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->Top, 0.207, 0.02) << "block " << index;
    // Blocks stand 1.76 units apart on 2.56-unit sprites: a row must join.
    EXPECT_GE(box->Right - box->Left, 1.76 / 2.56) << "block " << index;
  }
}

TEST(CursorTest, PointsWithItsTipAtThePicturesCentre) {
  // The engine centres the cursor sprite on the pointer.
  auto picture = DecodePng(*GeneratedFolder().ReadFile("data\\cursor.png"));
  ASSERT_TRUE(picture);
  auto box = picture->InkBox();
  ASSERT_TRUE(box);
  EXPECT_NEAR(box->Top, 0.5, 0.05);
  EXPECT_NEAR(box->Left, 0.5, 0.05);
}

TEST(PlayfieldFrameTest, LeavesThePlayVisible) {
  // Interface image 0 covers 40.96 units square: the 32 x 24 field is its
  // middle, which must let the play show through.
  auto picture = DecodePng(*ReadPackImage(GeneratedFolder(), "data\\Interface.dat", 0));
  ASSERT_TRUE(picture);
  const int w = picture->Width, h = picture->Height;
  for (double fx : {0.3, 0.5, 0.7})
    for (double fy : {0.35, 0.5, 0.7})
      EXPECT_EQ(0, picture->AlphaAt(static_cast<int>(fx * w), static_cast<int>(fy * h))) << fx << "," << fy;
}
}  // namespace
