#pragma once
// Messages about JSON files: where a syntax error is and what a wrong value looked like.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// "line L, column C: <what the parser expected>".

std::string describe_json_syntax_error(std::string_view text, const nlohmann::json::parse_error& error);

// A short rendering of a wrong value for a message.
std::string shown_json(const nlohmann::json& value);

}  // namespace engine
