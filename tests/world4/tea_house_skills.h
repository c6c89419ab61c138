#pragma once
// What the bot knows of the tea house: a brewed cup goes to the least patient customer who
// wants tea.
#include <memory>

#include "sim/pace_profile.h"
#include "sim/world_skills.h"

namespace game::tea_house {

std::unique_ptr<sim::WorldSkills> make_skills(const sim::PaceProfile& pace);

}  // namespace game::tea_house
