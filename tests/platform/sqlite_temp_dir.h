/*
 * Claims the directory in the constructor and deletes it with everything inside in the destructor,
 * so a test keeps one instance alive while it uses paths built from it.
 */
#pragma once
// A private directory for one test, under $TT_TEST_TMP when set, removed afterwards.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace tt_test {

class TempDir {
 public:
  TempDir() {
    const char* base = std::getenv("TT_TEST_TMP");
    std::filesystem::path root = base && *base ? std::filesystem::path(base) : std::filesystem::path("/tmp");
    std::error_code ec;
    std::filesystem::create_directories(root, ec);
    std::string pattern = (root / "tt-XXXXXX").string();
    // mkdtemp fills in the X characters inside pattern itself. On failure path_ stays empty, and
    // the destructor then removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace tt_test
