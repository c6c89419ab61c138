/*
 * Turns JSON text into two reward lists, or into a failure that names the place and what was wrong
 * there. Parse checks the outer shape and has read_list check and copy each list; the first fault
 * ends the reading, so a partly filled result never leaves Parse.
 */
#include "economy/xp_rewards.h"

#include <nlohmann/json.hpp>

#include "economy/data_file.h"
#include "platform/json_messages.h"
#include "platform/json_reader.h"

namespace game {

using nlohmann::json;

namespace {

// Small enough that the narrowing to int in read_list loses nothing. The message there spells the
// same limit out, so change both together.
constexpr long long kMaxReward = 1000000;

bool in_range(const json& value) {
  if (!value.is_number_integer()) return false;
  // Unsigned JSON numbers above the signed range must not wrap into the accepted range.
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= static_cast<unsigned long long>(kMaxReward);
  return value.get<long long>() >= 0 && value.get<long long>() <= kMaxReward;
}

// Reads root[key] as a list of at least kMinEntries non-negative integers; the place and the
// fault on failure.
std::pair<std::string, std::string> read_list(const json& root, const char* key, std::vector<int>& out) {
  const std::string at = std::string("\"") + key + "\"";
  if (!root.contains(key)) return {at, "is missing"};
  const json& list = root[key];
  if (!list.is_array() || list.size() < XpRewards::kMinEntries) {
    return {at, "expected an array of at least " + std::to_string(XpRewards::kMinEntries) + " integers, got " +
                    engine::shown_json(list)};
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& value = list[i];
    if (!in_range(value)) {
      return {at + "[" + std::to_string(i) + "]", "expected an integer 0-1000000, got " + engine::shown_json(value)};
    }
    out.push_back(static_cast<int>(value.get<long long>()));
  }
  return {};
}

}  // namespace

LoadResult<XpRewards> XpRewards::Parse(std::string_view json_text) {
  const engine::JsonReadResult read = engine::read_json(json_text);
  if (!read.ok()) return LoadResult<XpRewards>::Fail(read);
  const json& root = read.value;
  if (!root.is_object()) return LoadResult<XpRewards>::Fail("top level", "expected an object, got " + engine::shown_json(root));
  XpRewards rewards;
  // Coins are read first, so their fault is the one reported when both lists are bad. The lengths
  // are not compared with each other.
  for (auto [key, list] : {std::pair{"XpCoinReward", &rewards.coins_}, std::pair{"XpGemReward", &rewards.gems_}}) {
    auto [at, what] = read_list(root, key, *list);
    if (!what.empty()) return LoadResult<XpRewards>::Fail(at, what);
  }
  return LoadResult<XpRewards>::Ok(std::move(rewards));
}

LoadResult<XpRewards> XpRewards::ParseFile(const std::filesystem::path& path) {
  return parse_data_file<XpRewards>(path, [](std::string_view text) { return Parse(text); });
}

}  // namespace game
