#pragma once
// Persistent key-value store of the saved game. Every read takes a default that is returned
// when the key is missing or holds a value of another type; every write is durable when the
// call returns.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual int GetInt(std::string_view key, int default_value = 0) const = 0;
  virtual float GetFloat(std::string_view key, float default_value = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view default_value = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Why progress is not being saved (the file and the reason), once a store knows it cannot
  // keep what is written; empty while every write is kept.
  virtual std::string saving_problem() const { return {}; }
  // What the person was told when the store was opened that a window must show as well: a
  // damaged file moved aside, a damaged log kept aside and what it lost. Empty when nothing.
  virtual std::vector<std::string> notices() const { return {}; }
};

// The store of tests and of headless runs that keep nothing.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  int GetInt(std::string_view key, int default_value = 0) const override;
  float GetFloat(std::string_view key, float default_value = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const override;
  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

 private:
  using Value = std::variant<int, float, std::string>;
  const Value* find(std::string_view key) const;
  std::unordered_map<std::string, Value> values_;
};

// The saved game's store at `path`: SQLite, or a fresh in-memory store with a clear message
// when the file cannot be used at all.
std::unique_ptr<PreferenceStore> open_preference_store(const std::string& path);

}  // namespace engine
