#include "platform/save_log_check.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The log's layout (sqlite.org/fileformat2.html#walformat): a 32-byte header, then frames of
// a 24-byte header and one page. Header fields are big-endian.
constexpr std::size_t kLogHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // the low bit tells the checksums' byte order
constexpr std::uint32_t kLogVersion = 3007000;
// The index (-shm) starts with two copies of a 48-byte header; the unix VFS takes its
// "some connection has it open" lock on byte 128.
constexpr std::size_t kIndexHeader = 48;
constexpr off_t kIndexInUseByte = 128;
constexpr std::size_t kLostShown = 6;

using Bytes = std::string;
using Rows = std::map<std::string, std::string>;

std::uint32_t big_endian(const Bytes& bytes, std::size_t at) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

void put_big_endian(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

struct Checksum {
  std::uint32_t s1 = 0, s2 = 0;
  bool operator==(const Checksum&) const = default;
};

// SQLite's running checksum over `length` bytes (a multiple of 8) at `at`.
Checksum add_to(Checksum sum, const Bytes& bytes, std::size_t at, std::size_t length, bool big_endian_words) {
  const auto word = [&](std::size_t i) {
    if (big_endian_words) return big_endian(bytes, i);
    const auto b = [&](std::size_t k) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + k])); };
    return b(3) << 24 | b(2) << 16 | b(1) << 8 | b(0);
  };
  for (std::size_t i = at; i + 8 <= at + length; i += 8) {
    sum.s1 += word(i) + sum.s2;
    sum.s2 += word(i + 4) + sum.s1;
  }
  return sum;
}

std::optional<Bytes> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// True while a connection of another process has the save open in WAL mode.
bool in_use_elsewhere(const fs::path& index) {
  const int fd = ::open(index.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct flock probe {};
  probe.l_type = F_WRLCK;
  probe.l_whence = SEEK_SET;
  probe.l_start = kIndexInUseByte;
  probe.l_len = 1;
  const bool used = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
  ::close(fd);
  return used;
}

// What SQLite makes of a log: where the frames it reads end, and the commits after that.
struct LogReading {
  bool is_log = false;
  std::size_t readable_end = 0;  // byte offset of the first frame SQLite does not read
  int lost_commits = 0;          // commits of this log's generation after that frame
  std::size_t lost_end = 0;      // end of the last of them
};

LogReading read_log(const Bytes& log) {
  LogReading reading;
  if (log.size() < kLogHeader || (big_endian(log, 0) & ~1u) != kMagic || big_endian(log, 4) != kLogVersion) return reading;
  const bool big_words = (big_endian(log, 0) & 1u) != 0;
  const std::uint32_t page_size = big_endian(log, 8);
  Checksum sum = add_to({}, log, 0, 24, big_words);
  if (page_size < 512 || page_size > 65536 || (page_size & (page_size - 1)) != 0 ||
      !(sum == Checksum{big_endian(log, 24), big_endian(log, 28)}))
    return reading;
  reading.is_log = true;
  const std::uint32_t salt1 = big_endian(log, 16), salt2 = big_endian(log, 20);
  const std::size_t frame_size = kFrameHeader + page_size;
  std::size_t at = kLogHeader;
  for (; at + frame_size <= log.size(); at += frame_size) {
    const bool ours = big_endian(log, at + 8) == salt1 && big_endian(log, at + 12) == salt2;
    sum = add_to(add_to(sum, log, at, 8, big_words), log, at + kFrameHeader, page_size, big_words);
    if (!ours || big_endian(log, at) == 0 || !(sum == Checksum{big_endian(log, at + 16), big_endian(log, at + 20)})) break;
  }
  reading.readable_end = at;
  for (; at + frame_size <= log.size(); at += frame_size) {
    const bool ours = big_endian(log, at + 8) == salt1 && big_endian(log, at + 12) == salt2;
    if (ours && big_endian(log, at + 4) != 0) {
      ++reading.lost_commits;
      reading.lost_end = at + frame_size;
    }
  }
  return reading;
}

// The log with the checksums of its unreadable part made whole again, up to its last commit:
// what the save would have held had the frames not been damaged.
Bytes mended(Bytes log, const LogReading& reading) {
  const bool big_words = (big_endian(log, 0) & 1u) != 0;
  const std::size_t frame_size = kFrameHeader + big_endian(log, 8);
  log.resize(reading.lost_end);
  Checksum sum = add_to({}, log, 0, 24, big_words);
  for (std::size_t at = kLogHeader; at + frame_size <= log.size(); at += frame_size) {
    if (at >= reading.readable_end) {
      put_big_endian(log, at + 8, big_endian(log, 16));
      put_big_endian(log, at + 12, big_endian(log, 20));
    }
    sum = add_to(add_to(sum, log, at, 8, big_words), log, at + kFrameHeader, frame_size - kFrameHeader, big_words);
    put_big_endian(log, at + 16, sum.s1);
    put_big_endian(log, at + 20, sum.s2);
  }
  return log;
}

// A private folder that is removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "threetables-log-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The rows a copy of the save with this log reads; nothing when it cannot be read.
std::optional<Rows> rows_with(const fs::path& folder, const Bytes& database, const Bytes& log, const char* query) {
  const fs::path copy = folder / "save.sqlite3";
  std::error_code ec;
  for (const char* leftover : {"-wal", "-shm"}) fs::remove(copy.string() + leftover, ec);
  if (!write_file(copy, database) || !write_file(copy.string() + "-wal", log)) return std::nullopt;
  sqlite3* db = nullptr;
  std::optional<Rows> rows;
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, query, -1, &stmt, nullptr) == SQLITE_OK) {
      rows.emplace();
      int rc = SQLITE_ROW;
      while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto text = [&](int column) {
          const unsigned char* t = sqlite3_column_text(stmt, column);
          return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                   : std::string("(none)");
        };
        (*rows)[text(0)] = text(1);
      }
      if (rc != SQLITE_DONE) rows.reset();
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return rows;
}

