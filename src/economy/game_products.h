#pragma once
// The order catalogue of the level being played: component lists of order ids, pictures of
// components at the current upgrade levels, and recognition of finished dishes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace game {

class GameProducts : public engine::Component {
 public:
  ENGINE_COMPONENT(GameProducts)
  static inline GameProducts* instance = nullptr;

  void Start() override;
  void OnDestroy() override;

  // The component list of `id` in the current world, or nullptr.
  const std::vector<std::string>* give_order_details(const std::string& id) const;
  // The picture of a component in the current world at the current upgrade levels.
  std::optional<std::string> give_maching_sprite(const std::string& name) const;
  // The order id whose component list equals `items_list`; empty when none does.
  std::string GetProductID(const std::vector<std::string>& items_list) const;

  // Same length, and every element of each list occurs in the other.
  template <class T>
  static bool CompareLists(const std::vector<T>& list1, const std::vector<T>& list2) {
    if (list1.size() != list2.size()) return false;
    for (const auto& e : list1)
      if (std::find(list2.begin(), list2.end(), e) == list2.end()) return false;
    for (const auto& e : list2)
      if (std::find(list1.begin(), list1.end(), e) == list1.end()) return false;
    return true;
  }
};

}  // namespace game
