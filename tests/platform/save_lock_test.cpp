#include "platform/save_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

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
