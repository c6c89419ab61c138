#pragma once
// The economy data a run plays on, as one checksum that reports of other runs can be compared
// by: "sha256:" and the SHA-256 of the order catalogue, the economy sheet and the XP rewards,
// one after the other, as `cat OrderCatalogue.json EconomySheet.json XpRewards.json | sha256sum`
// gives it.
#include <optional>
#include <string>

#include "platform/resources.h"

namespace game::sim {

// The checksum, or nothing with `problem` naming the file that cannot be read.
std::optional<std::string> economy_data_checksum(const engine::Resources& resources, std::string& problem);

}  // namespace game::sim
