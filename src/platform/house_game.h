#pragma once
// One of the maker's own games, as the house adverts show it.
#include <string>

namespace engine {

struct HouseGame {
  std::string title;
  std::string picture;  // picture id of the art table
  std::string link;     // http or https address of the game's page
  std::string tagline;
};

}  // namespace engine
