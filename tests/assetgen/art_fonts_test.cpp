// The two .wid fonts: whole files with an atlas, a glyph for every character
// the game prints, and metrics that keep the game's fixed text positions
// apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cp866.h"
#include "engine/wid_font.h"
#include "generated_data.h"

namespace {
// Everything the game prints with its fonts, as written in its source.
const std::vector<std::string> kPrinted = {
    // play
    "УРОВЕНЬ ",
    "ОЧКИ ",
    "П А У З А",
    "КОНЧИЛОСЬ ВРЕМЯ!",
    "УРОВЕНЬ ПРОЙДЕН!",
    "0123456789",
    // dialogs
    "ВЫЙТИ ИЗ ИГРЫ?",
    "ВЫЙТИ В МЕНЮ?",
    "ОЧИСТИТЬ РЕКОРДЫ?",
    "ОТПРАВИТЬ РЕЗУЛЬТАТ",
    "НА СТРАНИЦУ РЕКОРДОВ?",
    "ПОЖАЛУЙСТА",
    "ПОДОЖДИТЕ...",
    "НЕВОЗМОЖНО",
    "ПОДКЛЮЧИТЬСЯ",
    "К СЕРВЕРУ. ПОВТОРИТЬ?",
    "ДА",
    "НЕТ",
    // help
    "ПРЕДЫДУЩАЯ",
    "СЛЕДУЮЩАЯ",
    "НАЗАД",
    // options and key names
    "РЕЖИМ:",
    "ОКНО",
    "/",
    "ЭКРАН",
    "ЗВУК:",
    "ВКЛ",
    "ВЫКЛ",
    "МУЗЫКА:",
    "СТРАНА: ",
    "БОСС КЛАВИША:",
    "ПРИМЕНИТЬ",
    "ОТМЕНА",
    "_______________________",
    "...",
    "+SHIFT",
    "+ALT",
    "+CTRL",
    "ESCAPE",
    "BACKSPACE",
    "TAB",
    "-",
    "=",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "ЙЦУКЕНГШЩЗХЪ",
    "ФЫВАПРОЛДЖЭ",
    "ЯЧСМИТЬБЮ",
    // records and name entry (the caret is a capital I)
    "ВАНЯ",
    "ОЧИСТИТЬ РЕКОРДЫ",
    "ПОСМОТРЕТЬ РЕКОРДЫ НА САЙТЕ",
    "ВАШ РЕЗУЛЬТАТ ",
    "ВВЕДИТЕ ВАШЕ ИМЯ:",
    "ВАША СТРАНА:",
    "OK",
    "I",
    "____________________",
};

// Each instance names one generated .wid file, which every FontTest runs against.
struct FontCase {
  const char* File;
};

class FontTest : public testing::TestWithParam<FontCase> {
 protected:
  // A missing or undecodable file is only a non-fatal failure. The test then goes on with an empty
  // default TWidFont instead of stopping.
  TWidFont Load() const {
    auto bytes = GeneratedFolder().ReadFile(GetParam().File);
    EXPECT_TRUE(bytes);
    auto font = bytes ? TWidFont::Decode(*bytes) : std::nullopt;
    EXPECT_TRUE(font) << "not a whole .wid file";
    return font.value_or(TWidFont{});
  }
};

TEST_P(FontTest, AtlasHoldsEveryGlyphCell) {
  const TWidFont font = Load();
  auto atlas = DecodePng(font.AtlasPng);
  ASSERT_TRUE(atlas);
  // Codes with zero width have no cell and are skipped. Every other cell must fit the atlas in
  // width, and one full line height down from its Y.
  for (int c = 0; c < 256; ++c) {
    const TWidGlyph& g = font.Glyphs[c];
    if (g.Width == 0) continue;
    EXPECT_LE(g.X + g.Width, atlas->Width) << "code " << c;
    EXPECT_LE(g.Y + font.LineHeight, atlas->Height) << "code " << c;
  }
  // The baseline must lie strictly inside the line.
  EXPECT_LT(font.Baseline, font.LineHeight);
}

TEST_P(FontTest, EveryPrintedCharacterHasAGlyph) {
  const TWidFont font = Load();
  for (const std::string& text : kPrinted) {
    // Glyphs are indexed by CP866 byte, so each text is converted before its characters are looked
    // up.
    for (unsigned char c : Cp866(text)) {
      const TWidGlyph& g = font.Glyphs[c];
      EXPECT_GT(g.Advance, 0) << text << ": code " << int{c};
      // A space needs an advance but no picture. Every other printed character needs both.
      if (c != ' ') {
        EXPECT_GT(g.Width, 0) << text << ": code " << int{c} << " has no picture";
      }
    }
  }
}

TEST_P(FontTest, CapitalsAreAboutElevenTenthsOfAUnitWide) {
  const TWidFont font = Load();
  const std::string capitals = Cp866("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const float width = font.LineWidth(capitals.data(), capitals.size(), 1, 0) / capitals.size();
  EXPECT_NEAR(width, 1.1, 0.1);
}

// Every FontTest above runs once for the title font and once for the Arial font.
INSTANTIATE_TEST_SUITE_P(Fonts, FontTest,
                         testing::Values(FontCase{"data\\_font\\a_SignboardTitul.wid"},
                                         FontCase{"data\\_fontl\\Arial.wid"}));

// Texts the game prints side by side at fixed places: each must end before
// the next one starts.
struct NeighbourCase {
  const char* Text;
  // Text drawn from X at horizontal scale ScaleX, with Spacing between letters, must end before
  // NextX.
  float X, ScaleX, Spacing, NextX;
};

class TitleFontLayoutTest : public testing::TestWithParam<NeighbourCase> {};

TEST_P(TitleFontLayoutTest, EndsBeforeItsNeighbour) {
  const NeighbourCase& c = GetParam();
  auto font = TWidFont::Decode(*GeneratedFolder().ReadFile("data\\_font\\a_SignboardTitul.wid"));
  ASSERT_TRUE(font);
  const std::string text = Cp866(c.Text);
  // The comparison is strict, so a text ending exactly at NextX fails.
  EXPECT_LT(c.X + font->LineWidth(text.data(), text.size(), c.ScaleX, c.Spacing), c.NextX) << c.Text;
}

// ОЧКИ 999999 stands for the score label with six digits after it. The pairs ПРЕДЫДУЩАЯ and
// СЛЕДУЮЩАЯ meet at −0.4, where one ends and the next begins.
INSTANTIATE_TEST_SUITE_P(Screens, TitleFontLayoutTest,
                         testing::Values(NeighbourCase{"РЕЖИМ:", -5.5f, 0.5f, 0.1f, 0.0f},
                                         NeighbourCase{"МУЗЫКА:", -5.4f, 0.5f, 0.1f, 0.0f},
                                         NeighbourCase{"ОКНО", 0.0f, 0.5f, 0.1f, 3.0f},
                                         NeighbourCase{"ВЫКЛ", 4.5f, 0.5f, 0.1f, 8.0f},
                                         NeighbourCase{"БОСС КЛАВИША:", -5.5f, 0.5f, 0.1f, 3.3f},
                                         NeighbourCase{"ПРЕДЫДУЩАЯ", -5.0f, 0.25f, 0.1f, -0.4f},
                                         NeighbourCase{"СЛЕДУЮЩАЯ", -0.4f, 0.25f, 0.1f, 3.7f},
                                         NeighbourCase{"ДА", -3.0f, 0.5f, 0.1f, 1.5f},
                                         NeighbourCase{"ОЧКИ 999999", -9.5f, 0.8f, 0.1f, 2.0f}));

TEST(TitleFontLayoutTest, PauseTextStaysOnScreen) {
  // Centred on x 2 at scale 2 with spacing 1 (2 units after every letter).
  auto font = TWidFont::Decode(*GeneratedFolder().ReadFile("data\\_font\\a_SignboardTitul.wid"));
  ASSERT_TRUE(font);
  const std::string text = Cp866("П А У З А");
  const float width = font->LineWidth(text.data(), text.size(), 2, 1);
  // The left edge, 2 − width/2, must stay at or right of −16. A width of 30 gives −13.
  EXPECT_GE(2 - width / 2, -16);
  // The right edge drops the 2-unit gap after the final letter before it is held to 16.5. A width
  // of 30 gives 15.
  EXPECT_LE(2 + width / 2 - 2, 16.5f);
}
}  // namespace
