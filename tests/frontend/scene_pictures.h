/*
 * Gathers picture ids by walking a scene: its objects, then the components of each object, then
 * the string fields of each component. Every step writes into one set passed down by reference, so
 * the result holds each id once however many objects share it. A component's class is found with
 * `dynamic_cast`, and the branches only insert, so their order has no effect on the result. The
 * scene is read as it stands at the call and is not changed.
 */
#pragma once
// Every picture id a scene can show: the pictures of its sprites and images as built (hidden
// objects too) and the picture lists its kitchen, customer, upgrade and shop objects switch
// between while it runs. A new kind of object with a picture list of its own is added here.
#include <set>
#include <string>

#include "customers/customer.h"
#include "kitchen/add_on.h"
#include "kitchen/bin.h"
#include "kitchen/cooking_item.h"
#include "kitchen/stove.h"
#include "kitchen_world1/bread_maker.h"
#include "kitchen_world1/coffee_maker.h"
#include "kitchen_world1/world1_plate.h"
#include "kitchen_world1/world1_side.h"
#include "kitchen_world2/t2_cheese.h"
#include "kitchen_world2/t2_donut.h"
#include "kitchen_world2/t2_drink_maker.h"
#include "kitchen_world2/t2_ice_cream.h"
#include "kitchen_world2/t2_ketchup.h"
#include "kitchen_world2/t2_pizza_plate.h"
#include "kitchen_world2/t2_plate_donut.h"
#include "kitchen_world2/t2_soop_maker.h"
#include "kitchen_world3/t3_bread.h"
#include "kitchen_world3/t3_bread_maker.h"
#include "kitchen_world3/t3_cake_topping.h"
#include "kitchen_world3/t3_drink_maker.h"
#include "kitchen_world3/t3_ice_cream_maker.h"
#include "kitchen_world3/t3_pie.h"
#include "kitchen_world3/t3_pie_maker.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "progression/world_selection.h"
#include "presentation/setting.h"
#include "shop/shop.h"
#include "upgrades/upgrade.h"
#include "upgrades/upgrade_ui_manager.h"

