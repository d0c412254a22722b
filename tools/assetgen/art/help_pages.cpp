/*
 * Draws the eight help pages as opaque 800 x 560 PNG images. HelpPages builds a PageKit of three
 * bold letterings over the shared FontBook. For each page function in order, it makes a fresh
 * canvas, paints the common gradient Background and lets the page draw its Header, text and
 * pictures on top. Pages show the game's own sprites through the Place helpers, and draw keyboard
 * keys and pad controls with KeyCap and PadControlArt. Text positions are baselines; Text returns
 * the y where the next paragraph may start, so paragraphs chain by passing that value on.
 */
#include "help_pages.h"

#include <functional>
#include <string>

#include "canvas.h"
#include "hud.h"
#include "ink.h"
#include "lettering.h"
#include "placed_art.h"
#include "shapes.h"

namespace {
// A page shows 400 x 280 at 800 x 600; drawn at twice that.
constexpr double kWidth = 800, kHeight = 560;
// Ink for paragraphs, key labels and the arrows on key caps.
constexpr Rgb kText = Rgb::Hex(0x2A1E4A);

// Letterings shared by every page. Fonts is a reference, so the FontBook must outlive the kit;
// HelpPages keeps both for its whole run. Plain uses kText for both of its colours.
struct PageKit {
  const FontBook& Fonts;
  Lettering Body;   // running text
  Lettering Small;  // captions
  Lettering Keys;   // key caps
  LetterStyle Plain{kText, kText};
};

void Background(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  FillVertical(cr, Rgb::Hex(0xF4F7FF), Rgb::Hex(0xD8E2FF));
}

void Header(cairo_t* cr, const PageKit& kit, const std::string& title, int page) {
  cairo_rectangle(cr, 0, 0, kWidth, 78);
  FillVertical(cr, Rgb::Hex(0x6A5CFF), Rgb::Hex(0x4A2FB8));
  cairo_rectangle(cr, 0, 76, kWidth, 6);
  Fill(cr, Palette::Yellow);
  const Lettering font(kit.Fonts, FontId::Title,
                       Lettering::FitSize(kit.Fonts, FontId::Title, {title}, 620, 34));
  // A baseline of 39 plus half the cap height centres the capitals on y 39, the band's middle
  // line, which is also the badge circle's centre.
  font.Draw(cr, title, 28, 39 + font.CapHeight() / 2,
            {Palette::White, Rgb::Hex(0xDDE4FF), 3, Palette::Ink, 3});
  // The total of 8 is fixed here, so adding a page also means changing this count, not just the
  // list in HelpPages.
  const std::string number = std::to_string(page) + "/8";
  Circle(cr, 748, 39, 27);
  Ink(cr, Palette::Orange, 3);
  kit.Small.DrawCentered(cr, number, 748, 39, {Palette::White, Palette::White, 2});
}

// A triangle pointing along (dx, dy) from its middle at (cx, cy).
void Arrow(cairo_t* cr, double cx, double cy, double dx, double dy, double size, const Rgb& colour) {
  // (px, py) is the direction turned a quarter turn. With k = size / 11, the tip lies a full size
  // ahead of the centre and the base 8k behind, 10k to each side. Example: size 11 pointing right
  // from (0, 0) gives tip (11, 0) and base corners (-8, 10) and (-8, -10). The direction must be a
  // unit vector, or every length scales with it.
  const double px = -dy, py = dx, k = size / 11;
  Polygon(cr, {{cx + dx * 11 * k, cy + dy * 11 * k},
               {cx - dx * 8 * k + px * 10 * k, cy - dy * 8 * k + py * 10 * k},
               {cx - dx * 8 * k - px * 10 * k, cy - dy * 8 * k - py * 10 * k}});
  Fill(cr, colour);
}

// A keyboard key with its label; arrows are drawn, other labels lettered.
void KeyCap(cairo_t* cr, const PageKit& kit, const std::string& label, double x, double y, double w) {
  // Drawn twice: a slate copy 4 lower forms the key's side, then the face on top. The face is 44
  // high and its label centre at y + 21 sits just above the face's middle.
  RoundRect(cr, x, y + 4, w, 44, 9);
  Fill(cr, Palette::Slate);
  RoundRect(cr, x, y, w, 44, 9);
  Ink(cr, Palette::White, 2.6, Light::Vertical);
  const double cx = x + w / 2, cy = y + 21;
  // Only these four exact strings become drawn arrows; any other label, such as "Pause" or
  // "Enter", is lettered.
  if (label == "<")
    Arrow(cr, cx, cy, -1, 0, 11, kText);
  else if (label == ">")
    Arrow(cr, cx, cy, 1, 0, 11, kText);
  else if (label == "^")
    Arrow(cr, cx, cy, 0, -1, 11, kText);
  else if (label == "v")
    Arrow(cr, cx, cy, 0, 1, 11, kText);
  else
    kit.Keys.DrawCentered(cr, label, cx, cy, {kText, kText});
}

// The game pad's controls, drawn like the keys beside them.
enum class PadControl { CrossSideways, CrossUp, CrossDown, Stick, A, B, Start, Back };

// Start and Back are 74-wide pills, and every other control fits a 44 square. ControlsPage
// advances x by this same width, so the art and the layout stay in step.
double PadControlWidth(PadControl control) {
  switch (control) {
    case PadControl::Start:
      return 74;
    case PadControl::Back:
      return 74;
    default:
      return 44;
  }
}

// The d-pad: a cross whose lit arms carry arrows.
void Cross(cairo_t* cr, double cx, double cy, bool sideways, bool up, bool down) {
  // Traces the 12 corners of a plus 44 across with arms 14 wide, shifted down by dy. It is drawn 4
  // lower in slate as the side, then at 0 as the face, like KeyCap.
  auto plus = [&](double dy) {
    Polygon(cr, {{cx - 7, cy - 22 + dy}, {cx + 7, cy - 22 + dy}, {cx + 7, cy - 7 + dy}, {cx + 22, cy - 7 + dy},
                 {cx + 22, cy + 7 + dy}, {cx + 7, cy + 7 + dy}, {cx + 7, cy + 22 + dy}, {cx - 7, cy + 22 + dy},
                 {cx - 7, cy + 7 + dy}, {cx - 22, cy + 7 + dy}, {cx - 22, cy - 7 + dy}, {cx - 7, cy - 7 + dy}});
  };
  plus(4);
  Fill(cr, Palette::Slate);
  plus(0);
  Ink(cr, Palette::White, 2.6, Light::Vertical);
  // Lit arms are orange and unlit ones steel; the left and right arrows share the sideways flag.
  const Rgb lit = Palette::Orange.Darker(0.1), dim = Palette::Steel;
  Arrow(cr, cx - 14, cy, -1, 0, 5.5, sideways ? lit : dim);
  Arrow(cr, cx + 14, cy, 1, 0, 5.5, sideways ? lit : dim);
  Arrow(cr, cx, cy - 14, 0, -1, 5.5, up ? lit : dim);
  Arrow(cr, cx, cy + 14, 0, 1, 5.5, down ? lit : dim);
}

void PadControlArt(cairo_t* cr, const PageKit& kit, PadControl control, double x, double y) {
  // cx is the middle of the control's own width, and cy = y + 22 the middle of the 44-high row
  // that KeyCap also fills.
  const double cx = x + PadControlWidth(control) / 2, cy = y + 22;
  auto roundButton = [&](const Rgb& face, const std::string& letter) {
    Circle(cr, cx, cy + 4, 21);
    Fill(cr, Palette::Slate);
    Circle(cr, cx, cy, 21);
    Ink(cr, face, 2.6);
    kit.Keys.DrawCentered(cr, letter, cx, cy, {Palette::White, Palette::White, 2, Palette::Ink, 2});
  };
  // A 32-high capsule whose radius of 16 makes its ends fully round; its face at y + 4 centres it
  // in the 44-high row, with the slate side 4 lower.
  auto pill = [&](const std::string& label) {
    const double w = PadControlWidth(control);
    RoundRect(cr, x, y + 8, w, 32, 16);
    Fill(cr, Palette::Slate);
    RoundRect(cr, x, y + 4, w, 32, 16);
    Ink(cr, Palette::Steel.Lighter(0.45), 2.6, Light::Vertical);
    kit.Small.DrawCentered(cr, label, cx, y + 19, {kText, kText});
  };
  switch (control) {
    case PadControl::CrossSideways:
      Cross(cr, cx, cy, true, false, false);
      break;
    case PadControl::CrossUp:
      Cross(cr, cx, cy, false, true, false);
      break;
    case PadControl::CrossDown:
      Cross(cr, cx, cy, false, false, true);
      break;
    case PadControl::Stick:
      // The left stick seen from above, pushed sideways.
      Circle(cr, cx, cy + 4, 21);
      Fill(cr, Palette::Slate);
      Circle(cr, cx, cy, 21);
      Ink(cr, Palette::Steel.Lighter(0.3), 2.6);
      Circle(cr, cx, cy, 11);
      Ink(cr, Palette::Slate.Lighter(0.25), 2.2);
      Arrow(cr, cx - 16, cy, -1, 0, 4.5, Palette::Orange.Darker(0.1));
      Arrow(cr, cx + 16, cy, 1, 0, 4.5, Palette::Orange.Darker(0.1));
      break;
    case PadControl::A:
      roundButton(Palette::Green.Darker(0.1), "A");
      break;
    case PadControl::B:
      roundButton(Palette::Red, "B");
      break;
    case PadControl::Start:
      pill("Start");
      break;
    case PadControl::Back:
      pill("Back");
      break;
  }
}

// A paragraph from baseline y; returns where the next one may start.
double Text(cairo_t* cr, const PageKit& kit, const std::string& text, double x, double y, double width) {
  // Adds a 10 gap below whatever DrawParagraph returns; EnemiesPage chains its three paragraphs by
  // passing each result on as the next y.
  return DrawParagraph(cr, kit.Body, text, x, y, width, 33, kit.Plain) + 10;
}

void Caption(cairo_t* cr, const PageKit& kit, const std::string& text, double cx, double y) {
  // Centres the caption on cx by starting half its measured width to the left.
  kit.Small.Draw(cr, text, cx - kit.Small.Width(text) / 2, y, kit.Plain);
}

// Fills from y to the page bottom and draws a 3-wide ink line along the top. Each page stands its
// sprites with their feet on this same y, for example 512 on the goal page.
void Ground(cairo_t* cr, double y) {
  cairo_rectangle(cr, 0, y, kWidth, kHeight - y);
  FillVertical(cr, Rgb::Hex(0xB7A4F0), Rgb::Hex(0x9079D8));
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, kWidth, y);
  Stroke(cr, Palette::Ink, 3);
}

void GoalPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "ЦЕЛЬ ИГРЫ", 1);
  const double next =
      Text(cr, kit,
           "На планете Кельваро живут мутанты: ёжики, гусеницы, рыбки и улитки. Собери их и отведи "
           "каждого в его станцию-демутатор: там он снова станет прежним.",
           32, 122, 736);
  // Starts where the first paragraph ended, however many lines it wrapped to.
  Text(cr, kit, "Уровень пройден, когда на нём не осталось ни одного мутанта.", 32, next, 736);
  Ground(cr, 512);
  // The hero leads a chain of followers to a station.
  cairo_move_to(cr, 110, 470);
  cairo_curve_to(cr, 200, 440, 300, 500, 410, 460);
  // Dashes 2 long with gaps of 12 make the dotted trail. The dash is cleared right after the
  // stroke, so later strokes on this page are solid.
  const double dots[2] = {2, 12};
  cairo_set_dash(cr, dots, 2, 0);
  Stroke(cr, Palette::Blue, 6, 0.8);
  cairo_set_dash(cr, nullptr, 0, 0);
  PlaceCreature(cr, 95, 512, 1.25, CreatureKind::Snail, true, 1);
  PlaceCreature(cr, 200, 512, 1.25, CreatureKind::Fish, true, 0);
  PlaceCreature(cr, 305, 512, 1.25, CreatureKind::Hedgehog, true, 1);
  PlaceHero(cr, 430, 512, 2.1, {HeroPose::Kind::Walking, 0, 1, 1});
  PlaceStation(cr, 660, 512, 2.5, CreatureKind::Fish, 2);
}

void ControlsPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "УПРАВЛЕНИЕ", 2);
  // Keys pairs each label with its cap width, and several keys are joined by "+". Pad lists the
  // controls drawn in the pad column.
  struct Row {
    std::vector<std::pair<std::string, double>> Keys;
    std::vector<PadControl> Pad;  // none: the keyboard alone
    std::string Meaning;
  };
  using P = PadControl;
  const std::vector<Row> rows = {
      {{{"<", 52}, {">", 52}}, {P::CrossSideways, P::Stick}, "идти влево и вправо"},
      {{{"^", 52}}, {P::A, P::CrossUp}, "прыжок"},
      {{{"v", 52}}, {P::CrossDown}, "прервать прыжок, падать быстрее"},
      {{{"Pause", 96}}, {P::Start}, "пауза"},
      {{{"Esc", 70}}, {P::B, P::Back}, "выйти в меню"},
      {{{"Alt", 64}, {"Enter", 92}}, {}, "окно или весь экран"},
      {{{"F12", 70}}, {}, "босс-клавиша: мигом спрятать игру (меняется в настройках)"},
  };
  // Column heads over the keys and the pad.
  kit.Small.Draw(cr, "клавиши", 32, 106, {Palette::Slate, Palette::Slate});
  kit.Small.Draw(cr, "геймпад", 244, 106, {Palette::Slate, Palette::Slate});
  // Rows step by 52: a 44-high cap, its 4-deep side and a small gap. Seven rows end by y 480,
  // above the footnote at 512.
  double y = 116;
  for (const Row& row : rows) {
    double x = 32;
    for (size_t i = 0; i < row.Keys.size(); ++i) {
      // Between keys, a "+" is centred 10 right of the running x, and x moves 22 on. Example: Alt
      // spans 32 to 96, x becomes 102, the "+" is at 112 and Enter starts at 124.
      if (i > 0) {
        kit.Keys.DrawCentered(cr, "+", x + 10, y + 22, kit.Plain);
        x += 22;
      }
      KeyCap(cr, kit, row.Keys[i].first, x, y, row.Keys[i].second);
      x += row.Keys[i].second + 6;
    }
    // The pad column always starts at 244; the widest key row, Alt + Enter, ends at 216, so the
    // keys never reach it.
    x = 244;
    for (PadControl control : row.Pad) {
      PadControlArt(cr, kit, control, x, y);
      x += PadControlWidth(control) + 10;
    }
    // Rows with no pad control get a grey dash in the pad column.
    if (row.Pad.empty()) kit.Body.Draw(cr, "—", 250, y + 31, {Palette::Steel, Palette::Steel});
    // One line where it fits; a long meaning takes two smaller ones.
    if (kit.Body.Width(row.Meaning) <= 400)
      kit.Body.Draw(cr, row.Meaning, 396, y + 31, kit.Plain);
    else
      DrawParagraph(cr, kit.Small, row.Meaning, 396, y + 15, 380, 25, kit.Plain);
    y += 52;
  }
  DrawParagraph(cr, kit.Small,
                "В меню A — выбрать, B — назад. Имя: вверх и вниз — буква, A — дальше, B — стереть, "
                "Start — готово.",
                32, 512, 736, 27, kit.Plain);
}

void CreaturesPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "МУТАНТЫ И СТАНЦИИ", 3);
  Text(cr, kit,
       "Коснись мутанта, и он пойдёт за тобой. Собери целую цепочку и приведи каждого к станции с "
       "его портретом: +100 очков за каждого!",
       32, 122, 736);
  Ground(cr, 500);
  const CreatureKind kinds[4] = {CreatureKind::Hedgehog, CreatureKind::Caterpillar, CreatureKind::Fish,
                                 CreatureKind::Snail};
  // Four station and creature pairs 200 apart from x 100, each station 30 right of its column and
  // each creature 48 left; only the third station gets 1 as PlaceStation's last argument.
  for (int i = 0; i < 4; ++i) {
    const double x = 100 + i * 200;
    PlaceStation(cr, x + 30, 500, 2.1, kinds[i], i == 2 ? 1 : 0);
    PlaceCreature(cr, x - 48, 500, 1.05, kinds[i]);
  }
}

void EnemiesPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "ВРАГИ", 4);
  // Each paragraph starts where Text says the previous one ended.
  double y = Text(cr, kit, "Враги бродят по платформам и съедают мутантов (−10 очков).", 32, 120, 736);
  y = Text(cr, kit, "Подойдёшь к врагу сбоку, и он тебя поймает: потеряешь жизнь и 10 очков.", 32, y, 736);
  Text(cr, kit, "Прыгни на врага сверху, и ему конец: +50 очков!", 32, y, 736);
  Ground(cr, 500);
  PlaceEnemy(cr, 95, 500, 1.9, EnemyKind::Chomper, EnemyAction::Walk, 1);
  PlaceEnemy(cr, 255, 500, 1.9, EnemyKind::Bouncer, EnemyAction::Walk, 2);
  PlaceEnemy(cr, 410, 500, 1.7, EnemyKind::Beetle, EnemyAction::Walk, 0);
  PlaceEnemy(cr, 645, 500, 1.55, EnemyKind::Croc, EnemyAction::Eat, 0);
  // The stomp: the hero comes down on a monster's head.
  PlaceHero(cr, 95, 362, 1.1, {HeroPose::Kind::Walking, 0, 1, 0});
  // A down arrow beside the small hero, stem 16 wide, tip at (158, 412), outlined in orange.
  Polygon(cr, {{150, 368}, {166, 368}, {166, 392}, {176, 392}, {158, 412}, {140, 392}, {150, 392}});
  Ink(cr, Palette::Orange, 2.4);
}

void BonusesPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "БОНУСЫ", 5);
  Text(cr, kit, "Собирай всё, что лежит на платформах, только осторожно с фиолетовой монетой!", 32, 120, 736);
  struct Item {
    std::function<void(cairo_t*)> Draw;
    std::string Caption;
  };
  const FontBook& f = kit.Fonts;
  // The coin and life lambdas capture f by reference; they are only called inside this function,
  // while kit and its FontBook are alive.
  const std::vector<Item> items = {
      {[&](cairo_t* c) { DrawScoreCoin(c, f, ScoreCoin::Plus100); }, "+100 очков"},
      {[&](cairo_t* c) { DrawScoreCoin(c, f, ScoreCoin::Plus50); }, "+50 очков"},
      {[&](cairo_t* c) { DrawScoreCoin(c, f, ScoreCoin::Plus10); }, "+10 очков"},
      {[&](cairo_t* c) { DrawScoreCoin(c, f, ScoreCoin::Minus10); }, "−10 очков"},
      {[](cairo_t* c) { DrawCrystal(c, 1, 0); }, "+5 очков"},
      {[](cairo_t* c) { DrawCrystal(c, 2, 1); }, "+5 очков"},
      {[](cairo_t* c) { DrawCrystal(c, 3, 0); }, "+5 очков"},
      {[&](cairo_t* c) { DrawLifePlus(c, f); }, "+1 жизнь"},
  };
  for (size_t i = 0; i < items.size(); ++i) {
    // Four items per row, 193 apart, with rows 165 apart. Example: item 5 has i % 4 = 1 and i / 4
    // = 1, so it sits at (303, 435).
    const double cx = 110 + (i % 4) * 193, cy = 270 + (i / 4) * 165;
    // The three crystals, items 4 to 6, keep scale 1.0; the coins and the extra life are enlarged
    // to 1.35.
    const double scale = i >= 4 && i < 7 ? 1.0 : 1.35;
    PlaceCentred(cr, cx, cy, scale, items[i].Draw);
    // Captions go 78 below each picture's centre.
    Caption(cr, kit, items[i].Caption, cx, cy + 78);
  }
}

void ClockPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "ЧАСЫ И СНЕЖИНКА", 6);
  PlaceCentred(cr, 120, 200, 1.7, DrawClock);
  // Pictures sit at x 120 and texts start at x 240, each text baseline 20 above its picture's
  // centre.
  Text(cr, kit, "Часы останавливают время уровня на пять секунд: песок в часах замирает.", 240, 180, 520);
  PlaceCentred(cr, 120, 410, 1.7, [](cairo_t* c) { DrawSnowflake(c, 0); });
  Text(cr, kit, "Снежинка замораживает всех врагов на пять секунд: они не ходят и никого не ловят.", 240, 390,
       520);
}

void LivesPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "ЖИЗНИ И ВРЕМЯ", 7);
  // Three life icons 50 apart from x 70, one for each starting life.
  for (int i = 0; i < 3; ++i) PlaceCentred(cr, 70 + i * 50, 190, 1.1, DrawLifeIcon);
  Text(cr, kit,
       "У тебя три жизни. Жизнь теряется, если упасть вниз, попасться врагу или не успеть до конца "
       "времени. Мутанты, которых ты вёл при падении, пропадают (−10 очков за каждого).",
       220, 130, 550);
  // A sand value of 2/6 matches frame 2 of SandclockPack, which uses i / 6.
  PlaceCentred(cr, 110, 410, 1.6, [](cairo_t* c) { DrawSandclock(c, 2.0 / 6); });
  Text(cr, kit,
       "Песочные часы в углу показывают, сколько осталось времени. Покраснели? Поторопись! "
       "С каждым уровнем времени всё меньше.",
       220, 370, 550);
}

void ScoringPage(cairo_t* cr, const PageKit& kit) {
  Header(cr, kit, "ОЧКИ", 8);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"мутант в своей станции", "+100"}, {"враг побеждён прыжком сверху", "+50"},
      {"монеты", "+100, +50, +10"},       {"кристалл", "+5"},
      {"фиолетовая монета", "−10"},       {"мутанта съел враг", "−10"},
      {"тебя поймал враг", "−10"},        {"мутант пропал при падении", "−10"},
  };
  // Rows step by 44 from baseline 128. Even rows get a translucent white band from 30 above the
  // baseline to 14 below, so the last row sits at 436, clear of the text at 508.
  double y = 128;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i % 2 == 0) {
      cairo_rectangle(cr, 24, y - 30, 752, 44);
      Fill(cr, Palette::White, 0.6);
    }
    kit.Body.Draw(cr, rows[i].first, 44, y, kit.Plain);
    // Tests for a leading Unicode minus sign, the one the table uses, not the ASCII hyphen; such
    // rows are crimson, the others green.
    const bool minus = rows[i].second.rfind("−", 0) == 0;
    const LetterStyle points{minus ? Palette::Crimson : Rgb::Hex(0x1E8A3C),
                             minus ? Palette::Crimson : Rgb::Hex(0x1E8A3C)};
    // Points are right-aligned so they end at x 756.
    kit.Body.Draw(cr, rows[i].second, 756 - kit.Body.Width(rows[i].second), y, points);
    y += 44;
  }
  Text(cr, kit, "Очков не бывает меньше нуля. Лучшие результаты попадают в таблицу рекордов.", 32, 508, 736);
}
}  // namespace

std::vector<Bytes> HelpPages(const FontBook& fonts) {
  // Aggregate order matters: sizes 27, 23 and 20 fill Body, Small and Keys in that order.
  PageKit kit{fonts, Lettering(fonts, FontId::TextBold, 27), Lettering(fonts, FontId::TextBold, 23),
              Lettering(fonts, FontId::TextBold, 20)};
  // This order is the over file numbering, and it must match the page numbers each page passes to
  // Header.
  const std::vector<std::function<void(cairo_t*, const PageKit&)>> pages = {
      GoalPage, ControlsPage, CreaturesPage, EnemiesPage, BonusesPage, ClockPage, LivesPage, ScoringPage};
  std::vector<Bytes> images;
  for (const auto& page : pages) {
    // A fresh canvas per page keeps any dash, clip or transform left by one page from reaching the
    // next.
    Canvas canvas(static_cast<int>(kWidth), static_cast<int>(kHeight), Canvas::Alpha::Opaque);
    Background(canvas.Cr());
    page(canvas.Cr(), kit);
    images.push_back(canvas.EncodePng());
  }
  return images;
}
