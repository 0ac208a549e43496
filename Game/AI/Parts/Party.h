#pragma once
// A party of up to four heroes of one kingdom. The member of the lowest rank leads and keeps
// choosing its own tasks; the others (soldiers) obey orders: they guard the leader
// ("ProtectEntityTask", radii zqParty_TranquillityRadius and 1.2 times it), are sped up (x1.5)
// when 15 or more away from it and slowed again within 10, wait in the building the leader went
// into ("GoSafetyBuildingTask") and return to guarding when it comes out. Parties are values held
// by the parts observer (PartsObserver.h), which hands out their ids; a party is known by its id
// and kingdom. Events (data: Game::AI::PartyEventData): 7000371 a member left, 7000372 a member
// joined.
//
// Saved form: {id 0} {in_building false} {need_destroy false} {building 0x0012} (when set)
// {party_data {members ...}} (PartyData.h); the movement timer is not saved.
#include <string>

#include "Game/AI/Parts/PartyData.h"
#include "Game/EntityExtenders/QuantTimer.h"

namespace Game::AI {

class Party : public Utility::ISDLSerialized {
public:
    static constexpr int EV_MEMBER_LEFT = 7000371;
    static constexpr int EV_MEMBER_JOINED = 7000372;

    Party() = default;
    // Copies the members and binds them: the leader ends its gathering (notification 86) and is
    // told it leads ("assign_leader"); every member takes the party's id and its rank; soldiers
    // guard the leader.
    Party(int id, const PartyData& data);
    Party(const Party& other) = default;
    Party& operator=(const Party& other) = default;

    int Id() const { return m_id; }
    bool InBuilding() const { return m_inBuilding; }
    bool NeedDestroy() const { return m_needDestroy; }
    void SetNeedDestroy() { m_needDestroy = true; }
    xEntity::eEntity* Building() const { return m_building.Get(); }
    const PartyData& Data() const { return m_data; }

    // The leader's slot; null, with the warning "Party leader not found", when there is none.
    PartyMember* GetLeader();
    bool IsEmpty() const { return m_data.CountOccupied() == 0; }
    bool AddMember(xEntity::eEntity* entity, int rank);
    bool RemoveMember(xEntity::eEntity* entity);
    void EnterBuilding(xEntity::eEntity* building);
    void LeaveBuilding();
    // A soldier whose behaviour was unlocked takes its standing order again.
    void RestoreMemberOrder(xEntity::eEntity* entity);
    // The membership of a unit passes to the entity that replaced it (an upgrade).
    void ReplaceMember(xEntity::eEntity* oldEntity, xEntity::eEntity* newEntity);
    // Releases every member (the party is being destroyed): no party, soldiers choose again.
    void Disband();
    // The soldiers' speed step, every zqParty_UpdatePeriod seconds.
    void Update();
    // "my party:" and the members (the debug view's text).
    std::string DebugText() const;
    // While "zqShowInfo_Parts" is on: around the leader, on the ground of the debug layer, a
    // yellow circle of radius 1, a red one at zqParty_AccelerateRadius and a green one at
    // zqParty_TranquillityRadius; the debug text on the dialog layer 2 above the leader. Nothing
    // without an occupied leader slot (this runs every frame: no warning either).
    void DrawDebug() const;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    void Activate();
    void RefreshRoles();
    void FollowLeader(PartyMember& soldier);
    void GoToBuilding(PartyMember& soldier, xEntity::eEntity* building);
    // In the building with the leader, or guarding it.
    void GiveStandingOrder(PartyMember& soldier);
    void SendEvent(int id) const;

    int m_id = -1;
    bool m_inBuilding = false;
    bool m_needDestroy = false;
    eSoftLink<xEntity::eEntity> m_building;
    PartyData m_data;
    QuantTimer m_updateTimer{"Party update timer"};
};

}  // namespace Game::AI
