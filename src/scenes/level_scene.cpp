/*
 * Assembles a playable level from a world's facts and a kitchen builder. Shared parts are built
 * first, each taking references to those it depends on: the level driver, then the HUD, the
 * customers and the tutorial. They are gathered in a LevelSceneParts that the kitchen callback
 * receives last, when every field is set. The callback can use the helpers at the end to describe
 * tutorial targets as functions that are looked up when called. A final reference check closes the
 * build, so all wiring has to be done before it.
 */
#include "scenes/level_scene.h"

#include <array>
#include <string>
#include <vector>

#include "customers/collect_reward.h"
#include "customers/customer.h"
#include "customers/customer_face.h"
#include "customers/customer_manager.h"
#include "customers/customer_positions.h"
#include "economy/game_products.h"
#include "level/restaurant_manager.h"
#include "level/tutorial.h"
#include "level/tutorial_anchor.h"
#include "level/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/box_area.h"
#include "platform/camera.h"
#include "platform/required_references.h"
#include "presentation/brisko.h"
#include "presentation/carry_marker.h"
#include "presentation/sounds_manager.h"
#include "scenes/back_key_popups.h"
#include "scenes/level_hud.h"
#include "scenes/object_builders.h"
#include "scenes/process_wide_objects.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// ---- layout (world units; the seats and markers come from the world's facts) ----

constexpr Vec3 kCameraPosition{0, 0, -10};
constexpr float kCameraSize = 5.0f;

// Size of the customer pool. All figures are built up front, and figure 0 uses the picture
// customer_1, figure 5 the picture customer_6.
constexpr int kFigures = 6;
constexpr Vec2 kFigureSize{1.4f, 2.0f};
// Base drawing order. Figure 2 gets 42, its bubble and bar base 52, its time bar 53 and its dish
// layers 53 onwards.
constexpr int kFigureOrder = 40;
constexpr Vec3 kBubbleOffset{0, 1.5f, 0};
// Three dishes large enough to read at 1280x720.
constexpr Vec2 kBubbleSize{2.6f, 1.15f};
// Indexed by dish without a bounds check, so it needs at least Customer::kDishSlots entries. The
// 0.82 step leaves 0.02 between layers 0.8 wide, and the outer edges at 1.22 stay inside the
// bubble's half width of 1.3.
constexpr std::array<float, 3> kDishSlotX = {-0.82f, 0.0f, 0.82f};
constexpr Vec2 kLayerSize{0.8f, 0.8f};
constexpr Vec3 kBarOffset{0.9f, 0, 0};
constexpr Vec2 kBarBaseSize{0.2f, 1.6f};
// Smaller than the base at the same centre, so a rim of 0.03 at the sides and 0.05 at top and
// bottom stays visible.
constexpr Vec2 kBarSize{0.14f, 1.5f};
constexpr Vec2 kCoinPileSize{1.0f, 0.6f};

constexpr Vec2 kHandSize{0.8f, 0.8f};
constexpr int kHandOrder = 2000;

// Ties a clip to the SoundsManager field that receives its source. The pointer to member lets one
// loop fill fields that have different names.
struct SoundSlot {
  const char* clip;
  bool loop;
  engine::Ref<engine::AudioSource> SoundsManager::*field;
};
// The clip name also names the child object. Keep the count in the type equal to the entries: a
// spare element would be zero-filled and hand a null name to the builder.
const std::array<SoundSlot, 13> kSounds = {{
    {"alert", false, &SoundsManager::alert},
    {"trash", false, &SoundsManager::trash},
    {"pour", false, &SoundsManager::pour},
    {"cooking", true, &SoundsManager::cooking},
    {"drop", false, &SoundsManager::drop},
    {"level_complete", false, &SoundsManager::level_complete},
    {"level_failed", false, &SoundsManager::level_failed},
    {"item_ready", false, &SoundsManager::item_ready},
    {"bell", false, &SoundsManager::bell_sound},
    {"clock_tiking", true, &SoundsManager::clock_tiking},
    {"dialogue_box", false, &SoundsManager::dialogue_box},
    {"upgrade", false, &SoundsManager::upgrade_sound},
    {"burn_warning", false, &SoundsManager::burn_warning},
}};
constexpr int kClickSounds = 18;

// The customer figures of a world: where they walk and which kind of customer they are.
struct Figures {
  const CustomerLayout* layout;
  // Supplied by the world: it must attach a Customer, or a class derived from it, to the given
  // figure and return that component.
  Customer& (*add_customer)(GameObject& figure);
};

