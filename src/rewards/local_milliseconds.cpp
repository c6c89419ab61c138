#include "rewards/local_milliseconds.h"

#include <charconv>
#include <ctime>

namespace game {

namespace {

// 1 January 1970 counted from 1 January of year 1, in milliseconds.
constexpr std::int64_t kUnixEpoch = 62'135'596'800'000;
// Year 9999 ends here; a moment beyond is not one the wheel ever wrote.
constexpr std::int64_t kLatest = 315'537'897'599'999;

std::int64_t utc_offset_seconds(std::time_t when) {
  std::tm local{};
  if (!localtime_r(&when, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace

std::int64_t local_milliseconds(engine::WallClock::TimePoint moment) {
  const auto since_unix = std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(since_unix / 1000);
  return kUnixEpoch + since_unix + utc_offset_seconds(seconds) * 1000;
}

std::optional<std::int64_t> parse_milliseconds(std::string_view text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || text.empty() || value < 0 || value > kLatest) return std::nullopt;
  return value;
}

std::string format_milliseconds(std::int64_t milliseconds) { return std::to_string(milliseconds); }

}  // namespace game
