/*
 * Turns JSON values into short text for messages, either an excerpt or a phrase naming the kind.
 * shown_json has render walk the value into one string, with limits on depth, string length and
 * item count by size, and then cuts whatever is still too long.
 */
#include "platform/json_messages.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxShown = 60;
constexpr std::size_t kMaxStringShown = 40;
constexpr int kMaxDepthShown = 2;

// Replaces invalid UTF-8 instead of throwing, which matters because the callers cut strings by
// bytes and may split a character.
std::string dumped(const json& scalar) { return scalar.dump(-1, ' ', false, json::error_handler_t::replace); }

// Appends an excerpt of `value`, stopping once `out` is longer than the budget.
void render(const json& value, int depth, std::string& out) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    std::string shown = dumped(json(text.substr(0, kMaxStringShown)));
    // Goes in before the closing quote, so a shortened string keeps both its quotes.
    if (text.size() > kMaxStringShown) shown.insert(shown.size() - 1, "...");
    out += shown;
    return;
  }
  if (!value.is_structured()) {
    out += dumped(value);
    return;
  }
  const bool array = value.is_array();
  const char* open = array ? "[" : "{";
  const char* close = array ? "]" : "}";
  if (value.empty()) {
    out += std::string(open) + close;
    return;
  }
  if (depth >= kMaxDepthShown) {
    out += std::string(open) + "..." + close;
    return;
  }
  out += open;
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    // Tested before each item, so the last one may overrun the budget; shown_json trims that.
    if (out.size() > kMaxShown) {
      out += ", ...";
      break;
    }
    if (!first) out += ", ";
    first = false;
    if (!array) out += dumped(json(it.key().substr(0, kMaxStringShown))) + ": ";
    render(*it, depth + 1, out);
  }
  out += close;
}

}  // namespace

std::string shown_json(const json& value) {
  std::string text;
  render(value, 0, text);
  // Keeps 57 bytes and adds three dots, 60 in all.
  if (text.size() > kMaxShown) text = text.substr(0, kMaxShown - 3) + "...";
  return text;
}

std::string json_kind(const json& value) {
  switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "an array";
    case json::value_t::object: return "an object";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "the integer " + dumped(value);
    case json::value_t::number_float: return "the number " + dumped(value);
    default: return "a value of another kind";
  }
}

}  // namespace engine
