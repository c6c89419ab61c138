/*
 * Loads a file in one go, checking first for a missing path or a folder so that each gets its own
 * reason.
 */
#include "economy/data_file.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace game {

std::string read_data_file(const std::filesystem::path& path, std::string& text) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return "does not exist";
  if (std::filesystem::is_directory(status)) return "is a folder, not a file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string("cannot be opened: ") + std::strerror(errno);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return "cannot be read";
  // Assigned only on success, so after a failure the caller's text is unchanged.
  text = buffer.str();
  return {};
}

}  // namespace game
