/*
 * Draws the placeholder pictures from circles, polygons and lines in a square of 128 by 128 units,
 * with y growing downward. paint_shape picks one painter by shape; words and digits found in the
 * id then choose the variant, such as raw, empty or rect. Painters work from back to front, so the
 * order of their calls decides what covers what. Where looks should differ between ids without a
 * rule for each, colours come from id_hash. Nothing is random or stored, so the same shape and id
 * give the same drawing.
 */
#include "frontend/art_shapes.h"

#include <cmath>
#include <numbers>

namespace frontend {
namespace {

using P = Point;

// Case-sensitive, and matches inside words too: "tea" is found in "steak". Check a new search word
// against the ids that reach the same painter.
bool has(std::string_view id, std::string_view part) { return id.find(part) != std::string_view::npos; }

enum class Doneness { Raw, Cooked, Burnt };

// Burnt is tested first and wins when both words occur. An id with neither word counts as cooked,
// so finished food needs no suffix.
Doneness doneness_of(std::string_view id) {
  if (has(id, "burn")) return Doneness::Burnt;
  if (has(id, "raw")) return Doneness::Raw;
  return Doneness::Cooked;
}

// Scales brightness and keeps alpha. The cap at 255 is needed because converting a larger float to
// a byte is undefined: 235 * 1.25 = 293.75 becomes 255. There is no lower bound, so f must not be
// negative.
Rgba shade(Rgba c, float f) {
  auto s = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::fmin(255.0f, static_cast<float>(v) * f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

constexpr Rgba kOutline{40, 30, 25, 255};
constexpr float kPi = std::numbers::pi_v<float>;

void plate(SurfacePainter& p, std::string_view id) {
  const bool second = has(id, "2") || has(id, "cake") || has(id, "pie");
  // Lies two units lower and is two wider than the plate drawn over it, so it shows as a soft
  // shadow along the bottom edge.
  p.circle(64, 66, 60, {150, 150, 160, 120});
  p.circle(64, 64, 58, {235, 235, 240, 255});
  p.ring(64, 64, 58, 54, second ? Rgba{90, 140, 210, 255} : Rgba{180, 180, 190, 255});
  p.circle(64, 64, 38, {250, 250, 252, 255});
  p.ring(64, 64, 39, 37, {205, 205, 212, 255});
}

void skewer_chunks(SurfacePainter& p, Rgba meat, Rgba accent, bool bbq) {
  p.line({10, 110}, {118, 18}, 5, {200, 170, 120, 255});
  for (int i = 0; i < 4; ++i) {
    // Places the chunks at 0.22, 0.40, 0.58 and 0.76 of the way along the stick; the first is
    // centred near (33.8, 89.8). The factors 108 and 92 are the stick's extent in x and y, so they
    // change with its end points.
    const float t = 0.22f + 0.18f * static_cast<float>(i);
    const float cx = 10 + 108 * t, cy = 110 - 92 * t;
    // Plain kebabs alternate meat and accent, starting with meat; with bbq all four chunks are
    // meat.
    const Rgba c = (i % 2 == 1 && !bbq) ? accent : meat;
    if (bbq) {
      p.rounded_rect(cx - 13, cy - 13, cx + 13, cy + 13, 5, c);
      p.line({cx - 9, cy + 4}, {cx + 4, cy - 9}, 3, shade(c, 0.6f));
    } else {
      p.circle(cx, cy, 14, c);
      p.circle(cx - 4, cy - 4, 5, shade(c, 1.25f));
    }
  }
}

// Raw and burnt look the same for every meat; only the cooked colour belongs to the caller.
Rgba meat_colour(Doneness d, Rgba cooked) {
  switch (d) {
    case Doneness::Raw: return {235, 135, 140, 255};
    case Doneness::Burnt: return {40, 30, 25, 255};
    case Doneness::Cooked: break;
  }
  return cooked;
}

void kebab(SurfacePainter& p, std::string_view id, bool bbq) {
  const Doneness d = doneness_of(id);
  const Rgba meat = meat_colour(d, bbq ? Rgba{120, 55, 30, 255} : Rgba{150, 90, 45, 255});
  // The vegetable pieces darken with burnt meat but stay green on a raw skewer.
  const Rgba accent = d == Doneness::Burnt ? Rgba{60, 50, 40, 255} : Rgba{120, 170, 70, 255};
  skewer_chunks(p, meat, accent, bbq);
}

void steak(SurfacePainter& p, std::string_view id) {
  const Rgba c = meat_colour(doneness_of(id), {130, 65, 35, 255});
  p.ellipse(64, 66, 52, 38, c);
  p.ellipse(80, 56, 14, 10, {240, 225, 210, 255});
  p.line({30, 60}, {60, 84}, 4, shade(c, 0.6f));
  p.line({50, 48}, {82, 80}, 4, shade(c, 0.6f));
}

void salad(SurfacePainter& p, std::string_view id) {
  // The second variant changes the leaves and one of the two dots; the other dot stays red.
  const bool second = has(id, "2");
  const Rgba leaf = second ? Rgba{60, 160, 70, 255} : Rgba{110, 200, 80, 255};
  p.ellipse(64, 70, 50, 36, shade(leaf, 0.7f));
  p.circle(40, 62, 24, leaf);
  p.circle(86, 62, 24, leaf);
  p.circle(64, 48, 26, shade(leaf, 1.15f));
  p.circle(52, 76, 9, second ? Rgba{245, 230, 120, 255} : Rgba{220, 50, 50, 255});
  p.circle(80, 80, 8, {220, 50, 50, 255});
}

void sauce(SurfacePainter& p, std::string_view id) {
  const bool yellow = has(id, "2") || has(id, "mayo") || has(id, "mustard") || has(id, "yellow");
  const Rgba c = yellow ? Rgba{240, 200, 40, 255} : Rgba{200, 30, 30, 255};
  p.ellipse(64, 88, 46, 22, c);
  p.ellipse(64, 66, 32, 20, c);
  p.polygon({{44, 62}, {84, 62}, {64, 22}}, c);
  p.ellipse(54, 60, 7, 5, shade(c, 1.4f));
}

void drink(SurfacePainter& p, std::string_view id) {
  const bool empty = has(id, "empty");
  const bool coffee = has(id, "coffee") || has(id, "tea");
  const bool shake = has(id, "shake");
  // Coffee is tested before shake, so an id with both words gets the brown liquid.
  const Rgba liquid = coffee ? Rgba{110, 65, 35, 255} : shake ? Rgba{240, 170, 200, 255} : Rgba{230, 110, 40, 255};
  p.polygon({{32, 16}, {96, 16}, {86, 116}, {42, 116}}, {210, 235, 245, 110});
  // Drawn between the glass and its edge lines, so the walls stay visible over the liquid. An
  // empty glass also goes without the coffee surface and the straw.
  if (!empty) p.polygon({{36, 40}, {92, 40}, {86, 112}, {42, 112}}, liquid);
  if (coffee && !empty) p.ellipse(64, 40, 28, 6, {215, 180, 140, 255});
  p.line({32, 16}, {42, 116}, 3, {150, 180, 200, 220});
  p.line({96, 16}, {86, 116}, 3, {150, 180, 200, 220});
  p.line({42, 116}, {86, 116}, 3, {150, 180, 200, 220});
  if (!coffee && !empty) p.line({70, 8}, {78, 60}, 4, {230, 60, 90, 255});
}

void ice_cream(SurfacePainter& p, std::string_view id) {
  const Rgba scoop = has(id, "2") ? Rgba{150, 90, 60, 255} : has(id, "3") ? Rgba{160, 220, 140, 255}
                                                                           : Rgba{250, 200, 220, 255};
  p.polygon({{36, 60}, {92, 60}, {64, 122}}, {220, 170, 100, 255});
  p.line({46, 70}, {74, 110}, 2, {180, 130, 70, 255});
  p.line({82, 70}, {56, 110}, 2, {180, 130, 70, 255});
  p.circle(64, 46, 30, scoop);
  p.circle(52, 36, 8, shade(scoop, 1.15f));
}

void pancake(SurfacePainter& p, std::string_view id) {
  for (int i = 0; i < 3; ++i) {
    // Stacks from the bottom up at y = 96, 80 and 64, each pancake overlapping the one below. The
    // toppings that follow sit near the top one and are independent, so an id may show several at
    // once.
    const float y = 96 - 16 * static_cast<float>(i);
    p.ellipse(64, y, 52, 14, {200, 140, 70, 255});
    p.ellipse(64, y - 3, 50, 11, {235, 185, 110, 255});
  }
  if (has(id, "honey")) p.ellipse(64, 60, 30, 9, {240, 170, 20, 230});
  if (has(id, "fruit") || has(id, "strawberry")) {
    p.circle(50, 56, 8, {220, 40, 60, 255});
    p.circle(72, 54, 8, {250, 170, 40, 255});
  }
  if (has(id, "icecream")) p.circle(64, 48, 16, {250, 245, 230, 255});
}

void bread(SurfacePainter& p, std::string_view id) {
  const bool pie = has(id, "pie");
  if (pie) {
    p.ellipse(64, 72, 54, 34, {200, 140, 60, 255});
    p.ellipse(64, 66, 46, 26, {235, 185, 90, 255});
    // The first match wins: strawberry, then mango, then cream, else a brown filling. The return
    // below keeps the loaf from being drawn over the pie.
    const Rgba top = has(id, "strawberry") ? Rgba{220, 40, 60, 255} : has(id, "mango") ? Rgba{250, 170, 30, 255}
                   : has(id, "cream")      ? Rgba{250, 248, 240, 255}
                                           : Rgba{180, 110, 50, 255};
    p.ellipse(64, 62, 30, 14, top);
    return;
  }
  p.rounded_rect(14, 40, 114, 100, 26, {200, 140, 60, 255});
  p.rounded_rect(18, 44, 110, 92, 22, {235, 185, 90, 255});
  for (int i = 0; i < 3; ++i) {
    const float x = 38 + 26 * static_cast<float>(i);
    p.line({x - 6, 52}, {x + 6, 72}, 4, {190, 130, 55, 255});
  }
}

// Cheese and ketchup test the same word "rect" and are cut smaller than the base so that its edge
// shows: the round radii are 58 for the crust, 50 for the base, 48 for cheese and 46 for ketchup.
// Resize them together.
void pizza(SurfacePainter& p, std::string_view id) {
  if (has(id, "rect")) {
    p.rounded_rect(8, 22, 120, 106, 10, {215, 160, 80, 255});
    p.rounded_rect(16, 30, 112, 98, 6, {235, 200, 120, 255});
    return;
  }
  p.circle(64, 64, 58, {215, 160, 80, 255});
  p.circle(64, 64, 50, {235, 200, 120, 255});
}

// Toppings lie on a pizza: a layer of colour spread like the topping itself.
void scattered(SurfacePainter& p, std::string_view id, Rgba c, float radius, int count, bool ring) {
  const bool rect = has(id, "rect");
  for (int i = 0; i < count; ++i) {
    const float a = static_cast<float>(i) * 2.39996f;  // golden angle spreads the dots evenly
    // The square root gives each dot an equal share of area, so they don't crowd at the centre.
    // The half step keeps the first dot off the middle: with 8 dots the radius runs from 10 to
    // about 38.7.
    const float r = 40 * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    // On a rectangular pizza the disc is stretched to at most 48 across and 32 down from the
    // centre, which keeps the dots' centres on the base.
    const float x = 64 + r * std::cos(a) * (rect ? 1.2f : 1.0f), y = 64 + r * std::sin(a) * (rect ? 0.8f : 1.0f);
    if (ring) {
      p.ring(x, y, radius, radius * 0.5f, c);
    } else {
      p.circle(x, y, radius, c);
    }
  }
}

void cheese(SurfacePainter& p, std::string_view id) {
  if (has(id, "rect")) {
    p.rounded_rect(18, 32, 110, 96, 12, {250, 215, 70, 235});
  } else {
    p.circle(64, 64, 48, {250, 215, 70, 235});
  }
  scattered(p, id, {255, 240, 150, 255}, 5, 9, false);
}

void ketchup(SurfacePainter& p, std::string_view id) {
  if (has(id, "rect")) {
    p.rounded_rect(20, 34, 108, 94, 14, {200, 40, 30, 230});
  } else {
    p.circle(64, 64, 46, {200, 40, 30, 230});
  }
}

void mushroom(SurfacePainter& p, std::string_view id) {
  (void)id;
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3;
    // Only the position goes round the circle; cap and stem are drawn upright at each of the six
    // places.
    const float x = 64 + 30 * std::cos(a), y = 64 + 30 * std::sin(a);
    p.ellipse(x, y - 3, 13, 8, {225, 205, 170, 255});
    p.rect(x - 4, y, x + 4, y + 10, {240, 230, 210, 255});
  }
}

void capsicum(SurfacePainter& p, std::string_view id) {
  for (int i = 0; i < 7; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 7;
    const float x = 64 + 32 * std::cos(a), y = 64 + 32 * std::sin(a);
    p.ring(x, y, 11, 6, {50, 160, 60, 255});
  }
  (void)id;
}

void donut(SurfacePainter& p, std::string_view id) {
  const Rgba icing = has(id, "2") ? Rgba{120, 70, 40, 255} : has(id, "3") ? Rgba{250, 240, 200, 255}
                                                                           : Rgba{245, 140, 180, 255};
  // Ring radii are given outer first. The icing, from 24 to 48, is narrower than the dough on both
  // sides, so dough shows around it and at the hole.
  p.ring(64, 64, 54, 20, {215, 150, 80, 255});
  p.ring(64, 62, 48, 24, icing);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4 + 0.3f;
    // Each sprinkle runs from radius 34 to 40 with a slight twist, inside the icing. Its red value
    // climbs from 80 to 220, which still fits a byte.
    p.line({64 + 34 * std::cos(a), 62 + 34 * std::sin(a)}, {64 + 40 * std::cos(a + 0.2f), 62 + 40 * std::sin(a + 0.2f)},
           3, {static_cast<std::uint8_t>(80 + i * 20), 180, 230, 255});
  }
}

void candy(SurfacePainter& p, std::string_view id) {
  const unsigned h = id_hash(id);
  // The remainders keep red within 150-249 and blue within 120-239, so neither cast wraps.
  // Dividing by 7 first makes blue vary differently from red.
  const Rgba c{static_cast<std::uint8_t>(150 + h % 100), 60, static_cast<std::uint8_t>(120 + (h / 7) % 120), 255};
  p.polygon({{20, 44}, {40, 64}, {20, 84}}, shade(c, 0.8f));
  p.polygon({{108, 44}, {88, 64}, {108, 84}}, shade(c, 0.8f));
  p.circle(64, 64, 28, c);
  p.line({46, 54}, {82, 74}, 5, {255, 255, 255, 200});
}

void soup(SurfacePainter& p, std::string_view id) {
  const Rgba broth = has(id, "2") ? Rgba{90, 160, 60, 255} : Rgba{220, 120, 40, 255};
  p.ellipse(64, 56, 54, 16, {245, 245, 240, 255});
  p.polygon({{10, 56}, {118, 56}, {96, 108}, {32, 108}}, {245, 245, 240, 255});
  p.ellipse(64, 56, 48, 12, broth);
  p.ellipse(64, 110, 24, 6, {200, 200, 200, 255});
  p.line({50, 40}, {46, 20}, 3, {255, 255, 255, 140});
  p.line({74, 40}, {78, 18}, 3, {255, 255, 255, 140});
}

void egg(SurfacePainter& p, std::string_view id) {
  const Doneness d = doneness_of(id);
  // Burnt shows in the white and raw in the yolk; a burnt egg keeps the cooked yolk colour.
  const Rgba white = d == Doneness::Burnt ? Rgba{90, 70, 50, 255} : Rgba{252, 252, 248, 255};
  p.circle(56, 70, 40, white);
  p.circle(78, 56, 32, white);
  p.circle(66, 62, 17, d == Doneness::Raw ? Rgba{255, 200, 40, 255} : Rgba{250, 170, 20, 255});
}

void fries(SurfacePainter& p, std::string_view id) {
  (void)id;
  for (int i = 0; i < 7; ++i) {
    const float x = 30 + 11 * static_cast<float>(i);
    // The remainder gives uneven but fixed tops: 0, 17, 14, 11, 8, 5 and 2 units below y = 22. The
    // carton is drawn last and hides the lower ends.
    p.rect(x, 22 + static_cast<float>((i * 37) % 20), x + 8, 90, {250, 210, 80, 255});
  }
  p.polygon({{22, 70}, {106, 70}, {96, 120}, {32, 120}}, {220, 40, 40, 255});
}

void fruit(SurfacePainter& p, std::string_view id) {
  const bool mango = has(id, "mango");
  const Rgba c = mango ? Rgba{250, 170, 30, 255} : Rgba{220, 40, 60, 255};
  p.ellipse(64, 70, 40, mango ? 34 : 44, c);
  p.polygon({{48, 30}, {80, 30}, {64, 46}}, {60, 160, 60, 255});
  if (!mango) {
    // Fixed steps taken modulo the area scatter the seeds the same way each time, without a random
    // source.
    for (int i = 0; i < 8; ++i) p.circle(44 + static_cast<float>((i * 23) % 44), 60 + static_cast<float>((i * 17) % 36), 2, {255, 230, 120, 255});
  }
}

void padlock(SurfacePainter& p) {
  // A full ring; the body drawn next covers its lower part and leaves the shackle.
  p.ring(64, 50, 32, 20, {150, 150, 160, 255});
  p.rounded_rect(22, 58, 106, 120, 10, {230, 180, 40, 255});
  p.circle(64, 82, 9, kOutline);
  p.rect(60, 84, 68, 104, kOutline);
}

void patience_bar(SurfacePainter& p, std::string_view id) {
  const bool angry = has(id, "angry") || has(id, "red");
  const Rgba c = angry ? Rgba{220, 40, 40, 255} : Rgba{70, 200, 80, 255};
  p.rounded_rect(2, 2, 126, 126, 16, c);
  p.rounded_rect(10, 8, 40, 120, 10, shade(c, 1.25f));
}

void clock(SurfacePainter& p) {
  p.circle(64, 64, 58, {250, 250, 250, 255});
  p.ring(64, 64, 58, 50, {60, 120, 200, 255});
  p.line({64, 64}, {64, 26}, 6, kOutline);
  p.line({64, 64}, {90, 72}, 5, kOutline);
}

void coins(SurfacePainter& p) {
  const P spots[] = {{40, 84}, {84, 84}, {62, 60}, {50, 40}, {80, 44}};
  for (const P s : spots) {
    // Each coin is finished, edge, face and inner ring, before the next begins, so later coins
    // overlap earlier ones. Drawing all edges first would lose that pile.
    p.circle(s.x, s.y + 4, 22, {180, 130, 20, 255});
    p.circle(s.x, s.y, 22, {250, 200, 40, 255});
    p.ring(s.x, s.y, 16, 13, {220, 165, 30, 255});
  }
}

void gem(SurfacePainter& p) {
  p.polygon({{30, 46}, {50, 22}, {78, 22}, {98, 46}, {64, 108}}, {60, 200, 230, 255});
  // Repeats the part below y = 46 in a darker blue, which leaves the top facet lighter.
  p.polygon({{30, 46}, {98, 46}, {64, 108}}, {40, 160, 210, 255});
}

void button(SurfacePainter& p, std::string_view id) {
  const unsigned h = id_hash(id);
  // Red is chosen by word; other buttons get a green shade from the hash, with red at 60-119 and
  // green at 150-219.
  const bool red = has(id, "close") || has(id, "cancel") || has(id, "no");
  const Rgba c = red ? Rgba{210, 70, 60, 255}
                     : Rgba{static_cast<std::uint8_t>(60 + h % 60), static_cast<std::uint8_t>(150 + h % 70), 80, 255};
  // Reaches 8 units below the face drawn over it and so forms the button's lower lip.
  p.rounded_rect(2, 6, 126, 126, 24, shade(c, 0.65f));
  p.rounded_rect(2, 2, 126, 118, 24, c);
  p.rounded_rect(12, 10, 116, 40, 14, shade(c, 1.25f));
}

void panel(SurfacePainter& p, std::string_view id) {
  const bool dark = has(id, "bar_bg") || has(id, "shadow") || has(id, "black");
  // Dark wins for the colour, but this flag alone decides the corners: "bar_bg" also contains
  // "bg", so it gets the dark fill with square corners.
  const bool back = has(id, "background") || has(id, "bg");
  const Rgba fill = dark ? Rgba{50, 50, 60, 220} : back ? Rgba{120, 170, 210, 255} : Rgba{250, 235, 200, 250};
  p.rounded_rect(0, 0, 128, 128, back ? 0 : 16, shade(fill, 0.7f));
  p.rounded_rect(5, 5, 123, 123, back ? 0 : 12, fill);
}

void customer(SurfacePainter& p, std::string_view id) {
  static constexpr Rgba kShirts[] = {{220, 60, 60, 255},  {60, 120, 220, 255}, {60, 180, 90, 255},
                                     {230, 170, 40, 255}, {150, 80, 200, 255}, {40, 180, 190, 255},
                                     {230, 110, 170, 255}, {120, 90, 60, 255}};
  // Shirt, skin and hair use separate bits of the hash, so they vary independently. With h = 27
  // the shirt is entry 3, 27 / 8 = 3 is odd and gives light skin, and 27 / 16 = 1 gives dark hair.
  // The modulus 8 must match the number of shirts.
  const unsigned h = id_hash(id);
  const Rgba shirt = kShirts[h % 8];
  const Rgba skin = (h / 8) % 2 ? Rgba{240, 200, 170, 255} : Rgba{170, 115, 80, 255};
  p.rounded_rect(30, 62, 98, 128, 22, shirt);
  p.circle(64, 36, 24, skin);
  p.ellipse(64, 18, 24, 10, (h / 16) % 2 ? Rgba{60, 40, 30, 255} : Rgba{220, 180, 80, 255});
  p.circle(56, 36, 3, kOutline);
  p.circle(72, 36, 3, kOutline);
}

void stove(SurfacePainter& p, std::string_view id) {
  p.rounded_rect(6, 14, 122, 122, 10, {110, 110, 120, 255});
  p.rounded_rect(12, 20, 116, 116, 8, {150, 150, 160, 255});
  // Ovens and makers get a glowing window and a control strip, and return before the burner rings
  // are drawn.
  if (has(id, "oven") || has(id, "maker")) {
    p.rounded_rect(24, 48, 104, 108, 6, {40, 40, 45, 255});
    p.rounded_rect(30, 54, 98, 102, 4, {230, 120, 40, 160});
    p.rect(30, 30, 98, 38, {80, 80, 90, 255});
    return;
  }
  p.ring(64, 68, 38, 30, {50, 50, 55, 255});
  p.ring(64, 68, 22, 16, {50, 50, 55, 255});
  p.circle(64, 68, 6, {220, 80, 30, 255});
}

void bin(SurfacePainter& p, std::string_view id) {
  const bool open = has(id, "open");
  p.polygon({{26, 40}, {102, 40}, {94, 124}, {34, 124}}, {120, 125, 130, 255});
  for (int i = 0; i < 3; ++i) {
    const float x = 46 + 18 * static_cast<float>(i);
    p.line({x, 52}, {x, 112}, 4, {90, 95, 100, 255});
  }
  if (open) {
    // The open lid is a tilted slab rising to the right; the closed one lies flat and has a
    // handle.
    p.polygon({{20, 34}, {28, 24}, {70, 2}, {64, 14}}, {150, 155, 160, 255});
  } else {
    p.rounded_rect(18, 26, 110, 40, 4, {150, 155, 160, 255});
    p.rounded_rect(52, 16, 76, 28, 4, {150, 155, 160, 255});
  }
}

void hand(SurfacePainter& p) {
  const Rgba skin{250, 215, 180, 255};
  p.rounded_rect(36, 58, 100, 118, 20, skin);
  p.rounded_rect(48, 8, 66, 80, 9, skin);
  // Three folded fingers, 10 wide at a step of 11, start at y = 52, well below the tip of the
  // raised finger at y = 8.
  for (int i = 0; i < 3; ++i) p.rounded_rect(68 + 11 * static_cast<float>(i), 52, 78 + 11 * static_cast<float>(i), 80, 5, shade(skin, 0.92f));
  p.rounded_rect(26, 66, 42, 96, 8, shade(skin, 0.9f));
  p.rounded_rect(48, 110, 96, 126, 4, {60, 110, 200, 255});
}

void puff(SurfacePainter& p, std::string_view id) {
  const Rgba c = has(id, "fire") ? Rgba{250, 140, 30, 220} : Rgba{200, 200, 205, 200};
  p.circle(46, 70, 28, c);
  p.circle(78, 64, 30, c);
  p.circle(62, 44, 26, c);
}

void table(SurfacePainter& p) {
  p.rounded_rect(4, 30, 124, 70, 6, {160, 105, 60, 255});
  p.rect(16, 70, 28, 124, {120, 80, 45, 255});
  p.rect(100, 70, 112, 124, {120, 80, 45, 255});
}

void arrow(SurfacePainter& p) {
  // The outline is concave where the shaft meets the head, so it relies on a polygon fill that
  // handles such corners.
  p.polygon({{10, 50}, {74, 50}, {74, 20}, {120, 64}, {74, 108}, {74, 78}, {10, 78}}, {250, 200, 40, 255});
}

void unknown(SurfacePainter& p) {
  // Covers the whole square in opaque magenta and ignores the id, so this drawing stands out among
  // the others.
  p.clear({255, 0, 255, 255});
  p.rect(0, 0, 128, 6, {120, 0, 120, 255});
  p.rect(0, 122, 128, 128, {120, 0, 120, 255});
}

}  // namespace

unsigned id_hash(std::string_view id) {
  unsigned h = 2166136261u;  // FNV-1a
  // The cast keeps a negative char from spreading its sign into the upper bits, so ids beyond
  // ASCII hash alike whether char is signed or not. The multiplication wraps by design. Changing
  // this function recolours candies, buttons and customers.
  for (const char c : id) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// There is no default case, so compilers that check switches over enums can report a new shape
// left out here. Sausage and olives have no painter of their own and differ only in the arguments
// to scattered: filled dots against rings.
void paint_shape(SurfacePainter& p, ArtShape shape, std::string_view id) {
  switch (shape) {
    case ArtShape::Plate: return plate(p, id);
    case ArtShape::Kebab: return kebab(p, id, false);
    case ArtShape::Bbq: return kebab(p, id, true);
    case ArtShape::Steak: return steak(p, id);
    case ArtShape::Sausage: return scattered(p, id, {150, 50, 40, 255}, 9, 8, false);
    case ArtShape::Salad: return salad(p, id);
    case ArtShape::Sauce: return sauce(p, id);
    case ArtShape::Drink: return drink(p, id);
    case ArtShape::IceCream: return ice_cream(p, id);
    case ArtShape::Pancake: return pancake(p, id);
    case ArtShape::Bread: return bread(p, id);
    case ArtShape::Pizza: return pizza(p, id);
    case ArtShape::Cheese: return cheese(p, id);
    case ArtShape::Ketchup: return ketchup(p, id);
    case ArtShape::Olives: return scattered(p, id, {25, 25, 25, 255}, 7, 10, true);
    case ArtShape::Mushroom: return mushroom(p, id);
    case ArtShape::Capsicum: return capsicum(p, id);
    case ArtShape::Donut: return donut(p, id);
    case ArtShape::Candy: return candy(p, id);
    case ArtShape::Soup: return soup(p, id);
    case ArtShape::Egg: return egg(p, id);
    case ArtShape::Fries: return fries(p, id);
    case ArtShape::Fruit: return fruit(p, id);
    case ArtShape::Lock: return padlock(p);
    case ArtShape::Bar: return patience_bar(p, id);
    case ArtShape::Clock: return clock(p);
    case ArtShape::Coins: return coins(p);
    case ArtShape::Gem: return gem(p);
    case ArtShape::Star: return p.star(64, 66, 60, 26, {250, 205, 40, 255});
    case ArtShape::Button: return button(p, id);
    case ArtShape::Panel: return panel(p, id);
    case ArtShape::Customer: return customer(p, id);
    case ArtShape::Stove: return stove(p, id);
    case ArtShape::Bin: return bin(p, id);
    case ArtShape::Hand: return hand(p);
    case ArtShape::Puff: return puff(p, id);
    case ArtShape::Table: return table(p);
    case ArtShape::Arrow: return arrow(p);
    case ArtShape::Unknown: return unknown(p);
  }
}

}  // namespace frontend