// "total_coins was 777, now 100; ..." for the values the mended log holds and the read one not.
std::string lost_values(const Rows& mended_rows, const Rows& read_rows) {
  std::string text;
  std::size_t shown = 0, more = 0;
  for (const auto& [key, value] : mended_rows) {
    const auto now = read_rows.find(key);
    if (now != read_rows.end() && now->second == value) continue;
    if (shown == kLostShown) {
      ++more;
      continue;
    }
    const std::string shown_value = value.size() > 24 ? value.substr(0, 21) + "..." : value;
    text += (shown++ ? "; " : "") + key + " was " + shown_value + ", now " + (now == read_rows.end() ? "unset" : now->second);
  }
  for (const auto& [key, value] : read_rows) {
    if (mended_rows.count(key)) continue;
    if (shown == kLostShown) {
      ++more;
      continue;
    }
    text += (shown++ ? "; " : "") + key + " was unset, now " + value;
  }
  if (more) text += "; and " + std::to_string(more) + " more";
  return text;
}

std::string what_was_lost(const fs::path& save, const Bytes& log, const LogReading& reading, const char* query) {
  const std::string changes = std::to_string(reading.lost_commits) + (reading.lost_commits == 1 ? " saved change" : " saved changes");
  const std::optional<Bytes> database = read_file(save);
  ScratchFolder scratch;
  std::optional<Rows> before, after;
  if (database && !scratch.path().empty()) {
    before = rows_with(scratch.path(), *database, mended(log, reading), query);
    after = rows_with(scratch.path(), *database, log.substr(0, reading.readable_end), query);
  }
  if (!before || !after) return changes + " after byte " + std::to_string(reading.readable_end) + " cannot be read";
  const std::string values = lost_values(*before, *after);
  return changes + " after byte " + std::to_string(reading.readable_end) + " cannot be read" +
         (values.empty() ? std::string() : " (lost: " + values + ")");
}

bool keep_aside(const fs::path& from, const fs::path& to, bool copy) {
  std::error_code ec;
  if (copy) {
    fs::copy_file(from, to, ec);
  } else {
    fs::rename(from, to, ec);
  }
  return !ec;
}

std::optional<std::string> check_index(const fs::path& index) {
  const std::optional<Bytes> bytes = read_file(index);
  // Short or blank indexes are what SQLite leaves while it makes one; it starts them over.
  if (!bytes || bytes->size() < 2 * kIndexHeader || bytes->find_first_not_of('\0') == Bytes::npos) return std::nullopt;
  std::uint32_t version = 0;
  std::memcpy(&version, bytes->data(), sizeof version);  // the index is in the machine's byte order
  const bool sound = version == kLogVersion && bytes->compare(0, kIndexHeader, *bytes, kIndexHeader, kIndexHeader) == 0;
  if (sound) return std::nullopt;
  const fs::path aside = damaged_name_for(index);
  if (!keep_aside(index, aside, false)) return "the index of its write-ahead log " + index.string() + " is damaged";
  return "the index of its write-ahead log " + index.string() + " is damaged; moved it to " + aside.string() +
         "; it is made again from the log, so nothing is lost";
}

std::optional<std::string> check_log(const fs::path& save, const fs::path& log_path, const char* query) {
  const std::optional<Bytes> log = read_file(log_path);
  if (!log || log->empty()) return std::nullopt;
  const LogReading reading = read_log(*log);
  const fs::path aside = damaged_name_for(log_path);
  if (!reading.is_log) {
    if (!keep_aside(log_path, aside, false)) return "its write-ahead log " + log_path.string() + " is not a log";
    return "its write-ahead log " + log_path.string() + " is not a log; moved it to " + aside.string() +
           "; the saved game is as it was when last written into the file itself";
  }
  if (reading.lost_commits == 0) return std::nullopt;  // a torn last write nobody was told was saved
  const std::string lost = what_was_lost(save, *log, reading, query);
  // The whole log is kept; what stays in place ends where SQLite stops reading.
  if (!keep_aside(log_path, aside, true)) return "its write-ahead log " + log_path.string() + " is damaged: " + lost;
  std::error_code ec;
  fs::resize_file(log_path, reading.readable_end, ec);
  return "its write-ahead log " + log_path.string() + " is damaged: " + lost + "; kept the whole log as " +
         aside.string();
}

}  // namespace

fs::path damaged_name_for(const fs::path& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y%m%d-%H%M%S", &local);
  const std::string stem = path.string() + ".damaged-" + date;
  fs::path name = stem;
  std::error_code ec;
  for (int n = 2; fs::exists(name, ec) || fs::exists(name.string() + "-wal", ec) || fs::exists(name.string() + "-shm", ec);
       ++n)
    name = stem + "-" + std::to_string(n);
  return name;
}

std::vector<std::string> check_save_log(const fs::path& save, const char* rows_query) {
  const fs::path log = save.string() + "-wal", index = save.string() + "-shm";
  if (in_use_elsewhere(index)) return {};
  std::vector<std::string> findings;
  if (auto finding = check_log(save, log, rows_query)) findings.push_back(std::move(*finding));
  if (auto finding = check_index(index)) findings.push_back(std::move(*finding));
  return findings;
}

}  // namespace engine