void build_camera(engine::Scene& scene) {
  GameObject& camera = build::object(scene, "Main Camera", nullptr, kCameraPosition);
  camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
  camera.AddComponent<engine::AudioListener>();
}

// Gives each table entry its own child object and AudioSource, then stores the source's address in
// the manager through the entry's member pointer.
SoundsManager& build_sounds(engine::Scene& scene) {
  GameObject& root = build::object(scene, "SoundsManager", nullptr, {0, 0, 0});
  auto& sounds = root.AddComponent<SoundsManager>();
  for (const SoundSlot& slot : kSounds) {
    auto& source = build::object(scene, slot.clip, &root, {0, 0, 0}).AddComponent<engine::AudioSource>();
    source.clip = slot.clip;
    source.loop = slot.loop;
    sounds.*(slot.field) = &source;
  }
  // The click sources sit under a root of their own and are not stored in the manager. Draws count
  // from 1 to 18 inclusive, and click_sound_name turns each into the object's name.
  GameObject& clicks = build::object(scene, "click_sounds", nullptr, {0, 0, 0});
  for (int draw = 1; draw <= kClickSounds; ++draw)
    build::object(scene, brisko_namespace::brisko::click_sound_name(draw), &clicks, {0, 0, 0})
        .AddComponent<engine::AudioSource>()
        .clip = "click";
  return sounds;
}

// ---- customers ----

GameObject& build_order_bubble(engine::Scene& scene, GameObject& figure, Customer& customer, int order) {
  // Fills customer.order_slots as a flat list, dish by dish. Starting from an empty list, layer j
  // of dish k is at k * kLayerSlots + j, so changing the nesting of the loops would change what
  // each index means.
  GameObject& bubble = build::object(scene, "order_bubble", &figure, kBubbleOffset);
  build::sprite(bubble, "order_popup", kBubbleSize, order + 10);
  for (int k = 0; k < Customer::kDishSlots; ++k) {
    GameObject& dish = build::object(scene, "dish_" + std::to_string(k), &bubble,
                                   {kDishSlotX[static_cast<std::size_t>(k)], 0.05f, 0});
    for (int j = 0; j < Customer::kLayerSlots; ++j) {
      // The layers of a dish share one position and are told apart by drawing order alone, which
      // rises with j.
      GameObject& layer = build::object(scene, "layer_" + std::to_string(j), &dish, {0, 0, 0});
      customer.order_slots.emplace_back(&build::sprite(layer, "", kLayerSize, order + 11 + j));
    }
  }
  return bubble;
}

CollectReward& build_coin_pile_template(engine::Scene& scene, GameObject& figure, RestaurantManager& rm,
                                        engine::AudioSource& coins_sound) {
  GameObject& pile = build::object(scene, "coin_pile", &figure, {0, 0, 0});
  build::sprite(pile, "coin_pile", kCoinPileSize, kFigureOrder + 5);
  pile.AddComponent<engine::BoxArea>().size = kCoinPileSize;
  auto& reward = pile.AddComponent<CollectReward>();
  reward.restaurant_manager = &rm;
  reward.coins_sound = &coins_sound;
  // Stays inactive under the figure until something activates it or a copy of it.
  pile.SetActive(false);
  return reward;
}

// Builds one customer with its bubble, patience bar and coin pile, and adds it to the manager's
// list. The Customer component has to exist before the rest, because the bubble builder writes
// into its slots and the other parts are stored in its fields.
void build_figure(engine::Scene& scene, CustomerManager& manager, RestaurantManager& rm, const Figures& figures,
                  engine::AudioSource& coins_sound, int index) {
  const int order = kFigureOrder + index;
  const CustomerLayout& layout = *figures.layout;
  GameObject& figure =
      build::object(scene, "customer_" + std::to_string(index + 1), nullptr, {layout.entrance_x, layout.seat_y, 0});
  build::sprite(figure, "customer_" + std::to_string(index + 1), kFigureSize, order);
  figure.AddComponent<engine::BoxArea>().size = kFigureSize;
  Customer& customer = figures.add_customer(figure);
  figure.AddComponent<CustomerFace>();
  customer.customer_manager = &manager;
  customer.walk_speed = layout.walk_speed;
  customer.coin_pile_y = layout.coin_pile_y;
  customer.order_box = &build_order_bubble(scene, figure, customer, order);
  GameObject& base = build::object(scene, "bar_base", &figure, kBarOffset);
  build::sprite(base, "bar_base", kBarBaseSize, order + 10);
  GameObject& bar = build::object(scene, "time_bar", &figure, kBarOffset);
  // Reads the first patience picture, so the component must already have at least one when
  // add_customer returns.
  build::sprite(bar, customer.patienceBars[0], kBarSize, order + 11);
  customer.base_bar = &base;
  customer.time_bar = &bar;
  customer.collect_reward = &build_coin_pile_template(scene, figure, rm, coins_sound);
  // Called once the bubble and both bars are assigned, so those references are in place for it.
  customer.Hide_Order_Box();
  manager.customer_list.emplace_back(&customer);
}

