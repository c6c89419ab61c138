#pragma once
// The outcome of reading a data file: the value, or a message that says what is wrong and where.
#include <optional>
#include <string>
#include <utility>

#include "platform/json_reader.h"

namespace game {

template <class T>
struct LoadResult {
  std::optional<T> value;
  std::string where;  // the place of the fault in the file (a JSON path or "line L, column C")
  std::string error;  // the whole message, starting with `where`

  static LoadResult Ok(T loaded) { return LoadResult{std::move(loaded), {}, {}}; }
  static LoadResult Fail(std::string at, const std::string& what) {
    std::string message = at + ": " + what;
    return LoadResult{std::nullopt, std::move(at), std::move(message)};
  }
  static LoadResult Fail(const engine::JsonReadResult& read) {
    const std::string at = read.line ? "line " + std::to_string(read.line) + ", column " + std::to_string(read.column)
                                     : read.where;
    return LoadResult{std::nullopt, at, read.message()};
  }
  bool ok() const { return value.has_value(); }
};

}  // namespace game
