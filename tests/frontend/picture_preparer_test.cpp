// Pictures composed ahead on worker threads are the ones the scene shows, and each is the
// picture the art library would have painted itself.
#include "frontend/picture_preparer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/offscreen_target.h"
#include "frontend_test_support.h"
#include "platform/image.h"
#include "platform/sprite_renderer.h"

namespace frontend {
namespace {

using PicturePreparerTest = testing::SdlTest;

// Compares row by row because the two surfaces may pad their rows differently. Pixels must be four
// bytes: at width 10 and pitch 48, 40 bytes of each row are compared and 8 skipped. The size check
// comes first, so no row is read past its end.
bool same_pixels(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return false;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
    const auto* rb = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a.w) * 4) != 0) return false;
  }
  return true;
}

TEST_F(PicturePreparerTest, ComposesWhatTheActiveSpritesAndImagesShowAsTheLibraryWould) {
  const std::vector<std::string> shown = {"plate", "stove", "customer_2", "bin_close", "xp_star"};
  auto runtime = testing::runtime_with([&](engine::Scene& scene) {
    for (const std::string& id : shown) scene.CreateObject(id).AddComponent<engine::SpriteRenderer>().sprite = id;
    // A second object with the same picture: plate must still come out only once.
    scene.CreateObject("twice").AddComponent<engine::SpriteRenderer>().sprite = "plate";
    scene.CreateObject("panel").AddComponent<engine::Image>().sprite = "dialog_panel";
    // This object and the two after it must add nothing: one is inactive, one has its renderer
    // disabled, and one names a picture that does not exist.
    auto& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<engine::SpriteRenderer>().sprite = "exit_door";
    hidden.SetActive(false);
    scene.CreateObject("off").AddComponent<engine::SpriteRenderer>().enabled = false;
    scene.CreateObject("no picture id").AddComponent<engine::SpriteRenderer>().sprite = "no_such_picture";
  });
  PicturePreparer preparer(*runtime->scene(), 3);
  PreparedPictures prepared = preparer.take();

  // Five sprites and the panel's image make six ids. Both lists are sorted, so the order in which
  // pictures were finished does not matter.
  std::vector<std::string> expected = shown;
  expected.push_back("dialog_panel");
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> made;
  for (const auto& [id, surface] : prepared) made.push_back(id);
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, expected);

  const auto table = game_picture_table();
  ASSERT_TRUE(table);
  // Declared before the composer, which is given the bare pointer, so the font closes only after
  // the composer is gone.
  FontPtr font(TTF_OpenFont(TT_EMOJI_FONT_PATH, PictureComposer::kEmojiPointSize));
  ASSERT_TRUE(font);
  PictureComposer composer(*table, font.get());
  for (const auto& [id, surface] : prepared) {
    // Composes each picture again on this thread, as the reference for the prepared one.
    const SurfacePtr own = composer.compose(*table->find(id));
    ASSERT_TRUE(own && surface) << id;
    EXPECT_TRUE(same_pixels(*surface, *own)) << id;
  }

  // The library takes them instead of painting again, in the plain and the greyed form.
  OffscreenTarget target;
  // Built on the target's renderer and declared after the target, so it is destroyed first.
  ArtLibrary art(target.renderer());
  // The pictures are moved away here, which is why the pixel comparison has to come before.
  art.adopt(std::move(prepared));
  EXPECT_EQ(art.picture("plate", true).region.width, table->find("plate")->width);
  EXPECT_EQ(art.picture("plate").region.width, table->find("plate")->width);
  EXPECT_NE(art.picture("customer_2").region.texture, nullptr);
}

}  // namespace
}  // namespace frontend
