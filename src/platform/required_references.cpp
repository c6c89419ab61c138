/*
 * Collects the references that the components of a scene report as unset and turns them into one
 * error, with `require_references` logging and throwing whatever `missing_references` finds.
 */
#include "platform/required_references.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace engine {

std::vector<std::string> missing_references(const Scene& scene) {
  std::vector<std::string> lines;
  for (const auto& object : scene.objects()) {
    for (const auto& component : object->components()) {
      // A new collector for each component keeps one component's missing fields from being listed
      // under the next.
      RequiredReferences refs;
      component->ListRequiredReferences(refs);
      for (const std::string& field : refs.missing())
        lines.push_back(component->type_name() + " on \"" + object->name + "\" has no " + field);
    }
  }
  return lines;
}

void require_references(const Scene& scene) {
  const std::vector<std::string> missing = missing_references(scene);
  if (missing.empty()) return;
  // All lines go into one message, so a single failed build shows every unwired field.
  std::string message = "scene \"" + scene.name() + "\" is built without what it needs:";
  for (const std::string& line : missing) message += "\n  " + line;
  log_error("{}", message);
  throw std::logic_error(message);
}

}  // namespace engine
