#pragma once
// One labelled PNG with every picture of the table and every dish of the catalogue as the
// order bubble draws it (its component pictures in layer order), so a person can review all
// the art at once.
#include <SDL.h>

#include <string>
#include <vector>

#include "frontend/art_library.h"
#include "frontend/text_cache.h"

namespace frontend {

struct SheetDish {
  std::string label;                  // "T2_A5, level 2"
  std::vector<std::string> pictures;  // bottom layer first
};

struct SheetCell {
  std::string label;
  SDL_Rect box;  // where the picture is drawn on the sheet
  bool dish = false;
};

class ContactSheet {
 public:
  static constexpr int kCell = 96;
  static constexpr int kColumns = 20;
  static constexpr SDL_Color kCellBackground{212, 206, 196, 255};  // white pictures (tint bases) show on it

  // Lays out every picture of `library`'s table (in id order), then `dishes`.
  ContactSheet(const PictureTable& table, std::vector<SheetDish> dishes);

  int width() const;
  int height() const;
  const std::vector<SheetCell>& cells() const { return cells_; }

  // Draws the sheet with `renderer` (at least width() x height() large).
  void draw(SDL_Renderer* renderer, ArtLibrary& art, TextCache& texts) const;

 private:
  void place(const std::string& label, bool dish);

  std::vector<SheetDish> dishes_;
  std::vector<std::string> pictures_;
  std::vector<SheetCell> cells_;
  int rows_ = 0;
};

// Renders the sheet of the game's table into `png_path`; false with the reason in `error`.
bool write_contact_sheet(const std::string& png_path, std::vector<SheetDish> dishes, std::string& error);

}  // namespace frontend