namespace frontend::testing {

using PictureIds = std::set<std::string, std::less<>>;

// An empty string means no picture here, so it is dropped at this single point. Every other
// function adds through this one, which keeps the invariant that the set never holds an empty id.
inline void add_picture(PictureIds& ids, const std::string& id) {
  if (!id.empty()) ids.insert(id);
}

// Takes any range whose elements bind to a `std::string`, so the callers need not care which
// container a field uses. An empty list adds nothing, and empty entries inside a list are skipped
// by `add_picture`.
template <class List>
void add_pictures(PictureIds& ids, const List& list) {
  for (const auto& id : list) add_picture(ids, id);
}

// The breakfast kitchen's toppings, toaster, oven, blender and fridge.
inline void collect_world3_lists(const engine::Component& c, PictureIds& ids) {
  // A pointer cast that does not match gives null, so a component of another class falls through
  // the whole chain. The tests are separate `if`s rather than `else if`s: a component whose class
  // derives from a tested one gets the pictures of both, and ids met twice merge in the set.
  if (const auto* topping = dynamic_cast<const game::T3PlateTopping*>(&c)) {
    add_pictures(ids, topping->back_img_sp);
    add_pictures(ids, topping->plate_sp);
  }
  // The loop goes over the addresses of the lists, which avoids copying them. The braces need
  // every pointer to have the same type, so a list of another type needs an `add_pictures` call of
  // its own.
  if (const auto* topping = dynamic_cast<const game::T3CakeTopping*>(&c))
    for (const auto* l : {&topping->plate_sp_shape_1, &topping->plate_sp_shape_2, &topping->plate_sp_shape_3})
      add_pictures(ids, *l);
  if (const auto* toast = dynamic_cast<const game::T3Bread*>(&c)) add_pictures(ids, toast->bread_in_egg_plate_sp);
  if (const auto* toaster = dynamic_cast<const game::T3BreadMaker*>(&c))
    for (const auto* l : {&toaster->back_img_sp_lst_1, &toaster->back_img_sp_lst_2, &toaster->back_img_sp_lst_3})
      add_pictures(ids, *l);
  if (const auto* pie = dynamic_cast<const game::T3Pie*>(&c)) add_pictures(ids, pie->plate_sp);
  // The two door pictures are single strings while the pie pictures are lists, hence the mix of
  // `add_picture` and `add_pictures`.
  if (const auto* oven = dynamic_cast<const game::T3PieMaker*>(&c)) {
    add_pictures(ids, oven->pie_sp_list_raw);
    add_pictures(ids, oven->pie_sp_list_cook);
    add_picture(ids, oven->oven_door_open);
    add_picture(ids, oven->oven_door_close);
  }
  if (const auto* blender = dynamic_cast<const game::T3DrinkMaker*>(&c)) {
    add_pictures(ids, blender->drink_sp_list);
    add_pictures(ids, blender->back_img_list);
  }
  if (const auto* fridge = dynamic_cast<const game::T3IceCreamMaker*>(&c)) {
    add_pictures(ids, fridge->ice_cream_sp_list);
    add_picture(ids, fridge->door_open);
    add_picture(ids, fridge->door_close);
  }
}

// Reads the fields in which a component keeps pictures it is not showing at the moment. The
// picture on display is taken separately in `collect_object`, so a class with no such fields needs
// no branch here.
inline void collect_lists(const engine::Component& c, PictureIds& ids) {
  if (const auto* item = dynamic_cast<const game::CookingItem*>(&c)) {
    // Single names first, then the lists. An item that fills only one of the two forms is still
    // covered, because unset names and empty lists add nothing.
    for (const auto* s : {&item->rawSprite, &item->cookedSprite, &item->burnSprite, &item->in_plate_sp}) add_picture(ids, *s);
    for (const auto* l : {&item->raw_sp_list, &item->cook_sp_list, &item->burn_sp_list, &item->in_plate_sp_list})
      add_pictures(ids, *l);
  }
  if (const auto* add_on = dynamic_cast<const game::AddOn*>(&c)) add_pictures(ids, add_on->sp_list);
  if (const auto* side = dynamic_cast<const game::World1Side*>(&c)) add_pictures(ids, side->back_sp_list);
  // Called for every component, not just for those of one kitchen. For a component that matches
  // none of its casts it does nothing.
  collect_world3_lists(c, ids);
  if (const auto* plate = dynamic_cast<const game::World1Plate*>(&c)) {
    add_picture(ids, plate->plate_sp);
    add_picture(ids, plate->plate_with_esperices);
  }
  if (const auto* stove = dynamic_cast<const game::Stove*>(&c)) {
    add_pictures(ids, stove->cook_timer);
    add_pictures(ids, stove->burn_timer);
  }
  if (const auto* coffee = dynamic_cast<const game::CoffeeMaker*>(&c)) {
    add_pictures(ids, coffee->coffee_sp_list);
    add_pictures(ids, coffee->machine_sp);
    add_pictures(ids, coffee->empty_glass);
  }
  if (const auto* oven = dynamic_cast<const game::BreadMaker*>(&c)) add_pictures(ids, oven->pie_sp_list);
  // This branch and the `T2Cheese` and `T2Ketchup` ones below are tested independently, so the
  // `_rect` lists are added on top of whatever an earlier branch took from the same component.
  if (const auto* topping = dynamic_cast<const game::T2AddsOn*>(&c)) {
    for (const auto* l : {&topping->raw_sp, &topping->cook_sp, &topping->burn_sp, &topping->back_sp_list})
      add_pictures(ids, *l);
  }
  if (const auto* cheese = dynamic_cast<const game::T2Cheese*>(&c))
    for (const auto* l : {&cheese->raw_sp_rect, &cheese->cook_sp_rect, &cheese->burn_sp_rect}) add_pictures(ids, *l);
  if (const auto* ketchup = dynamic_cast<const game::T2Ketchup*>(&c))
    for (const auto* l : {&ketchup->raw_sp_list_rect, &ketchup->cook_sp_list_rect, &ketchup->burn_sp_list_rect})
      add_pictures(ids, *l);
  if (const auto* pizza = dynamic_cast<const game::T2PizzaPlate*>(&c))
    for (const auto* p : {&pizza->plate_sp, &pizza->cook_sp_pizza, &pizza->burn_sp_pizza}) add_picture(ids, *p);
  if (const auto* donut = dynamic_cast<const game::T2Donut*>(&c)) add_pictures(ids, donut->back_sp_list);
  if (const auto* plate = dynamic_cast<const game::T2PlateDonut*>(&c)) add_pictures(ids, plate->donut_plate_sp);
  if (const auto* soup = dynamic_cast<const game::T2SoopMaker*>(&c)) {
    add_pictures(ids, soup->soop_sp_list);
    add_pictures(ids, soup->back_sp_list);
  }
  if (const auto* barrel = dynamic_cast<const game::T2DrinkMaker*>(&c)) {
    add_pictures(ids, barrel->barrel_sp);
    add_pictures(ids, barrel->drink_sp_list);
    add_pictures(ids, barrel->empty_glass);
  }
  if (const auto* sweet = dynamic_cast<const game::T2IceCream*>(&c)) {
    add_pictures(ids, sweet->back_sp_list);
    add_pictures(ids, sweet->sp_list);
  }
  if (const auto* bin = dynamic_cast<const game::Bin*>(&c)) {
    add_picture(ids, bin->bin_open_sp);
    add_picture(ids, bin->bin_close_sp);
  }
  if (const auto* customer = dynamic_cast<const game::Customer*>(&c)) add_pictures(ids, customer->patienceBars);
  if (const auto* card = dynamic_cast<const game::Upgrade*>(&c)) add_pictures(ids, card->upgrade_sprites);
  if (const auto* screen = dynamic_cast<const game::UpgradeUIManager*>(&c)) {
    add_picture(ids, screen->light_sp);
    add_picture(ids, screen->dark_sp);
  }
  // The cards are plain elements of the selection's own list, not components reached by the scene
  // walk, so their pictures have to be read through the selection.
  if (const auto* selection = dynamic_cast<const game::WorldSelection*>(&c)) {
    for (const auto& card : selection->cards) add_picture(ids, card.open_sprite);
  }
  if (const auto* setting = dynamic_cast<const game::Setting*>(&c)) {
    for (const auto* s : {&setting->music_on_sp, &setting->music_off_sp, &setting->sound_on_sp, &setting->sound_off_sp})
      add_picture(ids, *s);
  }
  // Both the selected and the unselected picture of each tab are taken, since a scene as built can
  // show only one of the two for a given tab.
  if (const auto* shop = dynamic_cast<const game::Shop*>(&c)) {
    for (const auto* s : {&shop->coin_select, &shop->gem_select, &shop->bundle_select, &shop->special_select,
                          &shop->free_select, &shop->coin_de_select, &shop->gem_de_select, &shop->bundle_de_select,
                          &shop->special_de_select, &shop->free_de_select})
      add_picture(ids, *s);
  }
}

// Neither the object's active state nor a component's enabled flag is looked at. Each component
// pointer must be non-null, because it is dereferenced for `collect_lists`.
inline void collect_object(const engine::GameObject& object, PictureIds& ids) {
  for (const auto& component : object.components()) {
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(component.get())) add_picture(ids, sprite->sprite);
    if (const auto* image = dynamic_cast<const engine::Image*>(component.get())) add_picture(ids, image->sprite);
    collect_lists(*component, ids);
  }
}

// There is no descent into children here: an object is covered only if `scene.objects()` lists it.
// The returned set is sorted and independent of the scene, and its `std::less<>` ordering allows
// lookups by string view or literal without building a string.
inline PictureIds scene_picture_ids(const engine::Scene& scene) {
  PictureIds ids;
  for (const auto& object : scene.objects()) collect_object(*object, ids);
  return ids;
}

}  // namespace frontend::testing
