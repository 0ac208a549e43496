#include "Game/AI/Parts/PartsObserver.h"

#include <algorithm>

#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "engine/core/Debug.h"

namespace Game::AI {

PartsObserver* PartsObserver::Get() { return Utility::FindSceneExtender<PartsObserver>(); }

const xScene::eExtender::eIR_Info& PartsObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<PartsObserver>(); }

void PartsObserver::JoinParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member, int rank) {
    if (!member) return;
    LeaveParty(member, kingdom);
    m_members.push_back(Member{partyId, kingdom, member, rank});
}

void PartsObserver::LeaveParty(xEntity::eEntity* member, const KingdomDescriptor& kingdom) {
    std::erase_if(m_members, [&](const Member& m) { return m.entity.Get() == member && m.kingdom == kingdom; });
}

xEntity::eEntity* PartsObserver::GetPartyLeader(int partyId, const KingdomDescriptor& kingdom) const {
    for (const Member& m : m_members)
        if (m.partyId == partyId && m.kingdom == kingdom && m.rank == 0 && m.entity.Get()) return m.entity.Get();
    xDebug::Warning(1, "ai/parts/PartsObserver", 120, "Party has no leader");
    return nullptr;
}

void PartsObserver::RestoreMemberOrder(xEntity::eEntity*, const KingdomDescriptor&) {}

std::vector<std::pair<xEntity::eEntity*, int>> PartsObserver::Members(int partyId, const KingdomDescriptor& kingdom) const {
    std::vector<std::pair<xEntity::eEntity*, int>> members;
    for (const Member& m : m_members)
        if (m.partyId == partyId && m.kingdom == kingdom && m.entity.Get()) members.emplace_back(m.entity.Get(), m.rank);
    return members;
}

xEntity::eEntity* PartsObserver::FindPartyFirstMember(int, const KingdomDescriptor&) const { return nullptr; }

}  // namespace Game::AI
