/*
 * Feeds the parser's events into a tree and stops at the first one it refuses. A stack holds one
 * frame for each container still open. It decides where the next value lands, how deep the nesting
 * is, and which path a refusal names. A handler that returns false has already stored where and
 * what in the result, and the partial tree is then dropped. The path helpers at the end also build
 * the single steps of that path, called with an empty parent.
 */
#include "platform/json_reader.h"

#include <cmath>
#include <new>
#include <vector>

namespace engine {

using nlohmann::json;

namespace {

constexpr std::size_t kMaxKeyShown = 32;
constexpr std::size_t kMaxPathSteps = 12;

// Decides whether a key can follow a dot in a path. An overlong key is not plain, so it takes the
// quoted form, which shortens it. A leading digit also forces quotes: "1a" becomes ["1a"].
bool is_plain_key(std::string_view key) {
  if (key.empty() || key.size() > kMaxKeyShown) return false;
  for (const char c : key) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return !(key.front() >= '0' && key.front() <= '9');
}

// A key as a quoted JSON string, shortened, with control characters escaped.
std::string quoted_key(std::string_view key) {
  const bool shortened = key.size() > kMaxKeyShown;
  // The cut counts bytes and may split a UTF-8 character. The replace handler puts a substitute
  // there, where the default one would throw.
  std::string text = json(std::string(key.substr(0, kMaxKeyShown))).dump(-1, ' ', false, json::error_handler_t::replace);
  // Goes in before the closing quote, so the dots stand inside the string.
  if (shortened) text.insert(text.size() - 1, "...");
  return text;
}

// Builds the tree from parse events, keeping the path of the value being read.
class TreeBuilder {
 public:
  TreeBuilder(json& root, std::string_view text, const JsonReadLimits& limits, JsonReadResult& result)
      : root_(root), text_(text), limits_(limits), result_(result) {}

  bool null() { return add(json(nullptr)); }
  bool boolean(bool value) { return add(json(value)); }
  bool number_integer(json::number_integer_t value) { return add(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return add(json(value)); }
  bool number_float(json::number_float_t value, const std::string& /*text*/) {
    if (!std::isfinite(value)) return fail(path(), "number out of range");
    return add(json(value));
  }
  bool string(std::string& value) { return add(json(std::move(value))); }
  bool binary(json::binary_t& /*value*/) { return fail(path(), "binary values are not JSON text"); }

  bool start_object(std::size_t /*size*/) { return open(json::object()); }
  bool start_array(std::size_t /*size*/) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& name) {
    Frame& top = stack_.back();
    top.key = name;
    // The key is stored in the frame first so that path() names the repeated member: {"a":1,"a":2}
    // is refused at $.a. The check must come before operator[], which would return the existing
    // member.
    if (top.node->contains(name)) return fail(path(), "key " + quoted_key(name) + " appears twice in this object");
    top.slot = &(*top.node)[name];
    return true;
  }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& last_token, const Exception& error) {
    set_position(position);
    result_.where = path();
    // Id 406 is the library's number overflow error. Its text quotes the number, so fixed words
    // replace it.
    result_.what = error.id == 406 ? std::string("number out of range") : syntax_detail(error.what(), last_token);
    return false;
  }

 private:
  struct Frame {
    json* node;
    json* slot = nullptr;  // objects: the member whose value comes next
    std::string key;       // objects: the key of that member
  };

