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

}  // namespace game
