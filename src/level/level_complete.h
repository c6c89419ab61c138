#pragma once
// The result dialogs of a level: completion with its stars, failure, the last-level note,
// the rate-us request and the world-2 bonus offer.
#include "platform/component.h"
#include "platform/image.h"
#include "platform/particle_effect.h"
#include "platform/text.h"

namespace game {

class UIManager;

class LevelComplete : public engine::Component {
 public:
  ENGINE_COMPONENT(LevelComplete)
  engine::Ref<UIManager> ui_manager;
  engine::Ref<engine::GameObject> level_complete_dialogue;
  engine::Ref<engine::GameObject> level_failed_dialogue;
  engine::Ref<engine::Image> starts_to_be_filled;
  engine::Ref<engine::GameObject> last_level_dialogue;
  engine::Ref<engine::GameObject> rate_us_dialog;
  engine::Ref<engine::ParticleEffect> congrats_par;
  engine::Ref<engine::Text> comp_served_cusotmers;
  engine::Ref<engine::Text> comp_earnings;
  engine::Ref<engine::Text> comp_tip;
  engine::Ref<engine::Text> comp_t_earnings;
  engine::Ref<engine::Text> fail_served_cusotmers;
  engine::Ref<engine::Text> fail_achived;
  engine::Ref<engine::Text> fail_target;
  engine::Ref<engine::GameObject> Bonus_Dialog;
  engine::Ref<engine::Text> bonus_txt_1;
  engine::Ref<engine::Text> bonus_txt_2;
  bool is_2500 = true;
  // Shown on the completion dialog when the level was won at a relaxed pace.
  engine::Ref<engine::GameObject> pace_badge;
  engine::Ref<engine::Text> pace_text;
  // Its HUD and its result dialogs.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;

  void ShowLevelComplete(int t_customers, int served_customers, int t_earnings, int tip, float star_value);
  void LevelFailed(int t_customers, int served_customers, int t_earnings, int target);
  void bonus_rew_claim_btn();
  // The pace the level was played at; the stars stay as earned.
  void ShowPace(int percent);

 private:
  void fill_completion_texts(int t_customers, int served_customers, int t_earnings, int tip);
  void show_stars(int level, int t_earnings, int tip, float star_value);
  void show_level_offers(int level);
  void offer_bonus();
  engine::Routine stop_clock_soon();

  static constexpr int kBonusLevel = 20;
  int world_price_ = 0;  // coins of the world the bonus dialog offered help towards
};

}  // namespace game
