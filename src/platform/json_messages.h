#pragma once
// Short renderings of JSON values for messages about data files.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// A short excerpt of a wrong value: at most about 60 characters and two levels deep, so a
// huge or deeply nested value costs nothing to show.
std::string shown_json(const nlohmann::json& value);

// What kind of value it is ("a string", "an array", ...), for files whose values must not be
// echoed.
std::string json_kind(const nlohmann::json& value);

}  // namespace engine
