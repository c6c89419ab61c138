/*
 * Keeps preferences in a hash map of int, float or string values, and opens the SQLite-backed
 * store for the saved game. Reads share one lookup and then check the stored type, so nothing is
 * converted between types; a write replaces both the value and its type.
 */
#include "platform/preference_store.h"

#include "platform/sqlite_preference_store.h"

namespace engine {

// The result points into the map, so it is valid only until that key is deleted or the map is
// cleared.
const MemoryPreferenceStore::Value* MemoryPreferenceStore::find(std::string_view key) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? nullptr : &it->second;
}

int MemoryPreferenceStore::GetInt(std::string_view key, int default_value) const {
  const Value* v = find(key);
  // The type is checked before std::get, which throws on a mismatch. After SetFloat("x", 2.0f),
  // GetInt("x", 7) returns 7, not 2.
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : default_value;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float default_value) const {
  const Value* v = find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : default_value;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view default_value) const {
  const Value* v = find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v)
                                                      : std::string(default_value);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { values_[std::string(key)] = value; }
void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
}
bool MemoryPreferenceStore::HasKey(std::string_view key) const { return find(key) != nullptr; }
// Deleting a key that is not there does nothing.
void MemoryPreferenceStore::DeleteKey(std::string_view key) { values_.erase(std::string(key)); }
void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

// An empty path selects the default location.
std::unique_ptr<PreferenceStore> open_preference_store(const std::string& path) {
  // The SQLite store never fails to construct: a damaged file is moved aside, an unusable
  // one falls back to memory, each with a clear line.
  return std::make_unique<SqlitePreferenceStore>(path.empty() ? SqlitePreferenceStore::DefaultPath()
                                                              : std::filesystem::path(path));
}

}  // namespace engine
