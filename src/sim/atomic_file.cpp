/*
 * Replaces a file in one step: unusable paths are ruled out first, the text goes to a temporary
 * file, and a rename puts that in place. Failures up to the rename leave the old target as it was.
 */
#include "sim/atomic_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace game::sim {

namespace fs = std::filesystem;

namespace {

fs::path folder_of(const std::string& path) {
  // A bare name such as "out.txt" has an empty parent path, so the current folder stands in for
  // it.
  const fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? fs::path(".") : parent;
}

}  // namespace

std::optional<std::string> check_writable(const std::string& path) {
  if (path.empty()) return "no file name given";
  std::error_code ec;
  if (fs::is_directory(path, ec)) return "'" + path + "' is a folder, not a file";
  const fs::path folder = folder_of(path);
  if (!fs::is_directory(folder, ec)) return "cannot write '" + path + "': folder '" + folder.string() + "' does not exist";
  if (::access(folder.c_str(), W_OK) != 0)
    return "cannot write '" + path + "': folder '" + folder.string() + "' is not writable";
  return std::nullopt;
}

std::optional<std::string> write_file_atomically(const std::string& path, const std::string& text) {
  if (auto problem = check_writable(path)) return problem;
  // The process id keeps two processes writing the same target from sharing a temporary file.
  const std::string temp = path + ".tmp-" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write '" + temp + "': " + std::strerror(errno);
    out << text;
    // Buffered text is pushed out here so that a full disk shows in the stream state before the
    // rename; the end of the block then closes the file.
    out.flush();
    if (!out) {
      std::remove(temp.c_str());
      return "cannot write '" + temp + "': " + std::strerror(errno);
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return "cannot replace '" + path + "': " + ec.message();
  }
  return std::nullopt;
}

}  // namespace game::sim
