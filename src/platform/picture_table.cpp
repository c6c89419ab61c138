/*
 * Reads picture descriptions from JSON into one table and refuses the whole load at the first
 * fault. load_folder feeds each file to add_text, where an EntryReader walks the JSON downwards
 * from file to picture to layer, carrying the path of the current value for messages. Once the
 * files are in, check_references follows the pictures that include others, looking for missing
 * ids, cycles and too many drawn layers. game_picture_table does this once for the program and
 * hands out the shared result.
 */
#include "platform/picture_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "platform/json_messages.h"
#include "platform/json_reader.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/utf8.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr int kMaxCanvas = 2048;
constexpr char32_t kVariationSelector = 0xFE0F;
// Far above what the game's art uses (48 layers, about 700 pictures), low enough that drawing
// any picture stays a matter of milliseconds.
constexpr std::size_t kMaxLayers = 64;
constexpr std::size_t kMaxDrawnLayers = 256;  // with the layers of the pictures it includes
constexpr std::size_t kMaxPictures = 4096;
constexpr std::size_t kMaxNameShown = 40;

// A picture id or key quoted for a message, cut when long.
std::string quoted_name(std::string_view name) {
  // Dumping as JSON escapes quotes and control characters. The cut counts bytes and may split a
  // UTF-8 character; the replace handler then writes a substitute where the strict one would
  // throw.
  std::string quoted = json(std::string(name.substr(0, kMaxNameShown))).dump(-1, ' ', false, json::error_handler_t::replace);
  // Goes in before the closing quote: a name of 45 characters shows as its first 40 and "..."
  // inside the quotes.
  if (name.size() > kMaxNameShown) quoted.insert(quoted.size() - 1, "...");
  return quoted;
}

// The same as a step of a JSON path: as it is when short and plain.
std::string shown_name(std::string_view name) {
  // A name such as a/b is quoted, since its slash would read as another step of the path.
  const bool plain = !name.empty() && name.size() <= kMaxNameShown && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  return plain ? std::string(name) : quoted_name(name);
}

// Reads one file; the first fault stops it and is kept with its JSON path.
class EntryReader {
 public:
  explicit EntryReader(std::string file) : file_(std::move(file)) {}

