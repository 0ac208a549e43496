#pragma once
// The parties of heroes of every kingdom (scene extender "parts_observer"): who belongs to which
// party, under which rank (0 the leader). So far the membership calls that the behaviours make
// when a member dies, comes back, changes kingdom or is stunned; the parties' forming, gathering,
// orders and saved state come with the parties, which also register the observer.
#include <utility>
#include <vector>

#include "Game/PlayerManagement/KingdomDescriptor.h"
#include "engine/core/SoftLink.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PartsObserver : public xScene::eExtender {
public:
    static constexpr const char* NAME = "parts_observer";

    struct Member {
        int partyId;
        KingdomDescriptor kingdom;
        eSoftLink<xEntity::eEntity> entity;
        int rank;
    };

    // The current scene's observer, or null.
    static PartsObserver* Get();

    // The member joins (or rejoins) the kingdom's party under the rank.
    void JoinParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member, int rank);
    // The member leaves whatever party of the kingdom holds it.
    void LeaveParty(xEntity::eEntity* member, const KingdomDescriptor& kingdom);
    // The party's member of rank 0; null, with a warning, when it has none.
    xEntity::eEntity* GetPartyLeader(int partyId, const KingdomDescriptor& kingdom) const;
    // Puts the member back in its place in the party's marching order after a lock.
    void RestoreMemberOrder(xEntity::eEntity* member, const KingdomDescriptor& kingdom);
    // The party's members with their ranks, in joining order.
    std::vector<std::pair<xEntity::eEntity*, int>> Members(int partyId, const KingdomDescriptor& kingdom) const;
    // The first occupied member slot of the kingdom's party of that id. No unit leads a party
    // until the parties themselves form them, so there is none yet.
    xEntity::eEntity* FindPartyFirstMember(int partyId, const KingdomDescriptor& kingdom) const;
    // 0 when the unit fills one of the four member slots of its kingdom's party record, 1 when it
    // is in the record's further list, 2 otherwise. The party records come with the parties: until
    // then every unit is 2.
    int GetMemberStatus(const xEntity::eEntity*) const { return 2; }
    // A hero went into a building / came out of it: when it leads its party, the party follows.
    // No unit leads a party until the parties themselves form, so nothing happens yet.
    void LeaderEntersBuilding(xEntity::eEntity*, xEntity::eEntity*) {}
    void LeaderLeavesBuilding(xEntity::eEntity*, xEntity::eEntity*) {}

    const eIR_Info& E_StaticInfo() const override;

private:
    std::vector<Member> m_members;
};

}  // namespace Game::AI
