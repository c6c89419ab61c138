/*
 * Builds the canvas that holds a scene's back-key pop-ups: one PopUpScript on a root object, a
 * shade over the screen and a panel for each pop-up. A build function makes its panel, gives the
 * buttons actions that call the script and stores the panel in the script. The web addresses must
 * be in the script before that, because the exit pop-up reads the list of promoted games while it
 * is built. Panels start inactive under a root scaled to zero, and the last step marks them with
 * the action that opens them.
 */
#include "scenes/back_key_popups.h"

#include <string>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/canvas.h"
#include "platform/particle_effect.h"
#include "progression/pop_up_script.h"
#include "progression/web_address.h"
#include "platform/settings.h"
#include "scenes/ui_prefabs.h"

namespace game {
namespace {

using engine::GameObject;
using ui::on;

// Higher than the feedback form's canvas (65) and the level HUD's (10), so a pop-up covers both.
constexpr int kCanvasOrder = 100;
// At 100 % text, and what large text is given at 150 %.
constexpr float kPanelW = 660, kPanelW150 = 920, kPanelH = 420, kPanelH150 = 480;
constexpr float kTitleY = 150, kBodyY = 70;
const engine::Color kPanelColor{0.98f, 0.93f, 0.82f, 1};
const engine::Color kShadeColor{0, 0, 0, 0.45f};

// Makes the part the pop-ups share: the panel, its title and its text, switched off. The caller
// adds the buttons and stores the panel in the script.
GameObject& panel(engine::Scene& scene, GameObject& root, const std::string& name, const std::string& title,
                  const std::string& body) {
  const ui::TextSize size(scene);
  const float w = size(kPanelW, kPanelW150);
  GameObject& p = ui::image(scene, name, root, {0, 0, w, size(kPanelH, kPanelH150)}, "dialog_panel", kPanelColor, true)
                      .gameObject();
  // At normal text the title is 660 - 140 = 520 wide and ends at x = 260; the rate pop-up's close
  // button begins at 300 - 28 = 272.
  ui::text(scene, name + "_title", p, {0, size(kTitleY, 175), w - 140, 56}, title, 38);  // clear of the close button
  ui::text(scene, name + "_text", p, {0, size(kBodyY, 80), w - 80, 80}, body, 22);
  p.SetActive(false);
  return p;
}

// "https://host/store/bakery-rush" reads "Bakery Rush".
std::string game_name_of(const std::string& url) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // taken. An address that ends in a slash gives an empty name.
  std::string slug = url.substr(url.find_last_of('/') + 1);
  bool word_start = true;
  for (char& c : slug) {
    // A separator turns into a space and arms word_start, so just the next character is raised;
    // the rest of the word keeps the case it has in the address.
    if (c == '-' || c == '_') {
      c = ' ';
      word_start = true;
    } else if (word_start) {
      // toupper is defined for values of unsigned char (and EOF) only, so a char that may be
      // negative is cast first.
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      word_start = false;
    }
  }
  return slug;
}

void build_privacy_notice(engine::Scene& scene, GameObject& root, PopUpScript& popups) {
  const ui::TextSize size(scene);
  GameObject& p = panel(scene, root, "privacy_policy", "Welcome to Three Tables!",
                        "Your progress is saved on this computer only. Please read and accept our privacy policy.");
  // The buttons mirror each other round the centre: 150 to either side and 280 wide leaves a gap
  // of 20 at normal text, 190 and 340 a gap of 40 at large text.
  const float x = size(150, 190), y = size(-110, -130), w = size(280, 340);
  ui::click_button(scene, "privacy_link_button", p, {-x, y, w, 56}, "PRIVACY POLICY", "button_blue",
                   on(popups, [](PopUpScript& s) { s.privacy_btn_fun(); }));
  ui::click_button(scene, "accept_button", p, {x, y, w, 56}, "ACCEPT", "button_green",
                   on(popups, [](PopUpScript& s) { s.accept_btn_fun(); }));
  popups.privacy_policy = p;
}

void build_exit_popup(engine::Scene& scene, GameObject& root, PopUpScript& popups) {
  const ui::TextSize size(scene);
  GameObject& p = panel(scene, root, "exit_game", "Leave the game?", "Your progress is saved.");
  ui::click_button(scene, "exit_yes_button", p, {-130, -10, 220, 64}, "YES", "button_red",
                   on(popups, [](PopUpScript& s) { s.exit_game_btn_fun(); }));
  ui::click_button(scene, "exit_no_button", p, {130, -10, 220, 64}, "NO", "button_green",
                   on(popups, [](PopUpScript& s) { s.no_btn(); }));
  ui::text(scene, "in_house_title", p, {0, size(-90, -100), 560, 36}, "More games from us", 22);
  // The row has room for three games: further links get no button, and an empty list leaves just
  // the heading.
  const int count = static_cast<int>(popups.In_House_Game_links.size());
  for (int i = 0; i < count && i < 3; ++i) {
    // Centres the row whatever the count. At normal text three games stand at -210, 0 and 210, two
    // at -105 and 105, and one at 0.
    const float x = (static_cast<float>(i) - static_cast<float>(std::min(count, 3) - 1) / 2) * size(210, 296);
    // The script is given a number that starts at 1. The action copies n, since it runs long after
    // this loop has ended.
    const int n = i + 1;
    ui::click_button(scene, "in_house_game_" + std::to_string(n), p, {x, size(-150, -175), size(200, 286), 54},
                     game_name_of(popups.In_House_Game_links[static_cast<std::size_t>(i)]), "button_blue",
                     on(popups, [n](PopUpScript& s) { s.In_House_Advertisement(n); }));
  }
  popups.exit_game = p;
}

void build_rate_popup(engine::Scene& scene, GameObject& root, PopUpScript& popups) {
  const ui::TextSize size(scene);
  GameObject& p = panel(scene, root, "rate_game", "Back to the restaurants?",
                        "Before you go: do you enjoy the game? Rate it, it helps us a lot!");
  // The step between buttons is 10 more than their width at both text sizes (210 and 200, 296 and
  // 286), so they never touch.
  const float x = size(210, 296), y = size(-40, -60), w = size(200, 286);
  ui::click_button(scene, "rate_button", p, {-x, y, w, 50}, "RATE US", "button_gold",
                   on(popups, [](PopUpScript& s) { s.rate_btn_fun(); }));
  ui::click_button(scene, "more_games_button", p, {0, y, w, 50}, "MORE GAMES", "button_blue",
                   on(popups, [](PopUpScript& s) { s.more_btn_fun(); }));
  ui::click_button(scene, "later_button", p, {x, y, w, 50}, "GO BACK", "button_green",
                   on(popups, [](PopUpScript& s) { s.later_btn_fun(); }));
  // Follows the panel's top right corner at either text size: 660 / 2 - 30 = 300 and 420 / 2 - 30
  // = 180, which keeps the 56 wide button 2 inside the edges.
  const float close_x = size(kPanelW, kPanelW150) / 2 - 30, close_y = size(kPanelH, kPanelH150) / 2 - 30;
  // Runs no_btn, as NO does in the exit pop-up, and not later_btn_fun, which belongs to GO BACK.
  ui::click_button(scene, "rate_close_button", p, {close_x, close_y, 56, 56}, "X", "button_red",
                   on(popups, [](PopUpScript& s) { s.no_btn(); }));
  popups.rate_game = p;
}

}  // namespace

