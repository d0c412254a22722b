// The generator's other files: the particle spot, the sprite model, the
// promotion screen's set-up and the shortcuts, and the promise that the same
// tool writes the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "art/art.h"
#include "generated_data.h"
#include "promo/promo_config.h"
#include "support/temp_folder.h"

namespace {
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(ParticleSpotTest, IsAnUncompressed32BitDdsOfASoftWhiteSpot) {
  auto dds = GeneratedFolder().ReadFile("data\\particle_clot.dds");
  ASSERT_TRUE(dds);
  ASSERT_GE(dds->size(), 128u);
  EXPECT_EQ(0x20534444u, U32(*dds, 0));  // "DDS "
  EXPECT_EQ(124u, U32(*dds, 4));
  const uint32_t height = U32(*dds, 12), width = U32(*dds, 16);
  EXPECT_EQ(0u, U32(*dds, 84));            // no FourCC: not compressed
  EXPECT_EQ(32u, U32(*dds, 88));           // bits per pixel
  EXPECT_EQ(0xFF000000u, U32(*dds, 104));  // alpha mask
  ASSERT_EQ(128u + width * height * 4, dds->size());
  auto pixel = [&](uint32_t x, uint32_t y) { return dds->data() + 128 + 4 * (y * width + x); };
  const uint8_t* centre = pixel(width / 2, height / 2);
  EXPECT_EQ(255, centre[0] & centre[1] & centre[2]);  // white: the engine tints it
  EXPECT_GT(centre[3], 200);
  EXPECT_EQ(0, pixel(0, 0)[3]);
  EXPECT_LT(pixel(width / 2, height / 8)[3], centre[3]);  // soft: fading outwards
}

TEST(SpriteModelTest, Exists) {
  auto model = GeneratedFolder().ReadFile("data\\sprite.x");
  ASSERT_TRUE(model);
  EXPECT_FALSE(model->empty());
}

TEST(PromoScreenTest, ConfigurationIsValidAndNamesExistingFiles) {
  // Read by the game's own parser, paths resolved as the game resolves them.
  const TProgramFolder folder = GeneratedFolder();
  auto text = folder.ReadFile("wdata\\config.ini");
  ASSERT_TRUE(text);
  auto config = ParsePromoConfig(std::string(text->begin(), text->end()),
                                 [&](const std::string& path) { return folder.Exists(path); });
  ASSERT_TRUE(config);
  ASSERT_GE(config->Buttons.size(), 2u);
  EXPECT_EQ("exit", config->Buttons.back().Target);
  EXPECT_GT(config->CountdownStart, 0);
  for (const TPromoButtonConfig& b : config->Buttons) {
    // Every button lies on the 800 x 600 screen.
    EXPECT_GE(b.NormalRect.X, 0);
    EXPECT_LE(b.NormalRect.X + b.NormalRect.Width, 800);
    EXPECT_GE(b.NormalRect.Y, 0);
    EXPECT_LE(b.NormalRect.Y + b.NormalRect.Height, 600);
  }
}

TEST(ShortcutTest, PlayAndMoreGamesPointToTheHomePage) {
  for (const char* name : {"play.url", "moregames.url", "wdata\\site.url"}) {
    auto bytes = GeneratedFolder().ReadFile(name);
    ASSERT_TRUE(bytes) << name;
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_EQ(0u, text.find("[InternetShortcut]\n")) << name;
    EXPECT_NE(std::string::npos, text.find("\nURL=https://")) << name;
  }
}

TEST(DeterminismTest, AnotherRunWritesTheSameBytes) {
  // The build generated the data once; a second run must not differ in a
  // single byte of any file it writes.
  TTempFolder fresh(false);
  GenerateArt(fresh.Path());
  const TProgramFolder built = GeneratedFolder();
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(fresh.Path())) {
    if (!entry.is_regular_file()) continue;
    const std::string name = std::filesystem::relative(entry.path(), fresh.Path()).generic_string();
    SCOPED_TRACE(name);
    auto again = TProgramFolder(fresh.Path()).ReadFile(name);
    auto before = built.ReadFile(name);
    ASSERT_TRUE(again && before);
    EXPECT_TRUE(*again == *before);
    ++files;
  }
  EXPECT_GT(files, 40u);
}
}  // namespace
