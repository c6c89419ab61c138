// States that read without colour. Every state of every item of the three worlds (raw, cooked
// and burnt food, a pizza raw, baked and burnt, a customer's calm and angry patience bar and
// a station's cooking and burning countdown) is painted from the picture table, as
// the kitchens set them up, and looked at in grey and through the colour-vision-deficiency
// simulation of Machado, Oliveira and Fernandes (2009) for protanopia, deuteranopia and
// tritanopia at severity 1.0. Two states of one item must differ in their shapes, not only in
// their colours:
//
//   the measure: the edges of each picture (Sobel gradient of the simulated CIE lightness
//   above kEdge) that the other picture does not trace (no gradient above a third of kEdge
//   within a pixel), counted for both pictures, as a share of the item's box: a difference of
//   colour alone measures 0, however the colours shift, a smoke puff beside a food about 1 %,
//   a badge a quarter of the item high about 3 %;
//   the threshold: at least kApart, for every pair of states of every item, in every view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "customers/customer.h"
#include "frontend/frontend_test_support.h"
#include "frontend/picture_composer.h"
#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "kitchen_world2/t2_adds_on.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "platform/picture_table.h"
#include "scenes/scene_list.h"
#include "sim/driver.h"
#include "sim/save_progress.h"
#include "sim/upgrade_setup.h"
#include "worlds/world_facts.h"

