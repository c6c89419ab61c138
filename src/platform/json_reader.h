#pragma once
// Reads JSON text into a tree without ever throwing or recursing on the input's nesting: the
// parse is event driven, nesting deeper than a limit is refused before the tree grows, a
// key that appears twice in one object is refused (the last would silently win), and a
// number that does not fit a double is refused. Every refusal names where it happened as
// a JSON path ("$.mail.port", "$[0][3]") and never echoes the text that was read, so a file
// holding a secret cannot leak it through a message.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct JsonReadLimits {
  std::size_t max_depth = 64;
};

struct JsonReadResult {
  nlohmann::json value;
  std::string where;       // JSON path of the fault; empty when the text was read
  std::size_t line = 0;    // 1-based position of a syntax fault; 0 when the fault has no position
  std::size_t column = 0;
  std::string what;        // what is wrong; empty when the text was read

  bool ok() const { return what.empty(); }
  // "line L, column C (at PATH): what", or "PATH: what" for faults found after the syntax.
  std::string message() const;
};

JsonReadResult read_json(std::string_view text, const JsonReadLimits& limits = {});

// JSON paths below `parent`: "$.mail", "$[\"odd key\"]", "$[3]". Long keys are shortened.
std::string json_path_key(const std::string& parent, std::string_view key);
std::string json_path_index(const std::string& parent, std::size_t index);

}  // namespace engine
