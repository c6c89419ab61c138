#pragma once
// Turns a JSON parser failure into "line L, column C: <what the parser expected>".
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace game {

std::string describe_json_syntax_error(std::string_view text, const nlohmann::json::parse_error& error);

// A short rendering of a wrong value for a message.
std::string shown_json(const nlohmann::json& value);

}  // namespace game
