/*
 * Installs a picture check that shares ownership of the art's table, so the table lives as long as
 * the check.
 */
#include "economy/known_pictures.h"

#include "platform/picture_table.h"
#include "platform/runtime.h"

namespace game {

void hold_pictures_to_the_art(engine::Runtime& runtime) {
  const std::shared_ptr<const engine::PictureTable> table = engine::game_picture_table();
  if (!table) return;
  runtime.global<KnownPictures>().set([table](std::string_view picture) { return table->contains(picture); });
}

}  // namespace game
