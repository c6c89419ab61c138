/*
 * Checks how the data, config and state folders are chosen from the environment. An absolute path
 * in a folder's own variable is used, a relative one is ignored in favour of a folder under HOME,
 * and with neither variable set the result is a relative path. A table drives the cases, and
 * scoped guards set both variables around each call.
 */
#include "platform/xdg_paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable. The old value is copied into a string first, because
  // setenv() may invalidate the pointer from getenv().
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1); else ::unsetenv(name_);
  }
  // A copy would restore the variable a second time, at the end of its own scope.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Not owned: the name must outlive the guard, as the literals here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(XdgPaths, EachFolderFollowsItsVariableAndFallsBackUnderHome) {
  struct Case {
    std::filesystem::path (*dir)();
    const char* variable;
    const char* value;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {&xdg::data_dir, "XDG_DATA_HOME", "/srv/data", "/home/p", "/srv/data/threetables"},
      {&xdg::data_dir, "XDG_DATA_HOME", "relative/dir", "/home/p", "/home/p/.local/share/threetables"},
      {&xdg::data_dir, "XDG_DATA_HOME", nullptr, nullptr, ".local/share/threetables"},
      {&xdg::config_dir, "XDG_CONFIG_HOME", "/etc/cfg", "/home/p", "/etc/cfg/threetables"},
      {&xdg::config_dir, "XDG_CONFIG_HOME", "", "/home/p", "/home/p/.config/threetables"},
      {&xdg::state_dir, "XDG_STATE_HOME", "/var/st", "/home/p", "/var/st/threetables"},
      {&xdg::state_dir, "XDG_STATE_HOME", "rel", "/home/p", "/home/p/.local/state/threetables"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + "=" + (c.value ? c.value : "(unset)"));
    const ScopedEnv variable(c.variable, c.value);
    const ScopedEnv home("HOME", c.home);
    EXPECT_EQ(c.dir(), std::filesystem::path(c.expected));
  }
}

}  // namespace
}  // namespace engine
