#pragma once
// The picture names the game's art can draw. The order catalogue names a picture for every
// layer of every dish; a name the art does not know would show as a blank in an order bubble,
// so the catalogue is refused with the name and its place. The game and the simulator both
// hold the data to the art's picture table; a run whose table cannot be read (or a test
// without one) leaves the set unknown and nothing is checked.
#include <functional>
#include <string_view>

namespace engine {
class Runtime;
}

namespace game {

class KnownPictures {
 public:
  using Contains = std::function<bool(std::string_view picture)>;

  void set(Contains contains) { contains_ = std::move(contains); }
  bool known() const { return static_cast<bool>(contains_); }
  // True when no art was given, or the art has the picture.
  bool allows(std::string_view picture) const { return !contains_ || contains_(picture); }

 private:
  Contains contains_;
};

// Makes the art's picture table the runtime's known pictures: one check for both programs.
void hold_pictures_to_the_art(engine::Runtime& runtime);

}  // namespace game
