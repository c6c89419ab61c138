#pragma once
// One thing a simulated player does with its finger, described before it is done.
#include <cstdint>
#include <string>

#include "platform/game_object.h"
#include "sim/action_scheduler.h"

namespace game::sim {

struct BotAction {
  enum class Kind { Tap, Drag, Press };
  Kind kind = Kind::Tap;
  engine::GameObject* what = nullptr;
  engine::GameObject* onto = nullptr;  // drags only
  SightKey key;                        // what the player noticed; stable while it stays in view
  std::string label;                   // for the trace

  static BotAction tap(engine::GameObject& object, std::string label);
  static BotAction drag(engine::GameObject& object, engine::GameObject& target, std::string label);
  static BotAction press(engine::GameObject& button, std::string label);
};

}  // namespace game::sim
