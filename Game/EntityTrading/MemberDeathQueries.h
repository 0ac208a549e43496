#pragma once
// What trade asks of a unit's death: a dead unit is offered no upgrade (GetUnitUpgradeOffers), and
// a guild member that is a soul counts as no member (GuildEntitiesPrerequsity). The deaths are
// their own area's, which installs the two answers when it registers; until then no unit is dead.
namespace xEntity {
class eEntity;
}

namespace Game::Trading {

struct MemberDeathQueries {
    // The unit's death extender says it is not alive (false without one).
    bool (*isDead)(const xEntity::eEntity* unit) = nullptr;
    // The unit's death is in its soul phase, the seventh.
    bool (*isSoul)(const xEntity::eEntity* unit) = nullptr;
};

void InstallMemberDeathQueries(const MemberDeathQueries& queries);
bool IsMemberDead(const xEntity::eEntity* unit);
bool IsMemberSoul(const xEntity::eEntity* unit);

}  // namespace Game::Trading
