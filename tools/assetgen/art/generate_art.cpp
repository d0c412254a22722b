/*
 * Writes every generated asset under the output folder. GenerateArt builds one FontBook and lends
 * it to four writers, which fill out/data with packs, single pictures, a text model file and two
 * fonts. It then writes the promotion screen to out itself. Multi-image files go through Pack,
 * which hands the whole image list to EncodePack in vector order. Single pictures and fonts are
 * written as they come back.
 */
#include <string>

#include "art/art.h"
#include "blocks.h"
#include "bonuses.h"
#include "creatures.h"
#include "demutators.h"
#include "enemies.h"
#include "font_book.h"
#include "forms.h"
#include "help_pages.h"
#include "hero.h"
#include "hud.h"
#include "level_backdrops.h"
#include "menu_backdrop.h"
#include "menu_items.h"
#include "output_files.h"
#include "promo_screen.h"
#include "screen_effects.h"
#include "status_screens.h"
#include "ufo.h"
#include "wid_font_builder.h"

namespace {
// The images reach EncodePack in the order the pack function returned them, so that order is the
// frame order the header comments list.
void Pack(const std::filesystem::path& file, const std::vector<Bytes>& images) {
  WriteFile(file, EncodePack(images));
}

void WriteScreens(const std::filesystem::path& data, const FontBook& fonts) {
  Pack(data / "Background.dat", BackgroundPack());
  Pack(data / "MainMenu.dat", MainMenuPack(fonts));
  Pack(data / "GreenLabel.dat", TitleBannerPack(fonts));
  Pack(data / "Forms.dat", FormsPack(fonts));
  // HelpPages returns the pages in reading order; page i is written as over<i+1>.png, so the first
  // page is over1.png.
  const std::vector<Bytes> pages = HelpPages(fonts);
  for (size_t i = 0; i < pages.size(); ++i)
    WriteFile(data / ("over" + std::to_string(i + 1) + ".png"), pages[i]);
  WriteFile(data / "loading.png", LoadingPicture(fonts));
  WriteFile(data / "gameover.png", GameOverPicture(fonts));
  WriteFile(data / "cursor.png", CursorPicture());
}

void WritePlayfield(const std::filesystem::path& data) {
  Pack(data / "GameBack.dat", GameBackPack());
  Pack(data / "Blocks.dat", BlocksPack());
  Pack(data / "Interface.dat", InterfacePack());
  Pack(data / "Sandclock.dat", SandclockPack());
  WriteFile(data / "UFO.png", UfoPicture());
  WriteFile(data / "splash.png", SplashPicture());
  WriteFile(data / "particle_clot.dds", ParticleSpot());
  // Every sprite is the engine's own unit quad; the model file only has to exist.
  WriteText(data / "sprite.x", "Kelvaro sprite model: the unit quad (1.6 x 1.6 field units at scale 1).\n");
}

void WriteLevelObjects(const std::filesystem::path& data, const FontBook& fonts) {
  Pack(data / "Cosmonaut.dat", CosmonautPack());
  // One CreaturePack call per kind, each kind in its own file.
  Pack(data / "hedgehog.dat", CreaturePack(CreatureKind::Hedgehog));
  Pack(data / "caterpillar.dat", CreaturePack(CreatureKind::Caterpillar));
  Pack(data / "fish.dat", CreaturePack(CreatureKind::Fish));
  Pack(data / "snail.dat", CreaturePack(CreatureKind::Snail));
  Pack(data / "Demutators.dat", DemutatorPack());
  // The file number, not the kind's name, ties each enemy to its file: 1 Chomper, 2 Bouncer, 3
  // Beetle, 4 Croc.
  Pack(data / "Enemy1.dat", EnemyPack(EnemyKind::Chomper));
  Pack(data / "Enemy2.dat", EnemyPack(EnemyKind::Bouncer));
  Pack(data / "Enemy3.dat", EnemyPack(EnemyKind::Beetle));
  Pack(data / "Enemy4.dat", EnemyPack(EnemyKind::Croc));
  Pack(data / "Scores.dat", ScoresPack(fonts));
  // CrystalPack(n) fills Crystal<n>.dat for n from 1 to 3.
  Pack(data / "Crystal1.dat", CrystalPack(1));
  Pack(data / "Crystal2.dat", CrystalPack(2));
  Pack(data / "Crystal3.dat", CrystalPack(3));
  Pack(data / "Snow.dat", SnowPack());
  WriteFile(data / "life_plus.png", LifePlusPicture(fonts));
  WriteFile(data / "clock.png", ClockPicture());
}

void WriteFonts(const std::filesystem::path& data, const FontBook& fonts) {
  // The title font prints almost every text, the text font the promotion
  // screen's counter. An average capital is about 1.1 of a line's 1.6 units.
  WriteFile(data / "_font" / "a_SignboardTitul.wid",
            TWidFont::Encode(BuildWidFont(fonts, {FontId::Title, 64, 3, 0.69})));
  // Same encoder and last value as the title font, but a smaller first number and the _fontl
  // folder.
  WriteFile(data / "_fontl" / "Arial.wid",
            TWidFont::Encode(BuildWidFont(fonts, {FontId::Text, 48, 2, 0.69})));
}
}  // namespace

void GenerateArt(const std::filesystem::path& out) {
  // Everything except the promotion screen lands under out/data, including the _font and _fontl
  // subfolders.
  const std::filesystem::path data = out / "data";
  // Built once and passed by reference to every writer that letters text.
  const FontBook fonts;
  WriteScreens(data, fonts);
  WritePlayfield(data);
  WriteLevelObjects(data, fonts);
  WriteFonts(data, fonts);
  // Gets out, not data, so the promotion screen's files sit beside the data folder.
  WritePromoScreen(out, fonts);
}
