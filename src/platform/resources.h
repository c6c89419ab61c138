#pragma once
// Text files shipped in assets/, loaded by name ("EconomySheet" finds EconomySheet.json).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  explicit Resources(std::filesystem::path root = default_root());
  // The text of the named resource; a missing one is logged and gives nothing.
  std::optional<std::string> LoadText(std::string_view name) const;
  std::optional<std::filesystem::path> path_of(std::string_view name) const;
  const std::filesystem::path& root() const { return root_; }

  // assets/ next to the running program (the build tree), else the installed assets relative
  // to it (<prefix>/share/threetables/assets), else the source tree's.
  static std::filesystem::path default_root();

 private:
  std::filesystem::path root_;
};

}  // namespace engine
