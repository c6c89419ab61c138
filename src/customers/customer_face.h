#pragma once
// How a customer looks while it waits: its face follows the patience bar (content, then
// impatient, angry once the bar has turned angry), its order bubble pops in when it sits
// down, and a dish it takes makes it beam and bounce. Presentation only: it reads the
// customer and changes pictures and scales, never the customer's state.
#include <string>

#include "platform/component.h"
#include "platform/tween.h"

namespace game {

class Customer;

class CustomerFace : public engine::Component {
 public:
  ENGINE_COMPONENT(CustomerFace)
  static constexpr float kImpatientHeight = 0.6f;   // bar height below which it frowns
  static constexpr double kBeamSeconds = 1.2;       // the smile after a dish
  static constexpr double kPopSeconds = 0.35;

  void Start() override;
  void Update() override;

  // The picture of the figure for a mood: "customer_3" + "", "_impatient", "_angry", "_happy".
  static std::string picture_for(const std::string& base, const Customer& customer, bool beaming);

 private:
  void pop_in_bubble();
  void react_to_dish();

  std::string base_picture_;
  bool bubble_shown_ = false;
  int dishes_served_ = 0;
  double beam_until_ = -1;
  engine::TweenHandle pop_, bounce_;
};

}  // namespace game
