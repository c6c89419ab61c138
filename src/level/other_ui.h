#pragma once
// The rest of the level HUD: customer counter, level clock, experience read-out, the simple
// pause, the rate-us dialogs and the buttons that leave the level.
#include "platform/component.h"
#include "platform/image.h"
#include "platform/text.h"

namespace game {

class UIManager;

class OtherUI : public engine::Component {
 public:
  ENGINE_COMPONENT(OtherUI)
  engine::Ref<UIManager> ui_manager;
  engine::Ref<engine::Text> customerCountText;
  engine::Ref<engine::Text> timerText;
  // The clock's picture, which turns to `clock_hurry_sp` as the ticking of the last seconds
  // starts, so the sound has its sight.
  engine::Ref<engine::Image> clock_icon;
  std::string clock_hurry_sp = "clock_hurry";
  engine::Ref<engine::GameObject> pausePannel;
  engine::Ref<engine::Text> SubXptxt;
  engine::Ref<engine::Text> main_xp_text;
  engine::Ref<engine::GameObject> rate_us_dialog;
  engine::Ref<engine::GameObject> coins_dialog;

  // The level's relaxed pace, shown beside the clock while it is below 100 %.
  engine::Ref<engine::GameObject> pace_badge;
  engine::Ref<engine::Text> pace_text;
  // The HUD it reports to and its clock and counter.
  void ListRequiredReferences(engine::RequiredReferences& refs) const override;

  bool timer_ch = true;         // the clock may run
  bool clock_tiking_ch = true;  // the ticking sound has not been started yet
  int minutes = 0;
  int seconds = 0;

  void Start() override;

  void playTimer(int Secs);
  // The clock ticks at this percent of the normal speed (a relaxed pace: each of its seconds
  // lasts longer), and the badge says so.
  void SetPace(int percent);
  void StopTimer();
  void UpdateCustomerCounter(int n);
  void Add_XP(int xp);

  // Buttons
  void HOME();
  void REPLAY();
  void NEXT();
  void LevelMapBtn();
  void PauseGame();
  void ResumeGame();
  void Rate_Us();
  void rate_us_ok_btn();
  void rate_us_close();
  void coins_dialog_ok_btn();

 private:
  engine::Routine level_clock(int secs_left);
  double clock_pace_ = 1;
  void show_clock(int secs_left);
  void show_xp(const char* separator);
};

}  // namespace game
