#pragma once
// A campaign lord leaving the game keeps what it has become: its state is stored into the running
// campaign's statistics of the active profile, in the lord record of its lord id. Nothing happens
// outside a campaign, without an active profile, or for an empty lord id; false then.
#include <string_view>

namespace xEntity {
class eEntity;
}

namespace Game {

bool StoreCampaignLord(const xEntity::eEntity* hero, std::string_view lordId);

}  // namespace Game
