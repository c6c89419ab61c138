/*
 * Resolves the three folders by one rule, reading the environment anew on each call; the paths are
 * only computed, and no folder is created.
 */
#include "platform/xdg_paths.h"

#include <cstdlib>

namespace engine::xdg {

namespace {

namespace fs = std::filesystem;

constexpr const char* kGameFolder = "threetables";

fs::path game_dir(const char* variable, const fs::path& under_home) {
  if (const char* value = std::getenv(variable); value && *value && fs::path(value).is_absolute())
    return fs::path(value) / kGameFolder;
  const char* home = std::getenv("HOME");
  // An empty base makes the result relative, such as .config/threetables, which depends on the
  // working folder.
  const fs::path base = home && *home ? fs::path(home) : fs::path();
  return base / under_home / kGameFolder;
}

}  // namespace

fs::path data_dir() { return game_dir("XDG_DATA_HOME", fs::path(".local") / "share"); }
fs::path config_dir() { return game_dir("XDG_CONFIG_HOME", ".config"); }
fs::path state_dir() { return game_dir("XDG_STATE_HOME", fs::path(".local") / "state"); }

}  // namespace engine::xdg
