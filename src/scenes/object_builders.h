#pragma once
// The smallest builders of scene content: a positioned object, a sprite, an interface picture.
#include <string>

#include "platform/game_object.h"
#include "platform/image.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"

namespace game::build {

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::GameObject* parent, engine::Vec3 at);
engine::SpriteRenderer& sprite(engine::GameObject& o, const std::string& picture, engine::Vec2 size, int order);
engine::Image& image(engine::GameObject& o, const std::string& picture, engine::Vec2 size, bool blocks_pointer);

// The engine's names the scene builders write their layouts in.
namespace names {
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
}  // namespace names

}  // namespace game::build
