#pragma once
// Reading one of the shipped data files from disk for a reader: a message names the file
// first, then the place inside it.
#include <filesystem>
#include <string>
#include <string_view>

#include "economy/load_result.h"

namespace game {

// Reads the whole file into `text`; on failure, the reason ("is a folder, not a file", ...).
std::string read_data_file(const std::filesystem::path& path, std::string& text);

template <class T, class Parse>
LoadResult<T> parse_data_file(const std::filesystem::path& path, Parse&& parse) {
  std::string text;
  if (std::string problem = read_data_file(path, text); !problem.empty()) {
    LoadResult<T> failed = LoadResult<T>::Fail("whole file", problem);
    failed.error = path.string() + ": " + problem;
    return failed;
  }
  LoadResult<T> result = parse(std::string_view(text));
  if (!result.ok()) result.error = path.string() + ": " + result.error;
  return result;
}

}  // namespace game
