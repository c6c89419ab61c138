/*
 * Lays out a grid of labelled cells, pictures first and dishes below them, and renders it off
 * screen into a PNG. The constructor fixes the boxes and the row count, which width() and height()
 * turn into the size of the target, so the layout has to exist before the target does. Drawing
 * then walks the cells in order, and the number of pictures marks where the dishes begin. A failed
 * step ends the export with false and a reason.
 */
#include "frontend/contact_sheet.h"

#include <cmath>

#include "frontend/offscreen_target.h"
#include "frontend/sdl_session.h"
#include "frontend/text_cache.h"

namespace frontend {
namespace {

constexpr int kMargin = 16;
constexpr int kLabelHeight = 30;
constexpr int kStepX = ContactSheet::kCell + 14;
constexpr int kStepY = ContactSheet::kCell + kLabelHeight + 8;
constexpr int kHeading = 40;
constexpr int kLabelPixels = 11;

// Scales the picture to fit the box with its proportions kept and centres it. A 128x64 region in a
// 96x96 box gets scale 0.75, so it is drawn 96x48 with 24 pixels free above and below. An empty
// region draws nothing.
void draw_contained(SDL_Renderer* renderer, const Picture& picture, const SDL_Rect& box) {
  const AtlasRegion& r = picture.region;
  if (!r.texture || r.width <= 0 || r.height <= 0) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(r.texture, nullptr, nullptr, &tw, &th);
  // The region's uv origin is a fraction of the texture, so it is multiplied by the texture's size
  // and rounded to whole pixels.
  const SDL_Rect src{static_cast<int>(std::lround(r.uv.x * static_cast<float>(tw))),
                     static_cast<int>(std::lround(r.uv.y * static_cast<float>(th))), r.width, r.height};
  const float scale = std::min(static_cast<float>(box.w) / static_cast<float>(r.width),
                               static_cast<float>(box.h) / static_cast<float>(r.height));
  const float w = static_cast<float>(r.width) * scale, h = static_cast<float>(r.height) * scale;
  const SDL_FRect dst{static_cast<float>(box.x) + (static_cast<float>(box.w) - w) / 2,
                      static_cast<float>(box.y) + (static_cast<float>(box.h) - h) / 2, w, h};
  SDL_RenderCopyF(renderer, r.texture, &src, &dst);
}

}  // namespace

ContactSheet::ContactSheet(const PictureTable& table, std::vector<SheetDish> dishes) : dishes_(std::move(dishes)) {
  for (const auto& [id, entry] : table.entries()) {
    pictures_.push_back(id);
    place(id, false);
  }
  // Rounds up, so a partly filled row counts: 41 cells in 20 columns give 3 rows.
  rows_ = (static_cast<int>(cells_.size()) + kColumns - 1) / kColumns;
  const int picture_rows = rows_;
  for (const SheetDish& dish : dishes_) place(dish.label, true);
  // Dishes start on a row of their own, under a gap.
  for (std::size_t i = pictures_.size(); i < cells_.size(); ++i) {
    // place() put the dishes straight after the last picture; their index now restarts at 0, so
    // the first one lands in column 0. The extra kHeading leaves room for the second heading.
    const int index = static_cast<int>(i - pictures_.size());
    cells_[i].box.x = kMargin + (index % kColumns) * kStepX;
    cells_[i].box.y = kHeading + (picture_rows + index / kColumns) * kStepY + kHeading;
  }
  rows_ = picture_rows + (static_cast<int>(dishes_.size()) + kColumns - 1) / kColumns;
}

void ContactSheet::place(const std::string& label, bool dish) {
  const int index = static_cast<int>(cells_.size());
  cells_.push_back({label, {kMargin + (index % kColumns) * kStepX, kHeading + (index / kColumns) * kStepY, kCell, kCell}, dish});
}

int ContactSheet::width() const { return 2 * kMargin + kColumns * kStepX; }
// One kHeading is for the top title, the other for the gap above the dishes.
int ContactSheet::height() const { return 2 * kHeading + rows_ * kStepY + kMargin; }

void ContactSheet::draw(SDL_Renderer* renderer, ArtLibrary& art, TextCache& texts) const {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 236, 232, 224, 255);
  SDL_RenderClear(renderer);
  const auto label = [&](const std::string& text, int x, int y, int size, int wrap) {
    const TextTexture t = texts.get(text, size, wrap);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, 40, 40, 40);
    const SDL_Rect dst{x, y, t.width, t.height};
    SDL_RenderCopy(renderer, t.texture, nullptr, &dst);
  };
  label("Pictures of the table", kMargin, 10, 20, 0);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const SheetCell& cell = cells_[i];
    if (cell.dish && i == pictures_.size()) label("Dishes of the catalogue, as an order shows them", kMargin, cell.box.y - 32, 20, 0);
    SDL_SetRenderDrawColor(renderer, kCellBackground.r, kCellBackground.g, kCellBackground.b, 255);
    SDL_RenderFillRect(renderer, &cell.box);
    if (cell.dish) {
      // The layers share one box and are drawn in list order, so later ones cover earlier ones.
      for (const std::string& layer : dishes_[i - pictures_.size()].pictures) draw_contained(renderer, art.picture(layer), cell.box);
    } else {
      draw_contained(renderer, art.picture(cell.label), cell.box);
    }
    // Starting 4 pixels left and wrapping at 104 keeps the label within the 110 pixel column step.
    label(cell.label, cell.box.x - 4, cell.box.y + kCell + 2, kLabelPixels, kCell + 8);
  }
}

bool write_contact_sheet(const std::string& png_path, std::vector<SheetDish> dishes, std::string& error) {
  // Declared first so that it outlives the target, art and texts below.
  auto session = SdlSession::start(false, error);
  if (!session) return false;
  std::string table_error;
  const auto table = game_picture_table(&table_error);
  if (!table) {
    error = table_error;
    return false;
  }
  const ContactSheet sheet(*table, std::move(dishes));
  OffscreenTarget target(sheet.width(), sheet.height());
  if (!target.ok()) {
    error = SDL_GetError();
    return false;
  }
  {
    ArtLibrary art(target.renderer());
    if (!art.uses_emoji()) {
      error = "the colour emoji font cannot be opened (" TT_EMOJI_FONT_PATH "); install fonts-noto-color-emoji";
      return false;
    }
    TextCache texts(target.renderer(), TT_FONT_PATH);
    sheet.draw(target.renderer(), art, texts);
    SDL_RenderPresent(target.renderer());
  }
  return target.save_png(png_path, error);
}

}  // namespace frontend
