#pragma once
// The picture table: what every picture id of the game looks like, read from the JSON files
// of assets/art/ (one per world plus a common one). A picture is a canvas of layers drawn in
// order: glyphs of the colour emoji font, drawn shapes (a plate rim, a pan, a pizza base) and
// other pictures of the table. Pure data; every file is checked completely when read, and a
// fault names its file and the JSON path of the wrong value. The view draws from it; both
// programs check the level data's pictures against it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Tint {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Tint&) const = default;
};

enum class LayerKind { Glyph, Shape, Picture };
enum class ShapeKind { Ellipse, Ring, Rect, Star };
// How a picture fills the box of the sprite that shows it.
enum class PictureFit { Contain, Stretch };

struct PictureLayer {
  LayerKind kind = LayerKind::Glyph;
  char32_t glyph = 0;          // Glyph: one code point of the emoji font
  ShapeKind shape = ShapeKind::Ellipse;
  std::string picture;         // Picture: another entry of the table
  // Placement on the canvas: offset of the layer's centre from the canvas centre in canvas
  // pixels (y down), size as a fraction of the canvas's shorter side (glyphs and pictures),
  // turn in degrees clockwise, mirror left to right.
  float x = 0, y = 0;
  float scale = 1;
  float rotation = 0;
  bool flip = false;
  Tint tint;                   // multiplies the layer's colours (a shape's own colour)
  // Shapes: width and height in canvas pixels, corner radius (rect), band width (ring).
  float width = 0, height = 0, radius = 0, thickness = 0;
};

struct PictureEntry {
  std::string id;
  std::string file;            // where it was defined, for messages
  int width = 128, height = 128;
  PictureFit fit = PictureFit::Contain;
  // A frame ("fit": "frame") fills its box as a stretched picture does, but its rectangles
  // keep their distances from the edges in proportion, so a rim stays as thick on every side.
  bool keeps_edges = false;
  // A lock drawn over a station greys the station it covers (see the renderer).
  bool greys_parent = false;
  std::vector<PictureLayer> layers;
};

class PictureTable {
 public:
  // Reads every *.json file of `folder` in name order; nothing on a fault, with the message
  // in `error`.
  static std::optional<PictureTable> load_folder(const std::filesystem::path& folder, std::string& error);
  // Adds one file's pictures; false with the message in `error` (file name and JSON path).
  bool add_text(std::string_view text, const std::string& file, std::string& error);
  // Checks what only the whole table can show: every included picture exists and no picture
  // includes itself.
  bool check_references(std::string& error) const;

  const PictureEntry* find(std::string_view id) const;
  bool contains(std::string_view id) const { return find(id) != nullptr; }
  const std::map<std::string, PictureEntry, std::less<>>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }

  // The folder of the game's picture table.
  static std::filesystem::path default_folder();

 private:
  std::map<std::string, PictureEntry, std::less<>> entries_;
};

// The game's picture table, read from assets/art the first time it is asked for: null (and
// `error` set, the same every time) when it cannot be read or holds a fault.
std::shared_ptr<const PictureTable> game_picture_table(std::string* error = nullptr);

}  // namespace engine
