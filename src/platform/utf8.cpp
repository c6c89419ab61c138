/*
 * Strictness differs by task here. Counting and offsets look only at the top two bits of each
 * byte, so malformed text never makes them fail, while filtering decodes each sequence in full
 * and, after a bad one, moves on by a single byte to find the next good start.
 */
#include "platform/utf8.h"

namespace engine::utf8 {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed sequence that starts at `i`, or 0 (C1 controls count as not well formed).
std::size_t sequence_length(std::string_view text, std::size_t i) {
  const auto [code, length] = decode(text.substr(i));
  // These controls take two bytes, so the n > 1 test in printable would let them through;
  // returning 0 makes it drop them instead.
  if (code >= 0x80 && code < 0xA0) return 0;
  return length;
}

}  // namespace

std::pair<char32_t, std::size_t> decode(std::string_view text) {
  if (text.empty()) return {0, 0};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code = 0;
  if (lead < 0x80) return {lead, 1};
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
  } else {
    return {0, 0};
  }
  if (text.size() < length) return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {0, 0};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, surrogates and values past the Unicode range: C0 80 decodes to 0,
  // below the 0x80 minimum for two bytes.
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {code, length};
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text)
    if (!is_continuation(static_cast<unsigned char>(c))) ++count;
  return count;
}

std::size_t offset_of(std::string_view text, std::size_t index) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < text.size(); ++i) {
    if (is_continuation(static_cast<unsigned char>(text[i]))) continue;
    // Counts lead bytes before this one: in C3 A9 61, index 1 skips the A9 and returns offset 2.
    if (seen++ == index) return i;
  }
  return text.size();
}

std::string printable(std::string_view text) {
  std::string kept;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = sequence_length(text, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i]);
    if (n > 1 || (c >= 0x20 && c != 0x7f)) kept.append(text.substr(i, n));
    i += n;
  }
  return kept;
}

}  // namespace engine::utf8
