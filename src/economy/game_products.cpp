/*
 * Answers questions about dishes for the world in play by passing the current world index to the
 * order catalogue. Nothing is cached here: the catalogue and the world are looked up at each call,
 * and a catalogue that is not loaded gives null or empty results.
 */
#include "economy/game_products.h"

#include "economy/economy_data.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "state/game_manager_old.h"

namespace game {
namespace {

const OrderCatalogueData* catalogue() {
  const EconomyData& data = EconomyData::Current();
  return data.catalogue ? &*data.catalogue : nullptr;
}

int world() { return GameManager_old::Instance().current_table; }

}  // namespace

void GameProducts::Start() {
  if (instance && instance != this) {
    // Passes the component itself, not its game object as GameEconomy does.
    scene().Destroy(*this);
    return;
  }
  instance = this;
}

void GameProducts::OnDestroy() {
  if (instance == this) instance = nullptr;
}

const std::vector<std::string>* GameProducts::give_order_details(const std::string& id) const {
  const OrderCatalogueData* c = catalogue();
  return c ? c->components_of(world(), id) : nullptr;
}

std::optional<std::string> GameProducts::give_maching_sprite(const std::string& name) const {
  const OrderCatalogueData* c = catalogue();
  if (!c) return std::nullopt;
  // Upgrade values are read at each call, so a purchase shows at the next call.
  const UpgradeValueReader read = [](std::string_view key) {
    return engine::services().prefs->GetInt(key, 0);
  };
  const std::string* picture = c->picture_of(world(), name, read);
  if (!picture) return std::nullopt;
  return *picture;
}

std::string GameProducts::GetProductID(const std::vector<std::string>& items_list) const {
  const OrderCatalogueData* c = catalogue();
  // product_id returns a view into the catalogue, so the id is copied into a string the caller
  // owns.
  return c ? std::string(c->product_id(world(), items_list)) : std::string();
}

}  // namespace game
