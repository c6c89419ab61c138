/*
 * Builds the tap, drag and press actions and gives each a key made from the object addresses and
 * the kind. Planning the same gesture on the same objects again yields the same key, whatever the
 * label says.
 */
#include "sim/bot_action.h"

#include <functional>

namespace game::sim {

namespace {

std::uint64_t identity(const engine::GameObject* a, const engine::GameObject* b, BotAction::Kind kind) {
  const auto pa = reinterpret_cast<std::uintptr_t>(a);
  const auto pb = reinterpret_cast<std::uintptr_t>(b);
  // The unequal factors normally give a drag from A onto B a different key from a drag from B onto
  // A.
  return std::hash<std::uintptr_t>{}(pa) * 31 + std::hash<std::uintptr_t>{}(pb) * 7 + static_cast<std::uint64_t>(kind);
}

}  // namespace

BotAction BotAction::tap(engine::GameObject& object, std::string label) {
  return {Kind::Tap, &object, nullptr, identity(&object, nullptr, Kind::Tap), std::move(label)};
}

BotAction BotAction::drag(engine::GameObject& object, engine::GameObject& target, std::string label) {
  return {Kind::Drag, &object, &target, identity(&object, &target, Kind::Drag), std::move(label)};
}

BotAction BotAction::press(engine::GameObject& button, std::string label) {
  return {Kind::Press, &button, nullptr, identity(&button, nullptr, Kind::Press), std::move(label)};
}

}  // namespace game::sim
