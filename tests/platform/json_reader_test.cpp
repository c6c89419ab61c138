/*
 * Feeds JSON text to read_json and checks both sides of its result: the parsed value when ok()
 * holds, or the path, reason and position of the fault when it does not. The refusal cases run
 * through one table, while nested() builds the inputs that probe the depth limit from either side.
 * Values that parse are then also used to check that shown_json keeps its excerpts short.
 */
#include "platform/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/json_messages.h"

namespace {

using engine::read_json;

std::string nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

// Each input is refused with the path of its fault, and the message never carries the text
// the parser was reading when it stopped.
TEST(JsonReaderTest, RefusesWhatCannotBeReadWithAPathAndNoEcho) {
  struct Case {
    std::string text;
    std::string where;
    std::string what;
  };
  // A nesting of 65 is the smallest refused depth, and 100000 shows that the reported path stays
  // short, keeping six indices at each end. Both password cases contain Pa55, which the loop looks
  // for in the message.
  const std::vector<Case> cases = {
      {R"({"a": [1, 2, 1e999]})", "$.a[2]", "number out of range"},
      {R"({"a": -1e999})", "$.a", "number out of range"},
      {R"({"a": 1, "b": {"c": 2, "d": 0, "c": 3}})", "$.b.c", "key \"c\" appears twice"},
      {nested(100000), "$[0][0][0][0][0][0]...[0][0][0][0][0][0]", "nested deeper than 64 levels"},
      {nested(65), "$[0][0][0][0][0][0]...[0][0][0][0][0][0]", "nested deeper than 64 levels"},
      {R"({"mail": {"password": "se\cret-Pa55"}})", "$.mail.password", "invalid string"},
      {R"({"mail": {"password": "unclosed-Pa55)", "$.mail.password", "missing closing quote"},
      {R"({"odd key!": [true, nul]})", R"($["odd key!"][1])", "invalid literal"},
      {"[1, 2] 3", "$", "unexpected number literal; expected end of input"},
      {"", "$", "unexpected end of input"},
  };
  for (const Case& c : cases) {
    // The deepest input is 200001 characters long, so only its start goes into the trace.
    SCOPED_TRACE(c.text.substr(0, 60));
    const auto read = read_json(c.text);
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.where, c.where);
    EXPECT_NE(read.what.find(c.what), std::string::npos) << read.what;
    EXPECT_EQ(read.message().find("Pa55"), std::string::npos) << read.message();
    EXPECT_EQ(read.message().find("last read"), std::string::npos) << read.message();
  }
}

TEST(JsonReaderTest, SyntaxFaultsNameLineAndColumn) {
  const auto read = read_json("{\n  \"mail\": {\n    \"port\": 25,,\n  }\n}\n");
  ASSERT_FALSE(read.ok());
  EXPECT_EQ(read.line, 3u);
  // Columns count from 1: four spaces, "port" in 5 to 10, the colon in 11, 25 in 13 and 14, so the
  // second comma is in 16.
  EXPECT_EQ(read.column, 16u);
  // Searching with rfind from position 0 makes this a prefix check.
  EXPECT_EQ(read.message().rfind("line 3, column 16 (at $.mail.port): syntax error", 0), 0u) << read.message();
}

TEST(JsonReaderTest, AcceptsOrdinaryJsonUpToTheDepthLimit) {
  const auto read = read_json(R"({"n": [1, -2, 3.5, 18446744073709551615, 1e308], "s": "x", "o": {}, "t": null})");
  ASSERT_TRUE(read.ok()) << read.message();
  // This is the largest unsigned 64-bit value; a detour through double would round it.
  EXPECT_EQ(read.value["n"][3].get<unsigned long long>(), 18446744073709551615ull);
  EXPECT_TRUE(read.value["o"].is_object());
  EXPECT_TRUE(read_json(nested(64)).ok());
  // 64 opening brackets, the digit and 64 closing brackets make 129 characters.
  EXPECT_EQ(read_json(nested(64)).value.dump().size(), 129u);
}

TEST(JsonMessagesTest, ExcerptsStayShortWhateverTheValue) {
  const auto deep = read_json(nested(60));
  ASSERT_TRUE(deep.ok());
  EXPECT_EQ(engine::shown_json(deep.value), "[[[...]]]");
  nlohmann::json wide = nlohmann::json::array();
  for (int i = 0; i < 100000; ++i) wide.push_back(std::string(100, 'x'));
  EXPECT_LE(engine::shown_json(wide).size(), 60u);
  EXPECT_EQ(engine::shown_json(nlohmann::json("abc")), "\"abc\"");
  EXPECT_EQ(engine::shown_json(nlohmann::json{{"a", 1}}), "{\"a\": 1}");
}

}  // namespace
