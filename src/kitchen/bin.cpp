/*
 * Takes an object dropped in the bin and picks a path by its components: ready-made item, cooking
 * food, plate or side copy. A path that accepts the object opens the lid with the trash sound,
 * shows the price as a loss and then resets, refills or destroys the object. Separately, the
 * trigger events keep is_trigger in step with disposable objects over the bin.
 */
#include "kitchen/bin.h"

#include "kitchen/add_on.h"
#include "kitchen/bread.h"
#include "kitchen/burner.h"
#include "kitchen/coffee.h"
#include "kitchen/coffee_maker.h"
#include "kitchen/cooking_item.h"
#include "kitchen/kitchen_support.h"
#include "kitchen/stove.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "presentation/sounds_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "state/preferences.h"

namespace game {

namespace {

constexpr double kLidOpenSeconds = 0.3;
constexpr int kBadDayCap = 10;
constexpr engine::Color kHalfTransparent{1, 1, 1, 0.5f};

// Objects without one of these components leave is_trigger unchanged when they cross the bin.
bool is_disposable(engine::GameObject& object) {
  return object.GetComponent<OrderServing>() || object.GetComponent<CookingItem>() || object.GetComponent<AddOn>();
}

}  // namespace

void Bin::OnTriggerEnter(engine::BoxArea& other) {
  if (is_disposable(other.gameObject())) is_trigger = true;
}

void Bin::OnTriggerExit(engine::BoxArea& other) {
  if (is_disposable(other.gameObject())) is_trigger = false;
}

// The lid may be a world sprite or a UI image; the sprite wins when the object has both.
void Bin::set_lid(const std::string& picture) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->sprite = picture;
  } else if (auto* image = GetComponent<engine::Image>()) {
    image->sprite = picture;
  }
}

engine::Routine Bin::play_bin_anim() {
  set_lid(bin_open_sp);
  co_await engine::wait(kLidOpenSeconds);
  set_lid(bin_close_sp);
}

void Bin::show_loss(int price) {
  if (!bin_txt) return;
  // A price of 15 reads "-$15".
  bin_txt->text = "-$" + std::to_string(price);
  if (auto* animation = bin_txt->GetComponent<engine::Animator>()) animation->Rebind();
}

void Bin::trash_and_lid() {
  if (auto* sounds = SoundsManager::find()) sounds->Trash_Sound();
  StartCoroutine(play_bin_anim());
}

void Bin::AchievementsValuesSetter() {
  AchievmentAndMissionHandler::FOOD_ON_FIRE += 1;
  // Bad_Day stops at 10, while FOOD_ON_FIRE goes on counting.
  if (AchievmentAndMissionHandler::Bad_Day < kBadDayCap) AchievmentAndMissionHandler::Bad_Day += 1;
}

// The tests run in order and the first match wins, so a ready-made item never reaches the plate
// branch, even when receive_ready_made() turns it down. In that case nothing is counted either.
void Bin::ReceiveItem(engine::GameObject& item) {
  if (item.GetComponent<ReadyToServeItem>()) {
    if (receive_ready_made(item)) AchievementsValuesSetter();
  } else if (item.GetComponent<CookingItem>()) {
    receive_cooking_item(item);
  } else if (item.GetComponent<OrderServing>()) {
    receive_plate(item);
    AchievementsValuesSetter();
  } else if (item.GetComponent<AddOn>()) {
    receive_side_copy(item);
  }
}

// True when the item was one the bin handles.
bool Bin::receive_ready_made(engine::GameObject& item) {
  if (auto* coffee = item.GetComponent<Coffee>()) {
    trash_and_lid();
    coffee->drag_able = false;
    // The glass is reused, not destroyed. It stays half transparent until the machine's next
    // coffee is ready and sets it back to white.
    if (auto* sprite = item.GetComponent<engine::SpriteRenderer>()) sprite->color = kHalfTransparent;
    if (auto* machine = dynamic_cast<CoffeeMaker*>(coffee->maker.get())) machine->make_coffee();
    show_loss(coffee->price);
    return true;
  }
  if (auto* bread = item.GetComponent<Bread>()) {
    trash_and_lid();
    // Read before Reset(), so the loss shown does not depend on what the reset leaves in the
    // price.
    const int price = bread->price;
    bread->drag_able = false;
    bread->Reset();
    show_loss(price);
    return true;
  }
  return false;
}

void Bin::receive_cooking_item(engine::GameObject& item) {
  auto& food = *item.GetComponent<CookingItem>();
  if (Preferences::tut_bin == 1) kitchen::tutorial_off();
  trash_and_lid();
  // The food may lie on a stove or on a burner. Whichever it is linked to must be freed before the
  // item is destroyed, or that place would stay taken.
  if (food.StoveType) food.StoveType->ResetStove();
  if (food.BurnerType) food.BurnerType->ResetBurner();
  // Cleared by hand, so the flag does not depend on an exit event from an object about to be
  // destroyed.
  is_trigger = false;
  show_loss(food.price);
  AchievementsValuesSetter();
  scene().Destroy(item);
}

void Bin::receive_plate(engine::GameObject& item) {
  auto& plate = *item.GetComponent<OrderServing>();
  trash_and_lid();
  // Shown before the reset, because Plate::Reset() sets the price to 0.
  show_loss(plate.price);
  plate.Reset();
  is_trigger = false;
}

// A side copy released over the bin: the router has charged it, so the loss is shown and
// the copy goes, rather than lying about invisibly.
void Bin::receive_side_copy(engine::GameObject& item) {
  const auto& side = *item.GetComponent<AddOn>();
  trash_and_lid();
  show_loss(side.price);
  scene().Destroy(item);
}

}  // namespace game
