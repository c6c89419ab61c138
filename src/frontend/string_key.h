#pragma once
// Transparent string hashing, so caches keyed by std::string can be searched with a
// string_view without building a string every frame.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace frontend {

struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  std::size_t operator()(const std::string& s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace frontend
