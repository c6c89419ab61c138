#pragma once
// The outcome of reading a data file: the value, or a message that says what is wrong and where.
#include <optional>
#include <string>
#include <utility>

namespace game {

template <class T>
struct LoadResult {
  std::optional<T> value;
  std::string error;

  static LoadResult Ok(T loaded) { return LoadResult{std::move(loaded), {}}; }
  static LoadResult Fail(std::string message) { return LoadResult{std::nullopt, std::move(message)}; }
  bool ok() const { return value.has_value(); }
};

}  // namespace game
