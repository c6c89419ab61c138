/*
 * Builds the dessert table: a background with a plate, a cake that takes bites, fruit and a candle
 * to drag, and a canvas with the title, the buttons and the settings dialog. The world objects get
 * a picture and, where they can be touched, an area of the same size plus the component that
 * reacts to it. Draw orders stack table, plate, cake, bite marks and fruit from back to front.
 * Nothing is kept between visits by this code, so loading the scene again gives a fresh table.
 */
#include "scenes/dessert_table_scene.h"

#include <array>

#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "presentation/carry_marker.h"
#include "presentation/sounds_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/object_builders.h"
#include "scenes/process_wide_objects.h"
#include "scenes/settings_dialog_prefab.h"
#include "scenes/ui_prefabs.h"
#include "support/drag.h"
#include "support/eat_script.h"
#include "support/final_scene.h"

namespace game {

namespace {

using namespace build::names;

// ---------------------------------------------------------------------------------------
// Layout (world units; the camera shows 10 units of height)

constexpr int kTableOrder = 0, kPlateOrder = 1, kCakeOrder = 2, kBiteOrder = 5, kFruitOrder = 10;
// The plate spans y from -2.9 to -0.6 and the cake from -2.05 to 0.35, so the plate's rim shows in
// front of and below the cake's foot.
constexpr Vec3 kPlateAt{0, -1.75f, 0};
constexpr Vec2 kPlateSize{7.4f, 2.3f};
// The cake's body covers the rectangle where bites are taken; its icing rises above it.
constexpr Vec3 kCakeAt{0, -0.85f, 0};
constexpr Vec2 kCakeSize{5.2f, 2.4f};
constexpr Vec2 kBiteSize{0.95f, 0.83f};
constexpr Vec2 kFruitSize{1.0f, 1.0f};

// Name and picture are separate because two pieces may share a picture, as strawberry and
// strawberry_2 do, while their objects keep distinct names.
struct Fruit {
  const char* name;
  const char* picture;
  Vec3 at;
};
const std::array<Fruit, 6> kFruit{{
    {"cherry", "dessert_cherry", {-6.4f, -0.4f, 0}},
    {"strawberry", "dessert_strawberry", {-5.0f, -1.6f, 0}},
    {"blueberries", "dessert_blueberries", {-6.3f, -2.9f, 0}},
    {"candle", "dessert_candle", {6.3f, -0.4f, 0}},
    {"strawberry_2", "dessert_strawberry", {5.0f, -1.6f, 0}},
    {"cherry_2", "dessert_cherry", {6.3f, -2.9f, 0}},
}};

const engine::Color kInk{0.35f, 0.2f, 0.1f, 1};
constexpr Vec2 kSettingsAt{580, 300};  // the gear, on the interface canvas

void build_room(Scene& s) {
  GameObject& camera = s.CreateObject("Main Camera");
  camera.transform().setLocalPosition({0, 0, -10});
  camera.AddComponent<engine::Camera>().background = {0.96f, 0.9f, 0.8f, 1};
  camera.AddComponent<engine::AudioListener>();
  build::sprite(build::object(s, "table", nullptr, {0, 0, 0}), "dessert_background", {17.8f, 10}, kTableOrder);
  build::sprite(build::object(s, "plate", nullptr, kPlateAt), "dessert_plate", kPlateSize, kPlateOrder);
}

void build_cake(Scene& s) {
  GameObject& cake = build::object(s, "cake", nullptr, kCakeAt);
  build::sprite(cake, "dessert_cake", kCakeSize, kCakeOrder);
  // Uses the size of the picture, so the area that takes bites and the cake that is seen change
  // together.
  cake.AddComponent<engine::BoxArea>().size = kCakeSize;
  cake.AddComponent<EatScript>();

  // The template of a bite mark, copied where the cake is bitten.
  GameObject& mark = build::object(s, FinalScene::kMaskName, nullptr, {0, 0, 0});
  build::sprite(mark, "dessert_bite", kBiteSize, kBiteOrder);
  // Inactive, so the template is not itself seen as a bite in the middle of the table.
  mark.SetActive(false);
  GameObject& sound = s.CreateObject(FinalScene::kSoundName);
  sound.AddComponent<engine::AudioSource>().clip = "drop";
}

void build_fruit(Scene& s) {
  for (const Fruit& f : kFruit) {
    GameObject& fruit = build::object(s, f.name, nullptr, f.at);
    // Order 10 is above the bite marks' 5: a bite taken beside a fruit on the cake does not cover
    // the fruit.
    build::sprite(fruit, f.picture, kFruitSize, kFruitOrder);
    fruit.AddComponent<engine::BoxArea>().size = kFruitSize;
    fruit.AddComponent<Drag>();
  }
  add_carry_marker(s);
}

void build_interface(Scene& s) {
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const ui::TextSize size(s);
  ui::text(s, "title", canvas, {0, size(300, 305), 760, 70}, "Dessert break!", 52).color = kInk;
  // Two lines at large text, over the cake's candle.
  ui::text(s, "hint", canvas, {0, size(240, 215), size(1000, 1100), size(40, 60)},
           "Tap the cake to take a bite. Drag the fruit and the candle onto it.", 24)
      .color = kInk;
  ui::button(s, "back_button", canvas, {-540, 300, 170, 60}, "MENU", "settings_button", [] {
    // With no runtime running the press does nothing.
    if (auto* runtime = engine::Runtime::current()) runtime->LoadScene("MainMenu");
  });
  ui::button(s, "new_cake_button", canvas, {0, -310, 240, 60}, "NEW CAKE", "button_green", [] {
    // Loads the scene it is in, which brings back a whole cake and puts the fruit at its starting
    // places.
    if (auto* runtime = engine::Runtime::current()) runtime->LoadScene(kDessertTableScene);
  });
  build_settings_dialog(s, ui::group(s, "settings_slot", canvas, kSettingsAt.x, kSettingsAt.y));
}

}  // namespace

// Leaves with_privacy_notice at false, so this scene gets the exit and rate pop-ups without the
// notice.
void build_dessert_table_scene(Scene& scene) {
  add_process_wide_objects(scene);
  build_room(scene);
  build_cake(scene);
  build_fruit(scene);
  build_interface(scene);
  add_back_key_popups(scene);
}

}  // namespace game