  // On a fault `into` may already hold some of the file's pictures, so the caller passes a copy it
  // can drop.
  bool read(const json& root, std::map<std::string, PictureEntry, std::less<>>& into) {
    if (!root.is_object()) return fail("", "expected an object with \"pictures\"", root);
    // Keys come in sorted order, not in the order of the file, so with several unknown keys the
    // one reported is the first by name.
    for (const auto& [key, value] : root.items()) {
      if (key != "pictures" && key != "note")
        return fail("/" + shown_name(key), "unknown key (expected \"pictures\" or \"note\")", value);
    }
    // A missing key gives null, which the object check refuses; the reference keeps the returned
    // temporary alive.
    const json& pictures = root.value("pictures", json());
    if (!pictures.is_object()) return fail("/pictures", "expected an object of picture ids", pictures);
    // Counted before ids are compared: 4000 pictures held and 100 in the file make 4100, above
    // 4096.
    if (into.size() + pictures.size() > kMaxPictures)
      return fail("/pictures", "the table may hold at most " + std::to_string(kMaxPictures) + " pictures; with this file it would hold " +
                                   std::to_string(into.size() + pictures.size()));
    for (const auto& [id, value] : pictures.items()) {
      const std::string at = "/pictures/" + shown_name(id);
      if (id.empty()) return fail(at, "a picture id must not be empty", value);
      if (auto it = into.find(id); it != into.end())
        return fail(at, quoted_name(id) + " is already defined in " + it->second.file);
      PictureEntry entry;
      entry.id = id;
      entry.file = file_;
      if (!read_entry(at, value, entry)) return false;
      into.emplace(id, std::move(entry));
    }
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Returns false so that a check can record its fault and leave in one statement. A null value
  // adds no "found" part, as when a key is absent.
  bool fail(const std::string& at, const std::string& what, const json& value = json()) {
    error_ = file_ + ": " + (at.empty() ? "top level" : at) + ": " + what;
    if (!value.is_null()) error_ += " (found " + engine::shown_json(value) + ")";
    return false;
  }

  // An absent key is no fault and leaves `out` at its default, so a required number needs its own
  // check. Both limits are allowed values. The lookup on a const object needs the key to exist,
  // which the first line ensures.
  bool number(const std::string& at, const json& object, const char* key, float& out, float low, float high) {
    if (!object.contains(key)) return true;
    const json& v = object[key];
    if (!v.is_number()) return fail(at + "/" + key, "expected a number", v);
    const double d = v.get<double>();
    if (d < low || d > high) {
      std::ostringstream range;
      range << "expected a number from " << low << " to " << high;
      return fail(at + "/" + key, range.str(), v);
    }
    out = static_cast<float>(d);
    return true;
  }

  bool tint(const std::string& at, const json& v, Tint& out) {
    const auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    if (!v.is_string()) return fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return fail(at, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"", v);
    std::uint8_t bytes[4] = {255, 255, 255, 255};
    // Each pass takes two digits: "#FF8000" fills 255, 128, 0 and leaves alpha at 255, while
    // "#FF800080" also sets alpha to 128.
    for (std::size_t i = 1, n = 0; i < s.size(); i += 2, ++n) {
      const int hi = hex(s[i]), lo = hex(s[i + 1]);
      if (hi < 0 || lo < 0) return fail(at, "expected hexadecimal digits in the colour", v);
      bytes[n] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
  }

  bool glyph(const std::string& at, const json& v, char32_t& out) {
    if (!v.is_string()) return fail(at, "expected one emoji, or \"U+\" and its hexadecimal code", v);
    const std::string s = v.get<std::string>();
    if (s.size() > 2 && (s[0] == 'U' || s[0] == 'u') && s[1] == '+') {
      std::size_t used = 0;
      unsigned long code = 0;
      // stoul throws on text without digits and on numbers too large; zero characters used then
      // fails the test below, since at least one follows the "U+".
      try {
        code = std::stoul(s.substr(2), &used, 16);
      } catch (const std::exception&) {
        used = 0;
      }
      // The whole rest must be used up: "U+1F600" uses 5 of 5 and passes, "U+12G" uses 2 of 3 and
      // fails.
      if (used != s.size() - 2 || code == 0 || code > 0x10FFFF) return fail(at, "not a code point", v);
      out = static_cast<char32_t>(code);
      return true;
    }
    auto [code, length] = utf8::decode(s);
    if (length == 0 || code == 0) return fail(at, "expected one emoji (valid UTF-8)", v);
    // An emoji presentation selector after the emoji is allowed and means nothing here.
    std::string_view rest = std::string_view(s).substr(length);
    if (!rest.empty()) {
      auto [next, next_length] = utf8::decode(rest);
      // The selector must also end the string, so a flag, a joined family or a second emoji is
      // refused.
      if (next != kVariationSelector || next_length != rest.size())
        return fail(at, "expected exactly one emoji (sequences are not drawn as one glyph)", v);
    }
    out = code;
    return true;
  }

  bool read_layer(const std::string& at, const json& v, PictureLayer& layer) {
    if (!v.is_object()) return fail(at, "expected a layer object", v);
    static const std::set<std::string, std::less<>> known = {"glyph", "shape", "picture", "x", "y", "scale", "rotation",
                                                             "flip", "tint", "w", "h", "radius", "thickness", "note"};
    for (const auto& [key, value] : v.items()) {
      if (!known.contains(key)) return fail(at + "/" + shown_name(key), "unknown key of a layer", value);
    }
    // Counts the kinds named: a glyph with a shape makes 2, none makes 0, and both are refused.
    const int kinds = static_cast<int>(v.contains("glyph")) + static_cast<int>(v.contains("shape")) +
                      static_cast<int>(v.contains("picture"));
    if (kinds != 1) return fail(at, "a layer has exactly one of \"glyph\", \"shape\" or \"picture\"", v);
    if (v.contains("glyph")) {
      layer.kind = LayerKind::Glyph;
      if (!glyph(at + "/glyph", v["glyph"], layer.glyph)) return false;
    } else if (v.contains("picture")) {
      layer.kind = LayerKind::Picture;
      if (!v["picture"].is_string() || v["picture"].get<std::string>().empty())
        return fail(at + "/picture", "expected a picture id", v["picture"]);
      layer.picture = v["picture"].get<std::string>();
    } else {
      layer.kind = LayerKind::Shape;
      static const std::map<std::string, ShapeKind, std::less<>> shapes = {
          {"ellipse", ShapeKind::Ellipse}, {"ring", ShapeKind::Ring}, {"rect", ShapeKind::Rect}, {"star", ShapeKind::Star}};
      const json& s = v["shape"];
      // A value that is not a string goes the same way as an unknown name, without get throwing on
      // it.
      const auto it = s.is_string() ? shapes.find(s.get<std::string>()) : shapes.end();
      if (it == shapes.end()) return fail(at + "/shape", "expected \"ellipse\", \"ring\", \"rect\" or \"star\"", s);
      layer.shape = it->second;
      if (!v.contains("w") || !v.contains("h")) return fail(at, "a shape needs \"w\" and \"h\"", v);
    }
    const float big = static_cast<float>(kMaxCanvas) * 2;
    // Read whatever the layer's kind. Offsets may reach 4096 pixels either way; the chain stops at
    // the first fault, so its message is the one kept.
    if (!number(at, v, "x", layer.x, -big, big) || !number(at, v, "y", layer.y, -big, big) ||
        !number(at, v, "scale", layer.scale, 0.01f, 10) || !number(at, v, "rotation", layer.rotation, -360, 360) ||
        !number(at, v, "w", layer.width, 0.5f, big) || !number(at, v, "h", layer.height, 0.5f, big) ||
        !number(at, v, "radius", layer.radius, 0, big) || !number(at, v, "thickness", layer.thickness, 0, big))
      return false;
    // An absent thickness is still 0 here, so this catches it as well as an explicit 0.
    if (layer.kind == LayerKind::Shape && layer.shape == ShapeKind::Ring && layer.thickness <= 0)
      return fail(at, "a ring needs a \"thickness\" above 0", v);
    if (v.contains("flip")) {
      if (!v["flip"].is_boolean()) return fail(at + "/flip", "expected true or false", v["flip"]);
      layer.flip = v["flip"].get<bool>();
    }
    if (v.contains("tint") && !tint(at + "/tint", v["tint"], layer.tint)) return false;
    return true;
  }

  bool read_entry(const std::string& at, const json& v, PictureEntry& entry) {
    if (!v.is_object()) return fail(at, "expected a picture object with \"layers\"", v);
    static const std::set<std::string, std::less<>> known = {"canvas", "fit", "layers", "greys_parent", "note"};
    for (const auto& [key, value] : v.items()) {
      if (!known.contains(key)) return fail(at + "/" + shown_name(key), "unknown key of a picture", value);
    }
    if (v.contains("canvas")) {
      const json& c = v["canvas"];
      const auto side = [](const json& n) { return n.is_number_integer() && n.get<int>() >= 4 && n.get<int>() <= kMaxCanvas; };
      if (!c.is_array() || c.size() != 2 || !side(c[0]) || !side(c[1]))
        return fail(at + "/canvas", "expected [width, height] in pixels, each from 4 to " + std::to_string(kMaxCanvas), c);
      entry.width = c[0].get<int>();
      entry.height = c[1].get<int>();
    }
    if (v.contains("fit")) {
      const json& f = v["fit"];
      // Comparing JSON with text is false for anything but a string, so a number or a list ends in
      // the last branch too.
      if (f == "contain") {
        entry.fit = PictureFit::Contain;
      } else if (f == "stretch" || f == "frame") {
        entry.fit = PictureFit::Stretch;
        entry.keeps_edges = f == "frame";
      } else {
        return fail(at + "/fit", "expected \"contain\", \"stretch\" or \"frame\"", f);
      }
    }
    if (v.contains("greys_parent")) {
      if (!v["greys_parent"].is_boolean()) return fail(at + "/greys_parent", "expected true or false", v["greys_parent"]);
      entry.greys_parent = v["greys_parent"].get<bool>();
    }
    const json& layers = v.value("layers", json());
    if (!layers.is_array() || layers.empty()) return fail(at + "/layers", "expected a non-empty array of layers", layers);
    if (layers.size() > kMaxLayers)
      return fail(at + "/layers", "expected at most " + std::to_string(kMaxLayers) + " layers, found " + std::to_string(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
      PictureLayer layer;
      if (!read_layer(at + "/layers/" + std::to_string(i), layers[i], layer)) return false;
      entry.layers.push_back(std::move(layer));
    }
    return true;
  }

  std::string file_;
  std::string error_;
};

}  // namespace

// All or nothing: the file is read into a copy of the table, which replaces the table when no
// fault was found. References to other pictures are not checked here, since the file that holds
// them may come later.
bool PictureTable::add_text(std::string_view text, const std::string& file, std::string& error) {
  const engine::JsonReadResult read = engine::read_json(text);
  if (!read.ok()) {
    error = file + ": " + read.message();
    return false;
  }
  const json& root = read.value;
  auto entries = entries_;
  EntryReader reader(file);
  if (!reader.read(root, entries)) {
    error = reader.error();
    return false;
  }
  entries_ = std::move(entries);
  return true;
}

bool PictureTable::check_references(std::string& error) const {
  // Depth-first over included pictures; a picture met again on its own path is a cycle. Each
  // picture's drawn layers, its own and those it includes, are counted on the way back.
  std::map<std::string, std::size_t, std::less<>> drawn;
  std::vector<std::string> path;
  // A lambda cannot name itself, so it gets itself as the first argument.
  const auto visit = [&](auto&& self, const PictureEntry& entry) -> bool {
    // A finished picture is not walked again when others include it.
    if (drawn.contains(entry.id)) return true;
    // With a including b and b including a, the path is a, b when a comes up again, and the
    // message lists both.
    if (std::find(path.begin(), path.end(), entry.id) != path.end()) {
      error = entry.file + ": /pictures/" + shown_name(entry.id) + ": includes itself through";
      for (const std::string& p : path) error += " " + shown_name(p);
      return false;
    }
    path.push_back(entry.id);
    std::size_t layers = 0;
    for (std::size_t i = 0; i < entry.layers.size(); ++i) {
      const PictureLayer& layer = entry.layers[i];
      ++layers;
      if (layer.kind != LayerKind::Picture) continue;
      const PictureEntry* included = find(layer.picture);
      if (!included) {
        error = entry.file + ": /pictures/" + shown_name(entry.id) + "/layers/" + std::to_string(i) + "/picture: " +
                quoted_name(layer.picture) + " is not a picture of the table";
        return false;
      }
      if (!self(self, *included)) return false;
      // The including layer was counted as 1 and now gives way to what it draws: two glyphs and a
      // picture of 5 layers make 3 + 5 - 1 = 7.
      layers += drawn[included->id] - 1;
    }
    // For a table filled through add_text, at most 64 layers of at most 256 each reach this sum,
    // so it cannot overflow.
    if (layers > kMaxDrawnLayers) {
      error = entry.file + ": /pictures/" + shown_name(entry.id) + ": draws " + std::to_string(layers) +
              " layers with the pictures it includes; at most " + std::to_string(kMaxDrawnLayers) + " are drawn";
      return false;
    }
    path.pop_back();
    drawn[entry.id] = layers;
    return true;
  };
  for (const auto& [id, entry] : entries_) {
    if (!visit(visit, entry)) return false;
  }
  return true;
}

std::optional<PictureTable> PictureTable::load_folder(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
    if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path());
  }
  if (ec) {
    error = folder.string() + ": the picture table cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  if (files.empty()) {
    error = folder.string() + ": holds no picture table (*.json)";
    return std::nullopt;
  }
  // The folder is listed in no set order; sorting makes the same files give the same first fault
  // on each run.
  std::sort(files.begin(), files.end());
  PictureTable table;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = path.string() + ": cannot be read";
      return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!table.add_text(text.str(), path.string(), error)) return std::nullopt;
  }
  // Done after the last file, since a picture may include one from a later file.
  if (!table.check_references(error)) return std::nullopt;
  return table;
}

// The pointer leads into the map, which a successful add_text replaces whole: do not keep it
// across that call. Null for an unknown id.
const PictureEntry* PictureTable::find(std::string_view id) const {
  const auto it = entries_.find(id);
  return it == entries_.end() ? nullptr : &it->second;
}

std::filesystem::path PictureTable::default_folder() { return engine::Resources::default_root() / "art"; }

std::shared_ptr<const PictureTable> game_picture_table(std::string* error) {
  static std::once_flag once;
  static std::shared_ptr<const PictureTable> table;
  static std::string fault;
  // Runs once even with several threads calling, and a load that found a fault is not tried again.
  // Later calls just read the two statics.
  std::call_once(once, [] {
    auto loaded = PictureTable::load_folder(PictureTable::default_folder(), fault);
    if (loaded) {
      table = std::make_shared<const PictureTable>(std::move(*loaded));
    } else {
      log_error("art: the picture table is not used: {}", fault);
    }
  });
  // Written on success too, which clears an old message in the caller's string.
  if (error) *error = fault;
  return table;
}

}  // namespace engine
