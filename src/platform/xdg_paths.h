#pragma once
// Where the game keeps its files on the desktop, by the XDG base-directory rules: the saved
// game under the data home, settings under the config home, the debug log under the state
// home. A variable that is unset, empty or relative is ignored (the rules call relative paths
// invalid); then the default under $HOME is used, or under the working folder without $HOME.
#include <filesystem>

namespace engine::xdg {

std::filesystem::path data_dir();    // $XDG_DATA_HOME/threetables, else ~/.local/share/threetables
std::filesystem::path config_dir();  // $XDG_CONFIG_HOME/threetables, else ~/.config/threetables
std::filesystem::path state_dir();   // $XDG_STATE_HOME/threetables, else ~/.local/state/threetables

}  // namespace engine::xdg