  bool open(json container) {
    // Checked before the container is placed. With a limit of 64, the 64th open level is accepted
    // and the 65th refused.
    if (stack_.size() >= limits_.max_depth) {
      return fail(path(), "nested deeper than " + std::to_string(limits_.max_depth) + " levels");
    }
    json* placed = place(std::move(container));
    stack_.push_back(Frame{placed, nullptr, {}});
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  bool add(json value) {
    place(std::move(value));
    return true;
  }

  // Puts a value where the parse is; a container stays at that address while it is open,
  // because its parent gets no further member until it closes.
  json* place(json value) {
    if (stack_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    Frame& top = stack_.back();
    if (top.node->is_array()) {
      top.node->push_back(std::move(value));
      return &top.node->back();
    }
    *top.slot = std::move(value);
    return top.slot;
  }

  std::string path() const {
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < stack_.size(); ++i) {
      const Frame& frame = stack_[i];
      if (frame.node->is_array()) {
        // An open child is the array's last element; otherwise the next value comes at the end.
        const bool child_open = i + 1 < stack_.size();
        const std::size_t size = frame.node->size();
        // With [1,2 read and a fault in the next value, the size is 2 and the step is [2]. If the
        // second element is itself an open array, the size is also 2 but the step is [1].
        steps.push_back(json_path_index("", child_open && size > 0 ? size - 1 : size));
      } else if (frame.slot) {
        // The slot is null until the first key, so a fault before it names the object itself.
        // Afterwards the last key stays in the path until the next one arrives.
        steps.push_back(json_path_key("", frame.key));
      }
    }
    std::string text = "$";
    if (steps.size() <= kMaxPathSteps) {
      for (const auto& step : steps) text += step;
      return text;
    }
    // A path of 20 steps shows steps 0 to 5, the dots, then 14 to 19.
    for (std::size_t i = 0; i < kMaxPathSteps / 2; ++i) text += steps[i];
    text += "...";
    for (std::size_t i = steps.size() - kMaxPathSteps / 2; i < steps.size(); ++i) text += steps[i];
    return text;
  }

  bool fail(std::string where, std::string what) {
    result_.where = std::move(where);
    result_.what = std::move(what);
    return false;
  }

  void set_position(std::size_t offset) {
    // The parser counts characters read, which is one past the one it stopped on.
    const std::size_t stop = offset == 0 ? 0 : offset - 1;
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < stop && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    result_.line = line;
    result_.column = column;
  }

  // The parser's own words without its position prefix and without the text it last read.
  static std::string syntax_detail(const std::string& full, const std::string& last_token) {
    std::string detail = full;
    const auto at = detail.find("column ");
    const auto colon = at == std::string::npos ? std::string::npos : detail.find(": ", at);
    // Keeps what follows "column N: ", since line and column are reported separately.
    if (colon != std::string::npos) detail = detail.substr(colon + 2);
    const std::string echoed = "; last read: '" + last_token + "'";
    if (const auto pos = detail.find(echoed); pos != std::string::npos) detail.erase(pos, echoed.size());
    // Catches a quoted token that did not match exactly. Everything from there on is dropped, even
    // the expected-token hint.
    if (const auto pos = detail.find("; last read"); pos != std::string::npos) detail.erase(pos);
    return detail;
  }

  json& root_;
  std::string_view text_;
  const JsonReadLimits& limits_;
  JsonReadResult& result_;
  std::vector<Frame> stack_;
};

}  // namespace

std::string JsonReadResult::message() const {
  if (line == 0) return where + ": " + what;
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + " (at " + where + "): " + what;
}

JsonReadResult read_json(std::string_view text, const JsonReadLimits& limits) {
  JsonReadResult result;
  json root;
  try {
    TreeBuilder builder(root, text, limits, result);
    const bool read = json::sax_parse(text, &builder);
    // ok() only looks at whether `what` is empty, so a failed parse without a reason would
    // otherwise count as read.
    if (!read && result.what.empty()) {
      result.where = "$";
      result.what = "cannot be read as JSON";
    }
  } catch (const std::bad_alloc&) {
    result.where = "$";
    result.what = "too large to read";
  } catch (const std::exception&) {
    result.where = "$";
    result.what = "cannot be read as JSON";
  }
  // Moved only on success, so a refused text leaves the value null.
  if (result.ok()) result.value = std::move(root);
  return result;
}

std::string json_path_key(const std::string& parent, std::string_view key) {
  if (is_plain_key(key)) return parent + "." + std::string(key);
  return parent + "[" + quoted_key(key) + "]";
}

std::string json_path_index(const std::string& parent, std::size_t index) {
  return parent + "[" + std::to_string(index) + "]";
}

}  // namespace engine
