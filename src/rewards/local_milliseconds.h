#pragma once
// The wheel's saved moments: local date and time in milliseconds since 1 January of year 1,
// written as decimal text (the tick count of 100 ns divided by 10000).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/wall_clock.h"

namespace game {

std::int64_t local_milliseconds(engine::WallClock::TimePoint moment);
// The stored text as a moment; nothing for text that is not a plain decimal number in range.
std::optional<std::int64_t> parse_milliseconds(std::string_view text);
std::string format_milliseconds(std::int64_t milliseconds);

}  // namespace game
