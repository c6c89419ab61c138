#pragma once
// The write-ahead log of a SQLite save, looked at before SQLite opens it. Left to itself
// SQLite takes a log whose header is not a log's for an empty one, rebuilds an index (-shm)
// it cannot read, and reads a log only up to the first frame that fails its checksum, so
// every change committed after that frame is dropped without a word. Here a damaged log or
// index is kept aside under a dated name, only the part SQLite can read stays in place, and
// what the dropped part held is told.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One sentence per damaged file found beside `save` ("its write-ahead log ... is damaged:
// ..."), empty when both are sound or another process is using them. `rows_query` selects
// (key, value) rows of the save, which name what a dropped part of the log held.
std::vector<std::string> check_save_log(const std::filesystem::path& save, const char* rows_query);

// `path` + ".damaged-<date>", or the first free "-2", "-3", ... after it.
std::filesystem::path damaged_name_for(const std::filesystem::path& path);

}  // namespace engine
