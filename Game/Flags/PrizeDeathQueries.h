#pragma once
// What the prizes ask of the deaths: whether a hero near a target lives (a unit's death that says
// alive; only such a hero takes a share), whether a dying entity's death keeps none of its money (a
// building's death, or a unit's death that leaves no grave), and whether an entity has died already
// (an order bought for it could never be paid). The deaths are their own
// area's, which installs the answers when it registers; until then no hero takes a share and every
// death keeps its percent.
namespace xEntity {
class eEntity;
}

namespace Game::Flags {

struct PrizeDeathQueries {
    bool (*livingUnit)(const xEntity::eEntity* entity) = nullptr;
    bool (*keepsNothing)(const xEntity::eEntity* entity) = nullptr;
    bool (*dead)(const xEntity::eEntity* entity) = nullptr;
};

void InstallPrizeDeathQueries(const PrizeDeathQueries& queries);
const PrizeDeathQueries& InstalledPrizeDeathQueries();

}  // namespace Game::Flags
