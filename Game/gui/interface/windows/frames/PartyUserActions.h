#pragma once
// The player's party commands, executed on every peer in command order: the gathering of a party
// at a building (start, add and remove a member, fill at random, clear, approve or cancel) and
// the disbanding of a formed party. The issuing peer's constructor only touches its own party
// manager panel (greys it, notes a pending hero, opens it); Execute changes the game. Every peer
// refuses alike, and changes nothing, for a sender that does not play the building's kingdom
// (disband: the named kingdom).
//
// Members get the rank after the party control's rank counter, which Execute alone reads and
// raises; the first hero added (rank 0) leads.
//
// Wire form (no keys): gather, clear, random fill: hex building; approve: hex building, approve;
// add: hex building, hex member (entity ids); remove: hex building, member (actor id); disband:
// the kingdom descriptor, the party id.
//
//     Game::Ui::AddPartyMemberUserAction add(tavern->Id(), hero->Id());   // greys the panel here
//     Game::ApplyUserAction(add);
#include "Game/Kingdoms/KingdomDescriptor.h"
#include "engine/core/ObjectId.h"
#include "engine/net/UserAction.h"

namespace Game::Ui {

// The building a gathering command is for, its wire form and the panel's greying.
class PartyBuildingUserAction : public UserAction {
public:
    eEntityObjectId Building() const { return m_building; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;

protected:
    PartyBuildingUserAction() = default;
    // The issuing peer: the panel showing this building waits for the command.
    explicit PartyBuildingUserAction(eEntityObjectId building);
    // The building when it exists and its sender plays its kingdom; null otherwise.
    xEntity::eEntity* FindAllowedBuilding() const;
    // The panel showing this building takes input again.
    void ReenablePanel() const;

    eEntityObjectId m_building;
};

class GatherPartyUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "GatherPartyUserAction";
    GatherPartyUserAction() = default;
    // Opens the panel when the building is the player's selected own building.
    explicit GatherPartyUserAction(eEntityObjectId building);
    string ClassName() const override { return NAME; }
    void Execute() override;
};

class ApprovePartyUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "ApprovePartyUserAction";
    ApprovePartyUserAction() = default;
    ApprovePartyUserAction(eEntityObjectId building, bool approve);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    // Approving takes "zqPartyGatherCost" gold from the building's kingdom (too little: nothing,
    // the gathering goes on); either way the gathering ends.
    void Execute() override;
    bool Approve() const { return m_approve; }

private:
    bool m_approve = false;
};

class AddPartyMemberUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "AddPartyMemberUserAction";
    AddPartyMemberUserAction() = default;
    AddPartyMemberUserAction(eEntityObjectId building, eEntityObjectId member);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    // A refusal warns "can not add member '<raw id>' to the party!".
    void Execute() override;
    eEntityObjectId Member() const { return m_member; }

private:
    eEntityObjectId m_member;
};

class RemovePartyMemberUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "RemovePartyMemberUserAction";
    RemovePartyMemberUserAction() = default;
    RemovePartyMemberUserAction(eEntityObjectId building, eActorObjectId member);
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    eActorObjectId Member() const { return m_member; }

private:
    eActorObjectId m_member;
};

class ClearPartyUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "ClearPartyUserAction";
    ClearPartyUserAction() = default;
    explicit ClearPartyUserAction(eEntityObjectId building) : PartyBuildingUserAction(building) {}
    string ClassName() const override { return NAME; }
    void Execute() override;
};

class RandomFillPartyUserAction : public PartyBuildingUserAction {
public:
    static constexpr const char* NAME = "RandomFillPartyUserAction";
    RandomFillPartyUserAction() = default;
    explicit RandomFillPartyUserAction(eEntityObjectId building) : PartyBuildingUserAction(building) {}
    string ClassName() const override { return NAME; }
    // The free slots filled from the shuffled pool (xRnd::randomizer; no draw for an empty pool).
    void Execute() override;
};

class DisbandPartyUserAction : public UserAction {
public:
    static constexpr const char* NAME = "DisbandPartyUserAction";
    DisbandPartyUserAction() = default;
    DisbandPartyUserAction(const KingdomDescriptor& kingdom, int partyId) : m_kingdom(kingdom), m_partyId(partyId) {}
    string ClassName() const override { return NAME; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) override;
    void Execute() override;
    const KingdomDescriptor& Kingdom() const { return m_kingdom; }
    int PartyId() const { return m_partyId; }

private:
    KingdomDescriptor m_kingdom;
    int m_partyId = -1;
};

// Registers the seven commands in the user-action factory (a second call throws EDublicateError).
void RegisterPartyUserActions();

}  // namespace Game::Ui
