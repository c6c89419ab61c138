/*
 * Builds the full-screen advert and runs its timing from opening to close. Build makes a
 * persistent root, copies in the settings, adds the children and calls refresh once, so the
 * controls are right before the first Update. Update then adds real time, pays the reward once and
 * redraws the controls from the elapsed time. The advert ends through Close or OnDestroy, and
 * closed_ lets only the first of them report.
 */
#include "platform/house_ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/web_page.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/scene.h"

namespace engine {

namespace {

// Layout in pixels of the 1280 x 720 canvas (origin at the centre, y up).
constexpr Vec2 kCard{760, 540};
constexpr float kPictureY = 95, kPictureSize = 230;
constexpr float kTitleY = -60, kTaglineY = -108, kPlayY = -180;
// Measured from the card's centre. The 64 pixel control reaches 336 + 32 = 368 across and 226 + 32
// = 258 up, which leaves 12 pixels to the card's edge both ways.
constexpr Vec3 kClose{336, 226, 0};
// Measured from the screen's centre, since the bar hangs on the root: it lies below the card,
// whose lower edge is at -270.
constexpr float kBarY = -318, kBarW = 560, kBarH = 20;
const Color kBackdrop{0.04f, 0.04f, 0.07f, 0.93f};
const Color kCardColor{1.0f, 0.97f, 0.9f, 1};
const Color kInk{0.16f, 0.1f, 0.06f, 1};
const Color kLight{1, 1, 1, 1};

GameObject& child(Scene& scene, const std::string& name, GameObject& parent, Vec3 at) {
  GameObject& o = scene.CreateObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

Image& image(Scene& scene, const std::string& name, GameObject& parent, Vec3 at, Vec2 size, const std::string& sprite,
             Color color, bool blocks) {
  auto& img = child(scene, name, parent, at).AddComponent<Image>();
  img.sprite = sprite;
  img.size = size;
  img.color = color;
  img.raycastTarget = blocks;
  return img;
}

Text& text(Scene& scene, const std::string& name, GameObject& parent, Vec3 at, Vec2 size, const std::string& value,
           float font_size, Color color) {
  auto& t = child(scene, name, parent, at).AddComponent<Text>();
  t.text = value;
  t.size = size;
  t.fontSize = font_size;
  t.color = color;
  return t;
}

Button& button(Scene& scene, const std::string& name, GameObject& parent, Vec3 at, Vec2 size, const std::string& label,
               const std::string& sprite, std::function<void()> action) {
  // Passes true for blocks, because the image must receive the pointer for its button to be
  // pressed.
  Image& img = image(scene, name, parent, at, size, sprite, Color::white(), true);
  auto& b = img.gameObject().AddComponent<Button>();
  b.AddListener(std::move(action));
  // The font follows the button's height: 72 gives about 34.6 and 64 about 30.7.
  text(scene, name + "_label", img.gameObject(), {0, 0, 0}, size, label, size.y * 0.48f, kLight);
  return b;
}

}  // namespace

HouseAdOverlay& HouseAdOverlay::Build(Scene& scene, const HouseGame& game, bool rewarded, double close_after_seconds,
                                      double rewarded_seconds) {
  GameObject& root = scene.CreateObject("house_advert");
  root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
  scene.DontDestroyOnLoad(root);
  auto& overlay = root.AddComponent<HouseAdOverlay>();
  overlay.rewarded = rewarded;
  overlay.close_after_seconds = close_after_seconds;
  overlay.rewarded_seconds = rewarded_seconds;
  overlay.link = game.link;
  const Ref<HouseAdOverlay> self(overlay);

  image(scene, "house_advert_backdrop", root, {0, 0, 0}, {kScreenWidth, kScreenHeight}, "advert_backdrop", kBackdrop,
        true);
  text(scene, "house_advert_label", root, {-560, 330, 0}, {140, 30}, "Advert", 20, kLight).alignment = TextAlign::Left;
  GameObject& card = image(scene, "house_advert_card", root, {0, 0, 0}, kCard, "advert_card_panel", kCardColor, true)
                         .gameObject();
  image(scene, "house_advert_picture", card, {0, kPictureY, 0}, {kPictureSize, kPictureSize}, game.picture,
        Color::white(), false);
  text(scene, "house_advert_title", card, {0, kTitleY, 0}, {700, 60}, game.title, 46, kInk);
  text(scene, "house_advert_tagline", card, {0, kTaglineY, 0}, {700, 36}, game.tagline, 24, kInk);
  button(scene, "house_advert_play", card, {0, kPlayY, 0}, {300, 72}, "PLAY NOW", "button_green", [self] {
    if (self) self->OpenLink();
  });
  overlay.close_button = button(scene, "house_advert_close", card, kClose, {64, 64}, "X", "button_red", [self] {
                           if (self) self->Close();
                         }).gameObject();
  // Sits in the same place as the close control; refresh empties it at the moment that control is
  // shown.
  overlay.countdown_text = text(scene, "house_advert_countdown", card, kClose, {64, 64}, "", 30, kInk);
  // A plain advert leaves reward_fill and reward_text empty, and refresh passes over them.
  if (rewarded) {
    image(scene, "house_advert_bar", root, {0, kBarY, 0}, {kBarW + 8, kBarH + 8}, "advert_bar_bg",
          {0.2f, 0.2f, 0.25f, 1}, false);
    Image& fill = image(scene, "house_advert_bar_fill", root, {0, kBarY, 0}, {kBarW, kBarH}, "advert_bar_fill",
                        {0.98f, 0.78f, 0.2f, 1}, false);
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    overlay.reward_fill = fill;
    overlay.reward_text = text(scene, "house_advert_reward", root, {0, kBarY + 34, 0}, {700, 32}, "", 24, kLight);
  }
  overlay.refresh();
  return overlay;
}

void HouseAdOverlay::Update() {
  if (closed_) return;
  elapsed_ += scene().realDeltaTime();
  // The flag is set before the callback, so the reward is paid once however long the advert stays
  // up. Doing this before refresh changes the text to the earned message in the same frame.
  if (rewarded && !reward_earned_ && elapsed_ >= rewarded_seconds) {
    reward_earned_ = true;
    if (on_rewarded) on_rewarded();
  }
  refresh();
}

void HouseAdOverlay::refresh() {
  const bool closable = can_close();
  if (close_button) close_button->SetActive(closable);
  if (countdown_text) {
    // Rounds up, so a part of a second still counts: with 3 seconds to wait, 0.4 elapsed shows 3
    // and 2.1 elapsed shows 1.
    const int left = static_cast<int>(std::ceil(close_after_seconds - elapsed_));
    countdown_text->text = closable ? "" : std::to_string(std::max(left, 1));
  }
  if (reward_fill) reward_fill->fillAmount = static_cast<float>(std::clamp(elapsed_ / rewarded_seconds, 0.0, 1.0));
  if (reward_text) {
    const int left = static_cast<int>(std::ceil(rewarded_seconds - elapsed_));
    reward_text->text = reward_earned_ ? "Reward earned!" : "Reward in " + std::to_string(std::max(left, 1)) + " s";
  }
}

void HouseAdOverlay::Close() {
  // The time is tested here too, not just by hiding the control, so an early call from elsewhere
  // does nothing.
  if (closed_ || !can_close()) return;
  // Must come before the callback and Destroy: OnDestroy then finds the advert closed and doesn't
  // report a second, Failed result.
  closed_ = true;
  // With the close control due at 3 seconds and the reward at 5, a rewarded advert closed at 4 is
  // Skipped and one closed after the reward is Finished. A plain advert is Finished whenever it
  // can be closed.
  const AdShowResult result = !rewarded || reward_earned_ ? AdShowResult::Finished : AdShowResult::Skipped;
  if (on_closed) on_closed(result);
  scene().Destroy(gameObject());
}

// Leaves closed_ and elapsed_ alone, so visiting the page neither ends the advert nor restarts its
// countdown.
void HouseAdOverlay::OpenLink() {
  if (on_clicked) on_clicked();
  open_web_page(link);
}

void HouseAdOverlay::OnDestroy() {
  // Taken away without its close control (the app is closing): the advert ends unfinished.
  if (closed_) return;
  closed_ = true;
  if (on_closed) on_closed(AdShowResult::Failed);
}

}  // namespace engine
