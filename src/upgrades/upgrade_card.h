#pragma once
// Declares one catalogue card: a named class over TableUpgrade bound to its card table.
#include "upgrades/table_upgrade.h"

#define GAME_UPGRADE_CARD(Class, table_constant)                                 \
  class Class : public ::game::TableUpgrade {                                      \
   public:                                                                         \
    ENGINE_COMPONENT(Class)                                                        \
    Class() : ::game::TableUpgrade(table_constant) {}                              \
    static const ::game::CardTable& card_table() { return table_constant; }        \
  };
