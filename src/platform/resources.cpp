#include "platform/resources.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"

namespace engine {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Resources::default_root() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The build tree keeps assets/ beside the program; an installation keeps them under share/.
    for (const auto& candidate : {exe.parent_path() / "assets", exe.parent_path() / TT_INSTALLED_ASSETS_FROM_BIN}) {
      if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal();
    }
  }
  return TT_SOURCE_ASSETS_DIR;
}

std::optional<std::filesystem::path> Resources::path_of(std::string_view name) const {
  // Names are resource names, not paths: nothing may climb out of the assets folder.
  if (name.empty() || name.find("..") != std::string_view::npos || name.front() == '/') return {};
  // The bare name is tried first, so "a.txt" works as given; for "a", a.json wins over a.txt.
  for (const char* ext : {"", ".json", ".txt"}) {
    auto candidate = root_ / (std::string(name) + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  auto path = path_of(name);
  if (!path) {
    log_error("resource \"{}\" not found in {}", name, root_.string());
    return {};
  }
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    log_error("resource \"{}\" cannot be read: {}", name, path->string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
