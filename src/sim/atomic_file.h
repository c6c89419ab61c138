#pragma once
// Writes a whole file or nothing: the text goes to a temporary file beside the target,
// which is then renamed over it.
#include <optional>
#include <string>

namespace game::sim {

// An error message naming the path, or nothing on success.
std::optional<std::string> write_file_atomically(const std::string& path, const std::string& text);
// Whether a file can be created at `path` (its folder exists and is writable); a message if not.
std::optional<std::string> check_writable(const std::string& path);

}  // namespace game::sim
