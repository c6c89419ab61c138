#pragma once
// Declares one catalogue card (a named class over TableUpgrade bound to its card table) and
// the slots of an upgrade screen's two panels. The shop's upgrade offers sell steps of the
// same cards.
#include <span>

#include "platform/game_object.h"
#include "upgrades/card_table.h"
#include "upgrades/table_upgrade.h"

#define GAME_UPGRADE_CARD(Class, table_constant)                                 \
  class Class : public ::game::TableUpgrade {                                      \
   public:                                                                         \
    ENGINE_COMPONENT(Class)                                                        \
    Class() : ::game::TableUpgrade(table_constant) {}                              \
    static constexpr const ::game::CardTable& card_table() { return table_constant; } \
  };

namespace game {

// One card of an upgrade screen: its title, picture prefix ("card_<picture>_<step>"), the
// world level from which the kitchen offers what it improves, its card table and the card
// class to attach.
struct CardSlot {
  const char* class_name;  // also the card object's name
  const char* title;
  const char* picture;
  int max_level;
  const CardTable* table;
  TableUpgrade& (*attach)(engine::GameObject&);
};

// A world's upgrade cards as its screen lays them out: the kitchen panel, the ingredients panel.
struct WorldCardSlots {
  std::span<const CardSlot> kitchen;
  std::span<const CardSlot> ingredients;
};

template <class Card>
TableUpgrade& attach_card(engine::GameObject& o) {
  return o.AddComponent<Card>();
}

}  // namespace game

#define GAME_CARD_SLOT(Class, title, picture, max_level) \
  ::game::CardSlot { #Class, title, picture, max_level, &Class::card_table(), &::game::attach_card<Class> }