// Creates the manager, the seats and the pool of figures. Each seat's world position is also
// appended to `seats`, in the same order as customer_positions, so an index means the same seat in
// both lists.
CustomerManager& build_customers(engine::Scene& scene, RestaurantManager& rm, const Figures& figures,
                                 std::vector<Vec3>& seats) {
  const CustomerLayout& layout = *figures.layout;
  GameObject& root = build::object(scene, "CustomerManager", nullptr, {0, 0, 0});
  auto& manager = root.AddComponent<CustomerManager>();
  manager.restaurant_manager = &rm;
  for (std::size_t i = 0; i < layout.seat_x.size(); ++i) {
    GameObject& seat =
        build::object(scene, "seat_" + std::to_string(i + 1), nullptr, {layout.seat_x[i], layout.seat_y, 0});
    manager.customer_positions.emplace_back(&seat.AddComponent<CustomerPositions>());
    seats.push_back(seat.transform().position());
  }
  build::object(scene, "left_pos", nullptr, {layout.entrance_x, layout.seat_y, 0});
  build::object(scene, "right_pos", nullptr, {layout.exit_x, layout.seat_y, 0});
  // One source is shared by the coin piles of all figures.
  auto& coins_sound = build::object(scene, "coins_sound", nullptr, {0, 0, 0}).AddComponent<engine::AudioSource>();
  coins_sound.clip = "coins";
  for (int i = 0; i < kFigures; ++i) build_figure(scene, manager, rm, figures, coins_sound, i);
  return manager;
}

// ---- tutorial ----

Tutorial& build_tutorial(engine::Scene& scene, GameObject& canvas, int table) {
  GameObject& root = build::object(scene, "Tutorial", nullptr, {0, 0, 0});
  auto& tutorial = root.AddComponent<Tutorial>();
  GameObject& hand = build::object(scene, "tutorial_hand", nullptr, {0, 0, 0});
  build::sprite(hand, "hand", kHandSize, kHandOrder);
  auto& tap = hand.AddComponent<engine::Animator>();
  // The scale goes from 1 to 0.8 at 0.3 and back to 1 at 0.6, the clip's full length, so repeats
  // join without a jump.
  tap.clips.push_back({"tap", 0.6f, true,
                       {{engine::AnimatedProperty::Scale, {{0, {1, 1, 1}}, {0.3f, {0.8f, 0.8f, 1}}, {0.6f, {1, 1, 1}}}}},
                       {}});
  // The hand does not tap until something enables the animator.
  tap.enabled = false;
  tutorial.pointer = &hand;
  // A hint of two lines; at large text the box is larger.
  const ui::TextSize size(scene);
  GameObject& box = build::object(scene, "tutorial_text_box", &canvas, {0, 0, 0});
  build::image(box, "tutorial_popup", {size(560, 720), size(90, 120)}, false);
  tutorial.textTutObj = &box;
  tutorial.textShow = &ui::text(scene, "tutorial_text", box, {0, 0, size(540, 700), 80}, "", 26);
  // The height follows the box: 80 inside 90, or 110 inside 120 at large text, which leaves 5
  // above and below either way.
  tutorial.textShow->size.y = size(80, 110);
  // The lessons show it themselves; each of the world's text hints can be looked at.
  std::vector<engine::Panel::Page> hints;
  // The pages below may be called long after this function returns, so they hold a Ref and test it
  // rather than keep a plain reference. Each also copies its hint, because the loop variable is
  // gone by then.
  const engine::Ref<Tutorial> ref(tutorial);
  for (const Tutorial::TextHint& hint : Tutorial::text_hints(table))
    hints.push_back({hint.lesson, [ref, hint] {
                       if (ref) ref->TextHintAt(hint.anchor, hint.text);
                     }});
  // A table without text hints gets no panel.
  if (!hints.empty()) ui::panel(box, "tutorial_hint", [] {}, std::move(hints));
  return tutorial;
}

