/*
 * Turns a JSON text into the coin and gem lists, or into a message naming the first thing wrong
 * with it. ParseFile reads the whole file and hands its text to Parse, which checks the syntax,
 * then the top level, then each list through read_list. A result is Ok only after both lists have
 * passed.
 */
#include "economy/xp_rewards.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json_messages.h"

namespace game {

using nlohmann::json;

namespace {

// Small enough that the cast to int in read_list loses nothing. The message there spells the limit
// out, so change both together.
constexpr long long kMaxReward = 1000000;

// Reads root[key] as a list of at least kMinEntries non-negative integers; message on failure.
std::string read_list(const json& root, const char* key, std::vector<int>& out) {
  // On failure `out` keeps the entries before the bad one; Parse then drops the whole object.
  const std::string at = std::string("\"") + key + "\"";
  if (!root.contains(key)) return at + ": is missing";
  const json& list = root[key];
  if (!list.is_array() || list.size() < XpRewards::kMinEntries) {
    return at + ": expected an array of at least " + std::to_string(XpRewards::kMinEntries) + " integers, got " +
           engine::shown_json(list);
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& value = list[i];
    // The upper bound is compared as unsigned before any conversion to signed. 1.0 parses as a
    // float, so it is refused.
    const bool ok = value.is_number_integer() && !(value.is_number_unsigned() && value.get<unsigned long long>() >
                                                                                      static_cast<unsigned long long>(kMaxReward)) &&
                    value.get<long long>() >= 0 && value.get<long long>() <= kMaxReward;
    if (!ok) return at + "[" + std::to_string(i) + "]: expected an integer 0-1000000, got " + engine::shown_json(value);
    out.push_back(static_cast<int>(value.get<long long>()));
  }
  return {};
}

}  // namespace

LoadResult<XpRewards> XpRewards::Parse(std::string_view json_text) {
  json root;
  try {
    root = json::parse(json_text);
  } catch (const json::parse_error& e) {
    return LoadResult<XpRewards>::Fail(engine::describe_json_syntax_error(json_text, e));
  }
  if (!root.is_object()) return LoadResult<XpRewards>::Fail("top level: expected an object, got " + engine::shown_json(root));
  XpRewards rewards;
  // The coin list is read first, so when both are bad only its message is reported.
  for (auto [key, list] : {std::pair{"XpCoinReward", &rewards.coins_}, std::pair{"XpGemReward", &rewards.gems_}}) {
    std::string error = read_list(root, key, *list);
    if (!error.empty()) return LoadResult<XpRewards>::Fail(std::move(error));
  }
  return LoadResult<XpRewards>::Ok(std::move(rewards));
}

LoadResult<XpRewards> XpRewards::ParseFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return LoadResult<XpRewards>::Fail(path.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  auto result = Parse(text.str());
  if (!result.ok()) result.error = path.string() + ": " + result.error;
  return result;
}

}  // namespace game
