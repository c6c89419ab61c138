/*
 * Runs a thrown-away object through the bin rows and plays what the player sees and hears.
 * `ReceiveItem` picks the row, whose `dispose` calls back into `trash_and_lid` and `show_loss`.
 * The trigger callbacks keep `is_trigger`, which some rows also clear themselves.
 */
#include "kitchen/bin.h"

#include "kitchen/bin_rows.h"

#include "kitchen/add_on.h"
#include "kitchen/cooking_item.h"
#include "kitchen/order_serving.h"
#include "platform/animator.h"
#include "platform/box_area.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "presentation/sounds_manager.h"
#include "rewards/achievment_and_mission_handler.h"
#include "rewards/deeds.h"

namespace game {

namespace {

constexpr double kLidOpenSeconds = 0.3;
constexpr int kBadDayCap = 10;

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

void Bin::set_lid(const std::string& picture) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
    sprite->sprite = picture;
  } else if (auto* image = GetComponent<engine::Image>()) {
    image->sprite = picture;
  }
}

// The wait suspends this routine alone, so the disposal that started it carries on meanwhile.
engine::Routine Bin::play_bin_anim() {
  set_lid(bin_open_sp);
  co_await engine::wait(kLidOpenSeconds);
  set_lid(bin_close_sp);
}

void Bin::show_loss(int price) {
  // Without a text the loss goes unshown and the disposal still completes.
  if (!bin_txt) return;
  bin_txt->text = "-$" + std::to_string(price);
  if (auto* animation = bin_txt->GetComponent<engine::Animator>()) animation->Rebind();
}

void Bin::trash_and_lid() {
  if (auto* sounds = SoundsManager::find()) sounds->Trash_Sound();
  StartCoroutine(play_bin_anim());
}

void Bin::AchievementsValuesSetter() {
  deeds::count(AchievmentAndMissionHandler::FOOD_ON_FIRE);
  // Bad_Day is counted only while below 10: at 9 once more, at 10 no longer.
  if (AchievmentAndMissionHandler::Bad_Day < kBadDayCap) deeds::count(AchievmentAndMissionHandler::Bad_Day);
}

// The kitchen's own rows first, then the ones every kitchen shares.
void Bin::ReceiveItem(engine::GameObject& item) {
  // The order matters: the shared rows begin with one that ignores every ready-made item, so
  // trying them first would keep a kitchen's own ready-made rows from being reached.
  for (const BinTable table : {rows, BinTable(bin_rows::kShared)}) {
    for (const BinRow& row : table) {
      if (!row.is_kind(item)) continue;
      row.dispose(*this, item);
      // `dispose` may have destroyed the item, so only the row is read from here on.
      if (row.counts_deed) AchievementsValuesSetter();
      return;
    }
  }
  engine::log_debug("bin: no bin row for {}", item.name);
}

}  // namespace game
