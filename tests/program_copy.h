#pragma once
// A copy of a built program beside a copy of the assets with one file changed. The programs
// find their assets next to themselves, so this is how a damaged installation looks to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tt_test {

inline std::filesystem::path copy_program_with_assets(const std::filesystem::path& program,
                                                      const std::filesystem::path& dir, const std::string& file,
                                                      const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  const fs::path copy = dir / "install";
  fs::create_directories(copy / "assets");
  fs::copy_file(program, copy / program.filename(), fs::copy_options::overwrite_existing);
  fs::copy(fs::canonical(program.parent_path() / "assets"), copy / "assets",
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::ifstream in(copy / "assets" / file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string changed = text.str();
  const auto at = changed.find(from);
  EXPECT_NE(at, std::string::npos) << from << " is not in " << file;
  if (at != std::string::npos) changed.replace(at, from.size(), to);
  std::ofstream(copy / "assets" / file, std::ios::binary | std::ios::trunc) << changed;
  return copy / program.filename();
}

}  // namespace tt_test
