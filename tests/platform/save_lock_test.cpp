#include "platform/save_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/sqlite_temp_dir.h"

namespace {

using engine::SaveLock;

// Runs `body` in a child process and returns what it wrote to the pipe.
template <class Body>
std::string in_child(Body body) {
  int fds[2];
  if (::pipe(fds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    const std::string said = body();
    if (::write(fds[1], said.data(), said.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string said;
  char buffer[512];
  ssize_t got = 0;
  while ((got = ::read(fds[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  ::waitpid(child, nullptr, 0);
  return said;
}

TEST(SaveLockTest, ASecondProgramIsToldWhoHoldsTheSave) {
  tt_test::TempDir dir;
  const auto save = dir / "saves" / "prefs.sqlite3";
  std::string problem;
  auto held = SaveLock::acquire(save, problem);
  ASSERT_TRUE(held) << problem;

  const std::string refused = in_child([&] {
    std::string why;
    return SaveLock::acquire(save, why) ? std::string("acquired") : why;
  });
  EXPECT_NE(refused.find("saved game " + save.string() + " is in use by"), std::string::npos) << refused;
  EXPECT_NE(refused.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << refused;

  held.reset();
  EXPECT_EQ(in_child([&] {
              std::string why;
              return SaveLock::acquire(save, why) ? std::string("acquired") : why;
            }),
            "acquired");
}

std::string acquire_in_child(const std::filesystem::path& save) {
  return in_child([&] {
    std::string why;
    return SaveLock::acquire(save, why) ? std::string("acquired") : why;
  });
}

// The lock is on the file, not on its name: every other way of naming the same file is
// refused like the same path, whichever name the first program used.
TEST(SaveLockTest, AnotherNameOfTheSameFileIsRefusedLikeTheSamePath) {
  struct Case {
    const char* label;
    std::function<std::filesystem::path(const std::filesystem::path& save)> other_name;
  };
  const std::vector<Case> cases = {
      {"symbolic link",
       [](const auto& save) {
         std::filesystem::create_symlink(save.filename(), save.parent_path() / "link.sqlite3");
         return save.parent_path() / "link.sqlite3";
       }},
      {"hard link",
       [](const auto& save) {
         std::filesystem::create_directories(save.parent_path() / "elsewhere");
         std::filesystem::create_hard_link(save, save.parent_path() / "elsewhere" / "copy.sqlite3");
         return save.parent_path() / "elsewhere" / "copy.sqlite3";
       }},
      {"dot-dot path",
       [](const auto& save) {
         std::filesystem::create_directories(save.parent_path() / "x");
         return save.parent_path() / "." / "x" / ".." / save.filename();
       }},
      {"symbolic link to the folder",
       [](const auto& save) {
         std::filesystem::create_directory_symlink(save.parent_path(), save.parent_path().parent_path() / "alias");
         return save.parent_path().parent_path() / "alias" / save.filename();
       }},
  };
  for (const Case& c : cases) {
    for (const bool first_by_other_name : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (first_by_other_name ? ", held through it" : ", held by the path"));
      tt_test::TempDir dir;
      const auto save = dir / "saves" / "prefs.sqlite3";
      std::filesystem::create_directories(save.parent_path());
      std::ofstream(save) << "";
      const auto other = c.other_name(save);
      const auto& held_name = first_by_other_name ? other : save;
      const auto& second_name = first_by_other_name ? save : other;
      std::string problem;
      auto held = SaveLock::acquire(held_name, problem);
      ASSERT_TRUE(held) << problem;
      const std::string refused = acquire_in_child(second_name);
      EXPECT_NE(refused.find("saved game " + second_name.string() + " is in use by"), std::string::npos) << refused;
      EXPECT_NE(refused.find("(process " + std::to_string(::getpid()) + ")"), std::string::npos) << refused;
      held.reset();
      EXPECT_EQ(acquire_in_child(second_name), "acquired");
    }
  }
}

// On a fresh start the save does not exist yet: a link made to where it will be is refused
// all the same, and the save file is there (empty) once the lock is held.
TEST(SaveLockTest, AFreshSaveIsLockedBeforeItsFileExists) {
  tt_test::TempDir dir;
  const auto save = dir / "prefs.sqlite3";
  std::filesystem::create_symlink("prefs.sqlite3", dir / "link.sqlite3");
  std::string problem;
  auto held = SaveLock::acquire(dir / "link.sqlite3", problem);
  ASSERT_TRUE(held) << problem;
  EXPECT_TRUE(std::filesystem::is_regular_file(save));
  EXPECT_EQ(std::filesystem::file_size(save), 0u);
  EXPECT_NE(acquire_in_child(save).find("is in use by"), std::string::npos);
}

// A damaged save is moved aside and a fresh file takes its name while the run goes on: the
// name stays locked.
TEST(SaveLockTest, ASaveReplacedDuringTheRunStaysLocked) {
  tt_test::TempDir dir;
  const auto save = dir / "prefs.sqlite3";
  std::string problem;
  auto held = SaveLock::acquire(save, problem);
  ASSERT_TRUE(held) << problem;
  std::filesystem::rename(save, dir / "prefs.sqlite3.damaged-1");
  std::ofstream(save) << "";
  EXPECT_NE(acquire_in_child(save).find("is in use by"), std::string::npos);
}

// A holder killed without a chance to clean up leaves its lock file, naming a dead process;
// the next program takes the save all the same.
TEST(SaveLockTest, TheLockOfAKilledHolderNeverBlocks) {
  tt_test::TempDir dir;
  const auto save = dir / "prefs.sqlite3";
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::string why;
    auto lock = SaveLock::acquire(save, why);
    const char ready = lock ? 'y' : 'n';
    if (::write(fds[1], &ready, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char ready = 0;
  ASSERT_EQ(::read(fds[0], &ready, 1), 1);
  ASSERT_EQ(ready, 'y');
  std::string problem;
  EXPECT_FALSE(SaveLock::acquire(save, problem));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(fds[0]);
  ::close(fds[1]);

  std::ifstream left(SaveLock::lock_file_of(save));
  std::string dead_holder;
  std::getline(left, dead_holder);
  EXPECT_EQ(dead_holder.rfind(std::to_string(child) + " ", 0), 0u) << dead_holder;
  EXPECT_TRUE(SaveLock::acquire(save, problem)) << problem;
}

}  // namespace
