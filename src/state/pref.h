#pragma once
// A saved integer: every read and write goes straight to the preference store.
//   Preferences::total_coins += 5;  int c = Preferences::total_coins;
#include <string>

namespace game {

class IntPref {
 public:
  constexpr IntPref(const char* key, int default_value) : key_(key), default_(default_value) {}
  int get() const;
  void set(int value) const;
  operator int() const { return get(); }
  const IntPref& operator=(int value) const {
    set(value);
    return *this;
  }
  const IntPref& operator+=(int delta) const {
    set(get() + delta);
    return *this;
  }
  const IntPref& operator-=(int delta) const {
    set(get() - delta);
    return *this;
  }
  const char* key() const { return key_; }
  int default_value() const { return default_; }

 private:
  const char* key_;
  int default_;
};

// A saved integer per level (a star rating, a pace): the key is the prefix followed by the
// level number ("T2Level_Rating7"); a missing key reads 0.
class LevelPrefs {
 public:
  constexpr explicit LevelPrefs(const char* prefix) : prefix_(prefix) {}
  int get(int level) const;
  void set(int level, int value) const;
  std::string key(int level) const { return prefix_ + std::to_string(level); }
  const char* prefix() const { return prefix_; }

 private:
  const char* prefix_;
};

}  // namespace game
