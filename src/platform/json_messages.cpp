/*
 * Turns JSON parse errors and wrong values into short message text.
 */
#include "platform/json_messages.h"

namespace engine {

std::string describe_json_syntax_error(std::string_view text, const nlohmann::json::parse_error& error) {
  // error.byte is 1-based and points at the character the parser stopped on.
  const std::size_t offset = error.byte == 0 ? 0 : error.byte - 1;
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  // Drops the library's own position prefix up to the colon after "column "; without one the whole
  // text stays.
  const std::string what = error.what();
  const auto at = what.find("column ");
  const auto colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
  const std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail;
}

std::string shown_json(const nlohmann::json& value) {
  // Invalid UTF-8 is replaced instead of throwing. Long text becomes 57 bytes plus three dots.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > 60) text = text.substr(0, 57) + "...";
  return text;
}

}  // namespace engine