namespace frontend {
namespace {

constexpr int kSide = 160;         // every picture is looked at on a square of this many pixels
constexpr float kEdge = 0.08f;     // lightness step (0..1, across a pixel's neighbours) that is an edge
constexpr float kApart = 0.015f;    // least share of the item's box drawn in one state and not the other

// One state: pictures drawn over each other (a pizza's base and its toppings).
using State = std::vector<std::string>;

struct Item {
  std::string name;
  std::vector<std::string> state_names;
  std::vector<State> states;
};

// ---- the items, as the kitchens set them up ----

void add_item(std::vector<Item>& items, std::set<std::vector<State>>& seen, std::string name,
              std::vector<std::string> state_names, std::vector<State> states) {
  for (const State& s : states)
    if (s.empty() || std::any_of(s.begin(), s.end(), [](const std::string& id) { return id.empty(); })) return;
  if (!seen.insert(states).second) return;
  items.push_back({std::move(name), std::move(state_names), std::move(states)});
}

std::string at(const std::vector<std::string>& list, std::size_t i) { return i < list.size() ? list[i] : std::string(); }

void gather_world(int world, std::vector<Item>& items, std::set<std::vector<State>>& seen) {
  game::sim::Driver driver;
  const int last = game::world_facts(world - 1)->level_count;
  game::sim::set_up_progress_for(driver.prefs(), world, last);
  game::sim::apply_upgrade_levels(driver.prefs(), game::sim::parse_upgrade_setup("all").levels);
  ASSERT_TRUE(game::start_level(driver.runtime(), world, last));
  driver.step(3);
  const std::string w = "world " + std::to_string(world) + " ";
  for (game::CookingItem* food : driver.find_objects<game::CookingItem>()) {
    const std::size_t levels = std::max({food->raw_sp_list.size(), food->cook_sp_list.size(), food->burn_sp_list.size()});
    for (std::size_t l = 0; l < levels; ++l)
      add_item(items, seen, w + food->gameObject().name + " level " + std::to_string(l), {"raw", "cooked", "burnt"},
               {{at(food->raw_sp_list, l)}, {at(food->cook_sp_list, l)}, {at(food->burn_sp_list, l)}});
  }
  std::vector<game::T2AddsOn*> toppings = driver.find_objects<game::T2AddsOn>();
  for (game::T2PizzaPlate* pizza : driver.find_objects<game::T2PizzaPlate>()) {
    const bool rect = pizza->is_rect();
    std::array<State, 3> states{State{pizza->plate_sp}, State{pizza->cook_sp_pizza}, State{pizza->burn_sp_pizza}};
    for (const game::T2AddsOn* t : toppings) {
      states[0].push_back(at(t->raw_list(rect), 0));
      states[1].push_back(at(t->cook_list(rect), 0));
      states[2].push_back(at(t->burn_list(rect), 0));
    }
    add_item(items, seen, w + (rect ? "rectangular" : "round") + " pizza with every topping", {"raw", "baked", "burnt"},
             {states[0], states[1], states[2]});
  }
  for (const game::Stove* stove : driver.find_objects<game::Stove>()) {
    const State cook(stove->cook_timer.begin(), stove->cook_timer.end());
    const State burn(stove->burn_timer.begin(), stove->burn_timer.end());
    add_item(items, seen, w + "station countdown", {"cooking", "burning"}, {cook, burn});
  }
  for (const game::Customer* c : driver.find_objects<game::Customer>()) {
    add_item(items, seen, w + "patience bar", {"calm", "angry"}, {{c->patienceBars[0]}, {c->patienceBars[1]}});
  }
}

// ---- how a state looks, in each view ----

struct Rgb {
  float r, g, b;  // linear light, 0..1
};
struct Picture {
  std::vector<Rgb> pixels;  // kSide x kSide
  float area = 0;           // of the item's own box on the square (the first picture's)
};

float to_linear(std::uint8_t c) {
  const float v = static_cast<float>(c) / 255.0f;
  return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

// The state's pictures drawn over each other on a mid-grey square, each as large as fits.
Picture paint(PictureComposer& composer, const engine::PictureTable& table, const State& state) {
  SurfacePtr square = make_rgba_surface(kSide, kSide);
  SDL_FillRect(square.get(), nullptr, SDL_MapRGBA(square->format, 128, 128, 128, 255));
  float area = 0;
  for (const std::string& id : state) {
    const engine::PictureEntry* entry = table.find(id);
    EXPECT_TRUE(entry) << id;
    if (!entry) continue;
    SurfacePtr drawn = composer.compose(*entry);
    if (!drawn) continue;
    const float fit = std::min(static_cast<float>(kSide) / static_cast<float>(drawn->w),
                               static_cast<float>(kSide) / static_cast<float>(drawn->h));
    const float w = static_cast<float>(drawn->w) * fit, h = static_cast<float>(drawn->h) * fit;
    draw_transformed(*square, *drawn, kSide / 2.0f, kSide / 2.0f, w, h, 0, false, {});
    if (area == 0) area = w * h;
  }
  Picture out{std::vector<Rgb>(static_cast<std::size_t>(kSide * kSide)), area};
  const auto* px = static_cast<const std::uint8_t*>(square->pixels);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const std::uint8_t* p = px + y * square->pitch + x * 4;
      out.pixels[static_cast<std::size_t>(y * kSide + x)] = {to_linear(p[0]), to_linear(p[1]), to_linear(p[2])};
    }
  return out;
}

// Machado, Oliveira and Fernandes 2009, severity 1.0, on linear RGB.
using Matrix = std::array<std::array<float, 3>, 3>;
constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix kTritanopia{{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}};
constexpr Matrix kSame{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

struct View {
  const char* name;
  Matrix matrix;  // the grey view sees the lightness of the colours as they are
};
constexpr std::array<View, 4> kViews{
    {{"grey", kSame}, {"protanopia", kProtanopia}, {"deuteranopia", kDeuteranopia}, {"tritanopia", kTritanopia}}};

// Lightness (CIE L*, 0..1) of each pixel as the view sees it.
std::vector<float> lightness(const Picture& picture, const Matrix& m) {
  std::vector<float> out(picture.pixels.size());
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    const Rgb c = picture.pixels[i];
    const auto row = [&](int k) { return std::clamp(m[k][0] * c.r + m[k][1] * c.g + m[k][2] * c.b, 0.0f, 1.0f); };
    const float y = 0.2126f * row(0) + 0.7152f * row(1) + 0.0722f * row(2);
    out[i] = (y > 0.008856f ? 116.0f * std::cbrt(y) - 16.0f : 903.3f * y) / 100.0f;
  }
  return out;
}

// The lightness gradient of each pixel (Sobel, 0..1 across a step from black to white).
std::vector<float> gradient(const std::vector<float>& l) {
  std::vector<float> out(l.size(), 0.0f);
  const auto v = [&](int x, int y) { return l[static_cast<std::size_t>(y * kSide + x)]; };
  for (int y = 1; y < kSide - 1; ++y)
    for (int x = 1; x < kSide - 1; ++x) {
      const float gx = (v(x + 1, y - 1) + 2 * v(x + 1, y) + v(x + 1, y + 1)) - (v(x - 1, y - 1) + 2 * v(x - 1, y) + v(x - 1, y + 1));
      const float gy = (v(x - 1, y + 1) + 2 * v(x, y + 1) + v(x + 1, y + 1)) - (v(x - 1, y - 1) + 2 * v(x, y - 1) + v(x + 1, y - 1));
      out[static_cast<std::size_t>(y * kSide + x)] = std::sqrt(gx * gx + gy * gy) / 4;
    }
  return out;
}

// Edges of `a` (gradient above kEdge) with no trace of an edge in `b` (above a third of it)
// within a pixel: what `a` draws that `b` does not, however the colours of both shift.
int edges_alone(const std::vector<float>& a, const std::vector<float>& b) {
  int alone = 0;
  for (int y = 1; y < kSide - 1; ++y)
    for (int x = 1; x < kSide - 1; ++x) {
      if (a[static_cast<std::size_t>(y * kSide + x)] <= kEdge) continue;
      bool traced = false;
      for (int dy = -1; dy <= 1 && !traced; ++dy)
        for (int dx = -1; dx <= 1 && !traced; ++dx) traced = b[static_cast<std::size_t>((y + dy) * kSide + x + dx)] > kEdge / 3;
      alone += traced ? 0 : 1;
    }
  return alone;
}

// What the two drawings do not have in common, as a share of the item's box.
float apart(const std::vector<float>& a, const std::vector<float>& b, float area) {
  return static_cast<float>(edges_alone(a, b) + edges_alone(b, a)) / std::max(area, 1.0f);
}

class StateSymbols : public testing::SdlTest {};

TEST_F(StateSymbols, EveryStateOfEveryItemDiffersInShapeInGreyAndForEachColourBlindness) {
  std::vector<Item> items;
  std::set<std::vector<State>> seen;
  for (int world = 1; world <= 3; ++world) ASSERT_NO_FATAL_FAILURE(gather_world(world, items, seen));
  ASSERT_GE(items.size(), 19u) << "five foods at three upgrade levels, two pizzas, the countdown and the bar";

  std::string error;
  const auto table = engine::game_picture_table(&error);
  ASSERT_TRUE(table) << error;
  FontPtr font(TTF_OpenFont(TT_EMOJI_FONT_PATH, PictureComposer::kEmojiPointSize));
  ASSERT_TRUE(font) << "install fonts-noto-color-emoji: " << TTF_GetError();
  PictureComposer composer(*table, font.get());

  std::string too_alike;
  float closest = 1;
  for (const Item& item : items) {
    std::vector<Picture> painted;
    for (const State& s : item.states) painted.push_back(paint(composer, *table, s));
    for (const View& view : kViews) {
      std::vector<std::vector<float>> maps;
      for (const Picture& p : painted) maps.push_back(gradient(lightness(p, view.matrix)));
      for (std::size_t i = 0; i < maps.size(); ++i)
        for (std::size_t j = i + 1; j < maps.size(); ++j) {
          const float d = apart(maps[i], maps[j], painted[i].area);
          closest = std::min(closest, d);
          if (d < kApart)
            too_alike += "\n  " + item.name + ": " + item.state_names[i] + " and " + item.state_names[j] + " in " +
                         view.name + " (" + std::to_string(d) + ")";
        }
    }
  }
  EXPECT_EQ(too_alike, "") << "states that differ in colour only, of " << items.size() << " items:";
  RecordProperty("closest", std::to_string(closest));
  std::printf("%zu items; the closest two states are %.3f apart\n", items.size(), closest);
}

}  // namespace
}  // namespace frontend
