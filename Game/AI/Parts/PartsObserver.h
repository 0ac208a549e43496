#pragma once
// All parties of the scene (scene extender "parts_observer"), one record per kingdom with its
// parties in creation order and the one building whose gathering call is open. It hands out party
// ids (0, 1, 2, ... over the scene, never reused, kept across saves), destroys parties (at once,
// or, while the leader is inside a building, once it comes out), runs their movement step every
// quant and moves a membership to the entity that replaced an upgraded unit (7000359).
//
//     observer->CreateParty(kingdom, picks);            // 7000368 {id}
//     observer->LeaveParty(id, kingdom, hero);          // the party goes with its last member
//     observer->DestroyParty(id, kingdom);              // 7000369 {id}
//
// Kingdom records are matched by the kingdom's name. Saved form: {party_id 2} then per record
// {kingdom_parts {descriptor {...}} {party {...}} ... {builder 0x0012}}.
#include <functional>
#include <utility>
#include <vector>

#include "Game/AI/Parts/Party.h"
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/Eventable.h"
#include "engine/core/SoftLink.h"
#include "engine/scene/Extender.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

class PartsObserver : public xScene::eExtender, public eEventable {
public:
    static constexpr const char* NAME = "parts_observer";
    static constexpr int EV_PARTY_CREATED = 7000368;
    static constexpr int EV_PARTY_DISSOLVED = 7000369;
    static constexpr int EV_CALL_CLOSED = 7000374;
    // A unit was replaced by its upgrade (data: Game::UnitUpgradedEventData).
    static constexpr int EV_UNIT_REPLACED = 7000359;

    class KingdomParts : public Utility::ISDLSerialized {
    public:
        void Load(xIo::xSdl::eReader& reader) override;
        void Save(xIo::xSdl::eWriter& writer) const override;

        std::vector<Party> parties;
        KingdomDescriptor descriptor;
        eSoftLink<xEntity::eEntity> builder;
    };

    PartsObserver();
    ~PartsObserver() override;

    // The current scene's observer, or null.
    static PartsObserver* Get();

    // The kingdom's record, made (empty) when it has none.
    KingdomParts& GetKingdomParts(const KingdomDescriptor& kingdom);
    Party* FindParty(int partyId, const KingdomDescriptor& kingdom);
    const Party* FindParty(int partyId, const KingdomDescriptor& kingdom) const;
    // A new party of the picked members under the next id, bound and added (7000368); its id.
    int CreateParty(const KingdomDescriptor& kingdom, const PartyData& members);
    void AddParty(const KingdomDescriptor& kingdom, const Party& party);
    // The member joins the party again (revived, back from a building); false without the party.
    bool JoinParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member, int rank);
    // The member leaves; a party left empty is destroyed at once.
    void LeaveParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member);
    // The leader's unit; null (with the warning "Party leader not found") when there is none.
    xEntity::eEntity* GetPartyLeader(int partyId, const KingdomDescriptor& kingdom);
    void RestoreMemberOrder(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member);
    // Destroys the party, or, while its leader is inside a building, marks it for destruction.
    void DestroyParty(int partyId, const KingdomDescriptor& kingdom);
    void DestroyPartyNow(int partyId, const KingdomDescriptor& kingdom);
    // The party's occupied members with their ranks, in slot order.
    std::vector<std::pair<xEntity::eEntity*, int>> Members(int partyId, const KingdomDescriptor& kingdom) const;
    // The first occupied member of the party (its leader while it has one); null without.
    xEntity::eEntity* FindPartyFirstMember(int partyId, const KingdomDescriptor& kingdom) const;

    // The gathering calls: at most one open call (builder) per kingdom.
    void SetBuilder(const KingdomDescriptor& kingdom, xEntity::eEntity* building);
    void ClearBuilder(const KingdomDescriptor& kingdom);
    bool CanStartCasting(const KingdomDescriptor& kingdom) const;
    // 0 picked in its kingdom's open call, 1 a candidate of it, 2 otherwise.
    int GetCastingState(const xEntity::eEntity* unit) const;
    // A hero went into a building or came out of it: when it leads its party, the party follows.
    void LeaderEntersBuilding(xEntity::eEntity* hero, xEntity::eEntity* building);
    void LeaderLeavesBuilding(xEntity::eEntity* hero, xEntity::eEntity* building);

    int PartyIdCounter() const { return m_partyIdCounter; }
    const std::vector<KingdomParts>& Kingdoms() const { return m_kingdoms; }

    void HandleEvent(const eEvent& event) override;
    void Quant(unsigned step) override;
    // The debug view of every party of every record (Party::DrawDebug), in the scene's paint pass.
    void DrawDebug() const;
    void Paint() override { DrawDebug(); }
    int StorePlace() const override { return xScene::PLACE_MISSION; }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    const eIR_Info& E_StaticInfo() const override;

private:
    const KingdomParts* FindKingdomParts(const KingdomDescriptor& kingdom) const;
    KingdomParts* FindKingdomParts(const KingdomDescriptor& kingdom);
    // Disband, 7000369 and removal of the parties the test picks, in order.
    static void DestroyWhere(KingdomParts& record, const std::function<bool(const Party&)>& doomed);
    void LeaderMoves(xEntity::eEntity* hero, xEntity::eEntity* building, bool enters);
    // After a load: refuses a kingdom saved twice, a party id saved twice, and a counter below a
    // party's id.
    void CheckLoadedIds(xIo::xSdl::eReader& reader) const;

    int m_partyIdCounter = -1;
    std::vector<KingdomParts> m_kingdoms;
};

}  // namespace Game::AI