// ---- the level driver ----

RestaurantManager& build_restaurant_manager(engine::Scene& scene, const WorldFacts& world) {
  auto& rm = build::object(scene, "RestaurantManager", nullptr, {0, 0, 0}).AddComponent<RestaurantManager>();
  rm.tutorial_levels.assign(world.tutorial_levels.begin(), world.tutorial_levels.end());
  return rm;
}

}  // namespace

// Of the three builder callbacks only build_room may be null; add_customer and build are called
// without a check.
void build_level_scene(engine::Scene& scene, const WorldFacts& world, const KitchenBuilder& kitchen) {
  add_process_wide_objects(scene);
  build_camera(scene);
  if (kitchen.build_room) kitchen.build_room(scene);
  build::object(scene, "GameProducts", nullptr, {0, 0, 0}).AddComponent<GameProducts>();
  SoundsManager& sounds = build_sounds(scene);
  RestaurantManager& rm = build_restaurant_manager(scene, world);
  Hud hud = build_level_hud(scene, rm);
  // The HUD needs the driver in order to be built and the driver needs the HUD's manager, so this
  // half of the link is filled in afterwards.
  rm.ui_manager = hud.ui;
  rm.objects_tom_be_paused.emplace_back(hud.pause_button);
  rm.objects_tom_be_paused.emplace_back(hud.shop_button);
  // A local that ends with this function. A kitchen builder must copy whatever its objects need
  // later instead of keeping a pointer to it.
  LevelSceneParts parts;
  parts.world = &world;
  // The braced Figures is a temporary, which is enough because it is read only during the call.
  // The same call fills parts.seat_positions, which the kitchen builder receives further down.
  CustomerManager& customers = build_customers(scene, rm, {&world.customers, kitchen.add_customer}, parts.seat_positions);
  rm.customer_manager = &customers;
  Tutorial& tutorial = build_tutorial(scene, *hud.canvas, world.table);
  parts.restaurant_manager = &rm;
  parts.customer_manager = &customers;
  parts.ui_manager = hud.ui;
  parts.tutorial = &tutorial;
  parts.sounds = &sounds;
  parts.kitchen_root = &build::object(scene, "Kitchen", nullptr, {0, 0, 0});
  // Runs before the reference check because it wires the driver's kitchen references.
  kitchen.build(scene, parts);
  add_carry_marker(scene);
  add_back_key_popups(scene);
  // A missing wire fails here, naming itself, rather than leaving a part idle at play.
  engine::require_references(scene);
}

// Holds a Ref and reads it at each call, so the caller gets the reference's current state and not
// a pointer saved at build time.
AnchorTarget follow(GameObject& object) {
  const engine::Ref<GameObject> ref(object);
  return [ref] { return ref.get(); };
}

// Copies the manager reference and the order id, so the result outlives `parts`; customer_manager
// must therefore be set before this is called. If several waiting customers want the order, the
// one earliest in customer_list is returned, whichever sat down first.
AnchorTarget customer_wanting(const LevelSceneParts& parts, std::string order_id) {
  const engine::Ref<CustomerManager> manager = parts.customer_manager;
  return [manager, order_id]() -> GameObject* {
    if (!manager) return nullptr;
    for (const auto& customer : manager->customer_list)
      if (customer && customer->waiting() && customer->wants(order_id)) return &customer->gameObject();
    return nullptr;
  };
}

// Target i becomes tutorial_anchor_i and is appended to tutorialItems in that order, so reordering
// the targets changes which anchor an index finds.
void add_tutorial_anchors(engine::Scene& scene, LevelSceneParts& parts, const std::vector<AnchorTarget>& targets) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    GameObject& anchor = scene.CreateObject("tutorial_anchor_" + std::to_string(i), parts.kitchen_root.get());
    anchor.AddComponent<TutorialAnchor>().target = targets[i];
    // Calling an empty std::function throws, so it is tested first. With no target, or none
    // present yet, the anchor keeps its initial position. The position is set in world space, so
    // the kitchen root's own placement does not shift it.
    if (GameObject* now = targets[i] ? targets[i]() : nullptr) anchor.transform().setPosition(now->transform().position());
    if (parts.tutorial) parts.tutorial->tutorialItems.emplace_back(&anchor);
  }
}

}  // namespace game
