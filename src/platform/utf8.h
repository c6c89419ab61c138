#pragma once
// Counting and cutting UTF-8 text by characters (code points), for text that people type.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace engine::utf8 {

// The first code point of `text` and how many bytes it took; {0, 0} when it does not start
// with a well-formed character.
std::pair<char32_t, std::size_t> decode(std::string_view text);
// Number of characters.
std::size_t length(std::string_view text);
// Byte offset of character `index` (the end when there are fewer).
std::size_t offset_of(std::string_view text, std::size_t index);
// The well-formed characters of `text` that are not control characters; the rest is dropped.
std::string printable(std::string_view text);

}  // namespace engine::utf8