PopUpScript& add_back_key_popups(engine::Scene& scene, bool with_privacy_notice) {
  GameObject& canvas = scene.CreateObject("PopUpCanvas");
  canvas.AddComponent<engine::Canvas>().sortingOrder = kCanvasOrder;
  GameObject& root = ui::group(scene, "PopUps", canvas);
  // Hides the shade and the panels together: at zero width and height the root shows none of its
  // children, even an active one.
  root.transform().setLocalScale({0, 0, 1});
  auto& popups = root.AddComponent<PopUpScript>();
  auto& animator = root.AddComponent<engine::Animator>();
  animator.clips.push_back(ui::pop_in_clip(0.35f));
  // Off at first, so the pop-in clip does not play as the scene opens.
  animator.enabled = false;
  animator.unscaledTime = true;  // the pop-ups hold game time: they pop in over a pause too
  // Over the whole screen under the panels: nothing beneath a pop-up takes a press.
  ui::image(scene, "popup_shade", root, {0, 0, engine::kScreenWidth, engine::kScreenHeight}, "screen_dim", kShadeColor, true);

  const engine::WebSettings& web = web_addresses();
  popups.Android_Rate_us_link = web.rate_us;
  popups.Android_MoreGame_link = web.more_games;
  popups.Android_Privacy_policy_link = web.privacy_policy;
  popups.In_House_Game_links = web.promoted_games;

  auto& anim_sound = scene.CreateObject("popup_sound", &root).AddComponent<engine::AudioSource>();
  anim_sound.clip = "dialog";
  auto& click_sound = scene.CreateObject("popup_click", &root).AddComponent<engine::AudioSource>();
  click_sound.clip = "click";
  popups.anim_sound = anim_sound;
  popups.click_sound = click_sound;
  // A child of the canvas and not of the root, so the root's scale does not shrink the sparkles.
  auto& particles = ui::group(scene, "popup_particles", canvas, 0, 180).AddComponent<engine::ParticleEffect>();
  particles.effect = "sparkle";
  particles.duration = 1.5;
  particles.unscaledTime = true;
  popups.particles = particles;

  if (with_privacy_notice) build_privacy_notice(scene, root, popups);
  build_exit_popup(scene, root, popups);
  build_rate_popup(scene, root, popups);
  // The start scene shows its notice by itself; elsewhere the back key opens one pop-up.
  if (popups.privacy_policy) ui::panel(*popups.privacy_policy, "privacy_notice", {});
  // The scene's build index decides which pop-up gets an opener: exit at kExitPosition, rate above
  // it, and neither below it.
  const int position = scene.buildIndex();
  // Posts the key itself, so the pop-up opens the way it does for a player. The action refers to
  // the scene and must not outlive it.
  const auto back_key = [&scene] { scene.post_key(engine::Key::Back); };
  ui::panel(*popups.exit_game, "exit_game", position == PopUpScript::kExitPosition ? back_key : std::function<void()>{});
  ui::panel(*popups.rate_game, "rate_game", position > PopUpScript::kExitPosition ? back_key : std::function<void()>{});
  return popups;
}

}  // namespace game
