#include "sim/bot_action.h"

namespace game::sim {

namespace {

// By the objects' serials, never their addresses: an object made where a gone one was is new
// to the player, and the same seed plays the same way in any process.
SightKey identity(const engine::GameObject* a, const engine::GameObject* b, BotAction::Kind kind) {
  return {a ? a->serial() : 0, b ? b->serial() : 0, static_cast<int>(kind)};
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
