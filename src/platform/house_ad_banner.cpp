/*
 * Builds a banner as a small tree of scene objects and passes presses on it to a callback and the
 * browser. The canvas and the banner component sit on a persistent root; the picture, title and
 * play mark hang below the strip, so they move with it. The strip's button calls OpenLink, which
 * runs on_clicked before it opens the link.
 */
#include "platform/house_ad_banner.h"

#include <algorithm>

#include "platform/web_page.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace engine {

Vec2 HouseAdBanner::size_of(BannerSize size) {
  return size == BannerSize::Smart ? Vec2{kScreenWidth, 50} : Vec2{320, 50};
}

Vec2 HouseAdBanner::centre_of(BannerSize size, BannerAnchor anchor) {
  const Vec2 s = size_of(size);
  // Keeps the strip flush with the screen edge: for 50 high on a 720 screen, top is 360 - 25 = 335
  // and bottom is -335.
  const float top = kScreenHeight / 2 - s.y / 2, bottom = -top;
  // A Smart strip is as wide as the screen, so left and right both come to 0 and the corner
  // anchors match the centred ones.
  const float left = -kScreenWidth / 2 + s.x / 2, right = -left;
  switch (anchor) {
    case BannerAnchor::Top:
    case BannerAnchor::TopCenter: return {0, top};
    case BannerAnchor::Bottom:
    case BannerAnchor::BottomCenter: return {0, bottom};
    case BannerAnchor::TopLeft: return {left, top};
    case BannerAnchor::TopRight: return {right, top};
    case BannerAnchor::BottomLeft: return {left, bottom};
    case BannerAnchor::BottomRight: return {right, bottom};
  }
  // An anchor not named above falls back to bottom centre.
  return {0, bottom};
}

HouseAdBanner& HouseAdBanner::Build(Scene& scene, const HouseGame& game, BannerSize size, BannerAnchor anchor) {
  GameObject& root = scene.CreateObject("house_banner");
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  scene.DontDestroyOnLoad(root);
  auto& banner = root.AddComponent<HouseAdBanner>();
  banner.link = game.link;
  const Ref<HouseAdBanner> self(banner);

  const Vec2 s = size_of(size), at = centre_of(size, anchor);
  GameObject& strip = scene.CreateObject("house_banner_strip", &root);
  strip.transform().setLocalPosition({at.x, at.y, 0});
  auto& back = strip.AddComponent<Image>();
  back.sprite = "advert_banner_panel";
  back.size = s;
  back.color = {1.0f, 0.96f, 0.86f, 1};
  strip.AddComponent<Button>().AddListener([self] {
    if (self) self->OpenLink();
  });

  // Picture, title and a play mark, laid out from the strip's left edge.
  const float left = -s.x / 2;
  GameObject& picture = scene.CreateObject("house_banner_picture", &strip);
  picture.transform().setLocalPosition({left + 28, 0, 0});
  auto& pic = picture.AddComponent<Image>();
  pic.sprite = game.picture;
  pic.size = {s.y - 10, s.y - 10};
  // The picture and the play mark don't take the pointer, so a press on them reaches the strip's
  // button.
  pic.raycastTarget = false;

  GameObject& title = scene.CreateObject("house_banner_title", &strip);
  // On the 320 wide strip the title gets 170 and spans 60 to 230 from the left edge, just clear of
  // the play mark, which spans 234 to 314.
  const float title_w = std::min(s.x - 150, 560.0f);
  title.transform().setLocalPosition({left + 60 + title_w / 2, 0, 0});
  auto& t = title.AddComponent<Text>();
  t.text = game.title;
  t.size = {title_w, s.y};
  t.fontSize = 22;
  t.alignment = TextAlign::Left;
  t.color = {0.16f, 0.1f, 0.06f, 1};

  GameObject& play = scene.CreateObject("house_banner_play", &strip);
  play.transform().setLocalPosition({s.x / 2 - 46, 0, 0});
  auto& play_image = play.AddComponent<Image>();
  play_image.sprite = "button_green";
  play_image.size = {80, s.y - 14};
  play_image.raycastTarget = false;
  GameObject& play_label = scene.CreateObject("house_banner_play_label", &play);
  auto& label = play_label.AddComponent<Text>();
  label.text = "PLAY";
  label.size = {80, s.y - 14};
  label.fontSize = 18;
  label.color = Color::white();
  return banner;
}

void HouseAdBanner::OpenLink() {
  if (on_clicked) on_clicked();
  open_web_page(link);
}

}  // namespace engine
