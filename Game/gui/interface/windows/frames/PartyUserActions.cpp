/*
 * Carries out the commands that gather a hero party at a building and disband a formed one. A
 * gathering command built from ids touches the issuing peer's panel at once, while the default
 * constructors and Load leave it alone. Execute looks the ids up again, checks the sender, changes
 * the building's parts builder or the treasury and refreshes the local display last. Because ids
 * are kept instead of pointers, an entity that vanished between order and execution is found as
 * null and the command ends early. The party control's rank counter carries over from one added
 * member to the next.
 */
#include "Game/gui/interface/windows/frames/PartyUserActions.h"

#include <vector>

#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartsObserver.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Utility/RandomShuffle.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/dynamic/RefreshDynamicControls.h"
#include "Game/gui/interface/ui_controls/PartyControl.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/frames/PartyManagerPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/entity/Entity.h"
#include "engine/entity/RawId.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/UserActionFactory.h"

namespace Game::Ui {

namespace {

constexpr const char* kPartyActionsSource = "gui/interface/windows/frames/partyPanel_v2";

PartyManagerPanel& Panel() { return PartyManagerPanel::Instance(); }

// Accepts null so that Execute can pass on FindAllowedBuilding's answer untested: a missing
// building, a refused sender and a building with no builder all end in one null check.
AI::PartsBuilder* BuilderOf(const xEntity::eEntity* building) { return building ? FindExtender<AI::PartsBuilder>(building) : nullptr; }

// The dynamic control groups check their buttons again at the next update of the main window.
void DeferredRefresh() { RefreshDynamicControls(false, true); }

// A peer without a main game window has no party control to end, so the command simply goes on.
void EndPartyControl() {
    if (MainGameWindow* window = MainGameWindow::Existing()) window->GetPartyControl().Deactivate(true);
}

// The "none" id is answered here and does not reach the world lookup.
xEntity::eEntity* EntityOf(eEntityObjectId id) { return id.IsNone() ? nullptr : xEntity::Find(id); }

// The entity of that actor id; actor ids and entity ids are one number.
xEntity::eEntity* EntityOfActor(eActorObjectId id) { return xEntity::Find(eEntityObjectId(id.Value())); }

// Without the null test a missing building would match an empty selection. The answer depends on
// this peer's own selection, so it may steer panels but must not decide a change to the game,
// which has to come out alike everywhere.
bool IsOwnSelectedBuilding(const xEntity::eEntity* building) {
    return building && building == PartyManagerPanel::OwnSelectedBuilding();
}

void ReadEntityId(xIo::xSdl::eReader& reader, eEntityObjectId& id) {
    reader >> id;
    ObjectIdValidate(id);
}

}  // namespace

// ---- the building's commands

PartyBuildingUserAction::PartyBuildingUserAction(eEntityObjectId building) : m_building(building) {
    Panel().BeginWaiting(EntityOf(building));
}

// Commands with more fields call this first and append their own, and their Load reads in the same
// order. A field added on one side needs the same place on the other.
void PartyBuildingUserAction::Save(xIo::xSdl::eWriter& writer) { writer << xIo::xSdl::hex << m_building.Value(); }

void PartyBuildingUserAction::Load(xIo::xSdl::eReader& reader) { ReadEntityId(reader, m_building); }

// The kingdom is read from the building when the command runs, not carried in it, so a building
// that changed hands since the order is judged by its present kingdom. A kingdom without a name is
// refused before the sender is checked.
xEntity::eEntity* PartyBuildingUserAction::FindAllowedBuilding() const {
    xEntity::eEntity* building = EntityOf(m_building);
    if (!building) return nullptr;
    const string kingdom = GetEntityKingdom(building).GetName().str();
    return !kingdom.empty() && SenderControlsKingdom(kingdom) ? building : nullptr;
}

// Ends the waiting that the base constructor began. The commands that wait call it first in
// Execute, ahead of every early return, so a refused command gives the panel back too.
void PartyBuildingUserAction::ReenablePanel() const { Panel().EndWaiting(EntityOf(m_building)); }

GatherPartyUserAction::GatherPartyUserAction(eEntityObjectId building) {
    // Set here and not through the base constructor, which would put the panel into waiting; this
    // command's Execute does not call ReenablePanel to end that.
    m_building = building;
    xEntity::eEntity* entity = EntityOf(building);
    if (entity && IsOwnSelectedBuilding(entity)) Panel().Open();
}

void GatherPartyUserAction::Execute() {
    xEntity::eEntity* building = FindAllowedBuilding();
    if (!building) return;
    const bool own = IsOwnSelectedBuilding(building);
    if (own) Panel().Open();
    AI::PartsBuilder* builder = BuilderOf(building);
    // One open call per kingdom: a second building of the kingdom does not open one.
    if (!builder || !builder->CanActivateCasting()) return;
    builder->ActivateCasting();
    if (own) DeferredRefresh();
}

ApprovePartyUserAction::ApprovePartyUserAction(eEntityObjectId building, bool approve)
    : PartyBuildingUserAction(building), m_approve(approve) {}

void ApprovePartyUserAction::Save(xIo::xSdl::eWriter& writer) {
    PartyBuildingUserAction::Save(writer);
    writer << m_approve;
}

void ApprovePartyUserAction::Load(xIo::xSdl::eReader& reader) {
    PartyBuildingUserAction::Load(reader);
    reader >> m_approve;
}

void ApprovePartyUserAction::Execute() {
    ReenablePanel();
    xEntity::eEntity* building = FindAllowedBuilding();
    AI::PartsBuilder* builder = BuilderOf(building);
    // An approval that arrives after the gathering has ended stops here, before the cost is taken.
    if (!builder || !builder->IsCasting()) return;
    if (m_approve) {
        Kingdoms* kingdoms = Kingdoms::Get();
        Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(GetEntityKingdom(building)) : nullptr;
        if (!kingdom) return;
        const float cost = PartyManagerPanel::GatherCost();
        // With a cost of 100, a treasury of 99 returns here and the casting stays on, while
        // exactly 100 is enough and leaves 0. Cancelling skips this whole block and costs nothing.
        if (kingdom->Get(TreasureKeeper::MONEY) < cost) return;
        kingdom->Add(TreasureKeeper::MONEY, -cost);
    }
    builder->DeactivateCasting(m_approve);
    if (IsOwnSelectedBuilding(building)) DeferredRefresh();
}

AddPartyMemberUserAction::AddPartyMemberUserAction(eEntityObjectId building, eEntityObjectId member)
    : PartyBuildingUserAction(building), m_member(member) {
    // The hero counts as pending from the order until Execute removes the note, a time in which
    // the builder does not hold him yet.
    if (xEntity::eEntity* hero = EntityOf(member)) Panel().AddPending(hero);
}

void AddPartyMemberUserAction::Save(xIo::xSdl::eWriter& writer) {
    PartyBuildingUserAction::Save(writer);
    writer << xIo::xSdl::hex << m_member.Value();
}

void AddPartyMemberUserAction::Load(xIo::xSdl::eReader& reader) {
    PartyBuildingUserAction::Load(reader);
    ReadEntityId(reader, m_member);
}

void AddPartyMemberUserAction::Execute() {
    ReenablePanel();
    xEntity::eEntity* building = FindAllowedBuilding();
    xEntity::eEntity* hero = EntityOf(m_member);
    if (!building || !hero) return;
    Panel().RemovePending(hero);
    AI::PartsBuilder* builder = BuilderOf(building);
    if (!builder) {
        xDebug::Warning(0, kPartyActionsSource, __LINE__, "party builder not found for the selected entity!");
        EndPartyControl();
        return;
    }
    // The rank is tried first and the counter raised after AddMember accepts. With the counter at
    // 2 the hero is offered rank 3; if he is refused the counter stays 2 and the next hero is
    // offered 3 again, so refusals leave no gaps.
    const int rank = PartyControl::RankCounter() + 1;
    if (!builder->AddMember(hero->ActorId(), rank)) {
        xDebug::Warning(0, kPartyActionsSource, __LINE__, format("can not add member '%1%' to the party!") % hero->RawId().Text());
        return;
    }
    PartyControl::SetRankCounter(rank);
    xConsole::eWriter(0) << "member added to the party: \"" << hero->RawId().Text() << "\", rank=" << rank << xConsole::endl;
    // Kept in a variable because EndPartyControl runs between its two uses: the member list is
    // refreshed before the party control ends, the dynamic controls after it.
    const bool panelBuilding = Panel().IsPanelBuilding(building);
    if (panelBuilding) Panel().RefreshMembers(builder->Data());
    EndPartyControl();
    if (panelBuilding) DeferredRefresh();
}

RemovePartyMemberUserAction::RemovePartyMemberUserAction(eEntityObjectId building, eActorObjectId member)
    : PartyBuildingUserAction(building), m_member(member) {
    // The member is named by actor id here, unlike in the add command, so the entity has to be
    // looked up before its pending note can be dropped.
    if (xEntity::eEntity* hero = EntityOfActor(member)) Panel().RemovePending(hero);
}

void RemovePartyMemberUserAction::Save(xIo::xSdl::eWriter& writer) {
    PartyBuildingUserAction::Save(writer);
    writer << m_member.Value();
}

void RemovePartyMemberUserAction::Load(xIo::xSdl::eReader& reader) {
    PartyBuildingUserAction::Load(reader);
    reader >> m_member;
    ObjectIdValidate(m_member);
}

void RemovePartyMemberUserAction::Execute() {
    ReenablePanel();
    xEntity::eEntity* building = FindAllowedBuilding();
    AI::PartsBuilder* builder = BuilderOf(building);
    if (!builder) return;
    builder->RemoveMember(m_member.Value());
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* current = players ? players->GetCurrentKingdom() : nullptr;
    // Both tests look at local state, the panel's building and the current player's kingdom, so
    // they come after the removal and guard the display alone.
    if (Panel().IsPanelBuilding(building) && current && current->GetDescriptor().GetName() == GetEntityKingdom(building).GetName()) {
        Panel().RefreshMembers(builder->Data());
        DeferredRefresh();
    }
}

void ClearPartyUserAction::Execute() {
    ReenablePanel();
    xEntity::eEntity* building = FindAllowedBuilding();
    AI::PartsBuilder* builder = BuilderOf(building);
    if (!builder) return;
    // Copied before the loop, so the slots being walked do not depend on what RemoveMember does to
    // the builder's own data.
    const AI::PartyData slots = builder->Data();
    for (int i = 0; i < AI::PartyData::SLOTS; ++i)
        if (slots.Slot(i).IsOccupied()) builder->RemoveMember(slots.Slot(i).Owner()->ActorId());
    if (Panel().IsPanelBuilding(building)) {
        Panel().RefreshMembers(builder->Data());
        DeferredRefresh();
    }
}

void RandomFillPartyUserAction::Execute() {
    ReenablePanel();
    xEntity::eEntity* building = FindAllowedBuilding();
    AI::PartsBuilder* builder = BuilderOf(building);
    // Leaving before the pool is built and shuffled means that a builder which takes no more
    // members uses up no random numbers.
    if (!builder || !builder->CanAddMember()) return;
    std::vector<xEntity::eEntity*> pool = PartyManagerPanel::BuildPool(building);
    if (pool.empty()) return;
    // Peers get the same order only if their pools hold the same heroes in the same sequence, so
    // the pool must not depend on local selection or view.
    Utility::RandomShuffle(pool.begin(), pool.end(), [](uint32_t bound) { return xRnd::randomizer->Rand(bound); });
    const int before = PartyControl::RankCounter();
    for (xEntity::eEntity* hero : pool) {
        if (!hero) break;
        const int rank = PartyControl::RankCounter() + 1;
        // The first refusal ends the filling; later heroes are not tried. With the counter at 0
        // and two heroes accepted, ranks 1 and 2 are given, and a refused third leaves the counter
        // at 2.
        if (!builder->AddMember(hero->ActorId(), rank)) break;
        PartyControl::SetRankCounter(rank);
    }
    // The counter doubles as the sign that somebody joined: unchanged means there is nothing to
    // redraw.
    if (PartyControl::RankCounter() != before && Panel().IsPanelBuilding(building)) {
        Panel().RefreshMembers(builder->Data());
        DeferredRefresh();
    }
}

// ---- a formed party

void DisbandPartyUserAction::Save(xIo::xSdl::eWriter& writer) {
    m_kingdom.Save(writer);
    // The descriptor's last item ends before the number.
    writer << xIo::xSdl::endl << m_partyId;
}

void DisbandPartyUserAction::Load(xIo::xSdl::eReader& reader) {
    // The descriptor's two items as its Save wrote them, then the number after them.
    eTag name;
    bool humanPlayer = false;
    // Block names are checked in the order they were written, and each block is left with endb
    // before the next is entered. The party id is read last, outside both.
    if (reader.EnterBlock() != "kingdomdescriptor") reader.Fail("a party disband's kingdom is missing");
    reader >> name;
    reader.endb();
    if (reader.EnterBlock() != "humanplayer") reader.Fail("a party disband's kingdom is incomplete");
    reader >> humanPlayer;
    reader.endb();
    reader >> m_partyId;
    m_kingdom = KingdomDescriptor(name, humanPlayer);
}

void DisbandPartyUserAction::Execute() {
    // A default-constructed command holds -1, which names no party.
    if (m_partyId == -1) return;
    const string kingdom = m_kingdom.GetName().str();
    // There is no building to take the kingdom from, so the command carries it. The sender is
    // checked against that same descriptor, which then goes to DestroyParty with the id.
    if (kingdom.empty() || !SenderControlsKingdom(kingdom)) return;
    if (AI::PartsObserver* observer = AI::PartsObserver::Get()) observer->DestroyParty(m_partyId, m_kingdom);
}

void RegisterPartyUserActions() {
    // Each command is registered under the NAME its ClassName returns, so the two must stay the
    // same constant.
    RegisterUserAction<GatherPartyUserAction>(GatherPartyUserAction::NAME);
    RegisterUserAction<ApprovePartyUserAction>(ApprovePartyUserAction::NAME);
    RegisterUserAction<AddPartyMemberUserAction>(AddPartyMemberUserAction::NAME);
    RegisterUserAction<RemovePartyMemberUserAction>(RemovePartyMemberUserAction::NAME);
    RegisterUserAction<ClearPartyUserAction>(ClearPartyUserAction::NAME);
    RegisterUserAction<RandomFillPartyUserAction>(RandomFillPartyUserAction::NAME);
    RegisterUserAction<DisbandPartyUserAction>(DisbandPartyUserAction::NAME);
}

}  // namespace Game::Ui
