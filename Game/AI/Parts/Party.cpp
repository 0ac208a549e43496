/*
 * Carries out what membership in a party means for the units: who leads, what the others are
 * ordered to do and how fast they walk. Constructing a party with members binds them through
 * Activate; joining and leaving go through RefreshRoles, which makes slot 0 the leader. Followers
 * either protect the leader or, while it is inside a building, go to that building, and
 * m_inBuilding with m_building records which of the two applies. Update adjusts walking speed by
 * distance, and Disband undoes the binding.
 */
#include "Game/AI/Parts/Party.h"

#include <cmath>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/Behaviour/Order.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/AI/Parts/PartyTunables.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/EntityToString.h"
#include "Game/Sound/UnitVoice.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/render/OperationId.h"
#include "engine/render/Text.h"
#include "engine/scene/Land.h"

namespace Game::AI {

namespace {

constexpr const char* PARTY_SOURCE = "AI/Parts/Party";

void LeaderNotFound() { xDebug::Warning(0, PARTY_SOURCE, __LINE__, "Party leader not found\n"); }

// The message puts the last parameter before the middle one: entity, then what, then the failed
// expression.
void ReportBinding(const xEntity::eEntity* entity, const char* expression, const char* what) {
    xDebug::Error(PARTY_SOURCE, __LINE__, format("%1% - %2%: expression failed: %3%", Utility::EntityToString(entity), what, expression).str());
}

// Height is left out: offsets of 3 and 4 on the ground give 5, however far apart the units are
// vertically.
float GroundDistance(const xEntity::eEntity* a, const xEntity::eEntity* b) {
    const float dx = a->Position().x - b->Position().x;
    const float dy = a->Position().y - b->Position().y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Building a party this way has effects at once: members are bound and orders given. The members
// must therefore be complete in data beforehand.
Party::Party(int id, const PartyData& data) : m_id(id), m_data(data) { Activate(); }

PartyMember* Party::GetLeader() {
    PartyMember* leader = m_data.GetLeader();
    if (!leader) LeaderNotFound();
    return leader;
}

void Party::SendEvent(int id) const { eEvent(id, new PartyEventData(m_id)).Send(); }

// The order carries two distances, the tranquillity radius and 1.2 times that: a radius of 10
// gives 10 and 12. It also names the leader's entity, so it has to be given again whenever another
// entity leads.
void Party::FollowLeader(PartyMember& soldier) {
    PartyMember* leader = GetLeader();
    if (!leader) return;
    Behaviour* behaviour = GetBehaviour(soldier.Owner());
    if (!behaviour) return;
    const float inner = PartyTranquillityRadius().Get();
    behaviour->SetStrategy(Behaviour::GOLEM);
    behaviour->ExecuteOrder(Order("ProtectEntityTask", leader->Owner(), inner, 1.2f * inner));
}

void Party::GoToBuilding(PartyMember& soldier, xEntity::eEntity* building) {
    Behaviour* behaviour = GetBehaviour(soldier.Owner());
    if (!behaviour) return;
    behaviour->SetStrategy(Behaviour::GOLEM);
    behaviour->ExecuteOrder(Order("GoSafetyBuildingTask", building));
}

void Party::GiveStandingOrder(PartyMember& soldier) {
    // Both the flag and a live link are needed. If the building cannot be found, for instance
    // after a load, the soldier falls back to following the leader.
    if (m_inBuilding && m_building.Get())
        GoToBuilding(soldier, m_building.Get());
    else
        FollowLeader(soldier);
}

void Party::Activate() {
    PartyMember* leader = GetLeader();
    // Without a leader nothing is bound: the members get no party id, rank or order.
    if (!leader) return;
    xEntity::eNotify(PartsBuilder::NC_CASTING_ENDED).Send(leader->Owner());
    Sound::NotifyPlayerUnitVoice(leader->Owner(), eTag("assign_leader"));
    for (int i = 0; i < PartyData::SLOTS; ++i) {
        PartyMember& slot = m_data.Slot(i);
        if (!slot.IsOccupied()) continue;
        if (Behaviour* behaviour = GetBehaviour(slot.Owner())) {
            behaviour->SetLockSafetyMode(true);
            behaviour->SetPartyId(m_id);
            // Reads the id back after setting it, so a binding that did not take is reported; the
            // loop then carries on with the rest. The rank is checked the same way.
            if (behaviour->GetPartyId() == -1) ReportBinding(slot.Owner(), "IsValidPartyId(id)", "Incorrect set party id");
            behaviour->SetPartyRank(slot.rank);
            if (behaviour->GetPartyRank() == -1) ReportBinding(slot.Owner(), "IsValidPartyRank(rank)", "Incorrect set party rank");
        }
        if (!slot.isLeader) FollowLeader(slot);
    }
}

// Slot 0 is settled before the others because FollowLeader, called for the later slots, asks for
// the leader. If slot 0 is empty, no slot is given the role and the remaining members lose the
// flag.
void Party::RefreshRoles() {
    for (int i = 0; i < PartyData::SLOTS; ++i) {
        PartyMember& slot = m_data.Slot(i);
        if (!slot.IsOccupied()) continue;
        if (i == 0) {
            // A leader that stays in place is left alone: its voice line is not played again and
            // its strategy is not reset.
            if (slot.isLeader) continue;
            slot.isLeader = true;
            Sound::NotifyPlayerUnitVoice(slot.Owner(), eTag("assign_leader"));
            Behaviour* behaviour = GetBehaviour(slot.Owner());
            // A promoted follower still has the GOLEM strategy from its following order; this
            // returns it to EVERYDAY.
            if (behaviour && behaviour->CurrentStrategy() != Behaviour::EVERYDAY) behaviour->SetStrategy(Behaviour::EVERYDAY);
            continue;
        }
        slot.isLeader = false;
        const Behaviour* behaviour = GetBehaviour(slot.Owner());
        // A follower whose behaviour has lock reasons gets no new order here; RestoreMemberOrder
        // can give it one later.
        if (behaviour && behaviour->LockReasons() == 0) FollowLeader(slot);
    }
}

bool Party::AddMember(xEntity::eEntity* entity, int rank) {
    if (!m_data.AddMember(entity, rank)) return false;
    RefreshRoles();
    // Sent after the roles are refreshed, so handlers see the new leader. A refused member changes
    // nothing and sends nothing.
    SendEvent(EV_MEMBER_JOINED);
    return true;
}

bool Party::RemoveMember(xEntity::eEntity* entity) {
    if (!m_data.RemoveByActorId(entity)) return false;
    RefreshRoles();
    SendEvent(EV_MEMBER_LEFT);
    return true;
}

// The leader gets no order, as it is the one whose entry started this. From here on m_inBuilding
// makes PartsObserver::DestroyParty mark the party instead of ending it.
void Party::EnterBuilding(xEntity::eEntity* building) {
    for (int i = 0; i < PartyData::SLOTS; ++i)
        if (PartyMember& slot = m_data.Slot(i); slot.IsOccupied() && !slot.isLeader) GoToBuilding(slot, building);
    m_building.Set(building);
    m_inBuilding = true;
}

void Party::LeaveBuilding() {
    // FollowLeader is called directly because the building fields are still set at this point, and
    // GiveStandingOrder would send the soldiers back inside. Clearing the flag afterwards lets the
    // observer's next Quant end a marked party.
    for (int i = 0; i < PartyData::SLOTS; ++i)
        if (PartyMember& slot = m_data.Slot(i); slot.IsOccupied() && !slot.isLeader) FollowLeader(slot);
    m_building.Set(nullptr);
    m_inBuilding = false;
}

void Party::RestoreMemberOrder(xEntity::eEntity* entity) {
    PartyMember* leader = GetLeader();
    // The leader has no standing order to restore, and an entity outside the party matches no
    // slot, so both calls do nothing.
    if (!leader || leader->Owner() == entity) return;
    for (int i = 0; i < PartyData::SLOTS; ++i)
        if (PartyMember& slot = m_data.Slot(i); slot.IsOccupied() && !slot.isLeader && slot.Owner() == entity) {
            GiveStandingOrder(slot);
            return;
        }
}

void Party::ReplaceMember(xEntity::eEntity* oldEntity, xEntity::eEntity* newEntity) {
    const Behaviour* before = GetBehaviour(oldEntity);
    Behaviour* after = GetBehaviour(newEntity);
    // The new entity takes over the old one's party id and rank, which later look-ups by behaviour
    // depend on. It happens only when both have a behaviour; the slot itself is changed below
    // either way.
    if (before && after) {
        after->SetPartyId(before->GetPartyId());
        after->SetPartyRank(before->GetPartyRank());
    }
    PartyMember* leader = m_data.GetLeader();
    if (leader && leader->Owner() == oldEntity) {
        leader->owner.Set(newEntity);
        // The followers' protect orders name the old leader, so each of them is ordered anew. When
        // a follower is replaced, its own order is enough.
        for (int i = 0; i < PartyData::SLOTS; ++i)
            if (PartyMember& slot = m_data.Slot(i); slot.IsOccupied() && !slot.isLeader) GiveStandingOrder(slot);
        return;
    }
    for (int i = 0; i < PartyData::SLOTS; ++i)
        if (PartyMember& slot = m_data.Slot(i); slot.IsOccupied() && !slot.isLeader && slot.Owner() == oldEntity) {
            slot.owner.Set(newEntity);
            GiveStandingOrder(slot);
            return;
        }
}

void Party::Disband() {
    for (int i = 0; i < PartyData::SLOTS; ++i) {
        PartyMember& slot = m_data.Slot(i);
        if (!slot.IsOccupied()) continue;
        // A released soldier walks at its own pace again.
        slot.ReleaseBoost();
        Behaviour* behaviour = GetBehaviour(slot.Owner());
        if (!behaviour) continue;
        behaviour->SetLockSafetyMode(false);
        behaviour->ResetParty(m_id);
        // The leader is passed over because binding gave it no GOLEM strategy to undo.
        if (!slot.isLeader) behaviour->SetStrategy(Behaviour::EVERYDAY);
    }
}

void Party::Update() {
    if (!m_updateTimer.Elapsed(PartyUpdatePeriod().Get())) return;
    PartyMember* leader = GetLeader();
    if (!leader || !leader->Owner()) return;
    const float accelerate = PartyAccelerateRadius().Get();
    const float tranquillity = PartyTranquillityRadius().Get();
    for (int i = 0; i < PartyData::SLOTS; ++i) {
        PartyMember& slot = m_data.Slot(i);
        if (!slot.IsOccupied() || slot.isLeader) continue;
        const float distance = GroundDistance(slot.Owner(), leader->Owner());
        // Between the two radii nothing changes, which keeps the speed from flickering at one
        // border. With radii of 20 and 10, a soldier at 25 is boosted, keeps the boost at 15 and
        // loses it at 10 or nearer.
        if (distance >= accelerate)
            slot.speedFactor.Apply(slot.Owner());
        else if (distance <= tranquillity)
            slot.speedFactor.Remove(slot.Owner());
    }
}

std::string Party::DebugText() const {
    std::string text = "my party:\n==============================\n";
    m_data.Dump(text);
    text += "==============================\n";
    return "<e(shadow)>" + text;
}

void Party::DrawDebug() const {
    if (!ShowPartiesInfo().Get()) return;
    // Asks the data directly, as Party::GetLeader would print its warning on each paint of a party
    // without a leader.
    const PartyMember* leader = m_data.GetLeader();
    if (!leader || !leader->IsOccupied()) return;
    const Vec3 at = leader->Owner()->Position();
    // The circles lie at land height under the leader, while the text hangs 2 units above its
    // position.
    const Vec3 ground(at.x, at.y, xScene::LandAltitude(at.x, at.y));
    const xRender::xLine::eLiner liner(xRender::L_DEBUG, false);
    liner.Circle(ground, 1.0f, xColors::YELLOW);
    liner.Circle(ground, PartyAccelerateRadius().Get(), xColors::RED);
    liner.Circle(ground, PartyTranquillityRadius().Get(), xColors::GREEN);
    xRender::xText::TextPrepare(0);
    xRender::xText::TextSet(0, DebugText());
    xRender::xText::TextRender(0, at + Vec3(0.0f, 0.0f, 2.0f), xRender::L_DIALOG, 0);
}

void Party::Save(xIo::xSdl::eWriter& writer) const {
    writer["id"] << m_id << xIo::xSdl::endl;
    writer["in_building"] << m_inBuilding << xIo::xSdl::endl;
    // Saved so that a destruction put off while the leader is inside still takes place after a
    // load.
    writer["need_destroy"] << m_needDestroy << xIo::xSdl::endl;
    if (m_building.Get()) Utility::StoreEntityId(writer, "building", m_building.Get());
    writer.begb("party_data") << xIo::xSdl::endl;
    m_data.Save(writer);
    writer.endbl();
    // The update timer; older saves lack it and the timer starts afresh.
    StoreQuantTimer(writer, "update_timer", m_updateTimer);
}

// Fills in the fields in whatever order the keys come and leaves out Activate, so loading gives no
// orders and plays no voice. Unnamed items and unknown keys are passed over without being marked
// as consumed.
void Party::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        if (!item.Named()) return;
        const std::string& key = item.Token();
        if (key == "id") {
            item.consumed = 1;
            const int id = reader.GetInt();
            if (id < -1) reader.Fail("a party id must be -1 or above");
            m_id = id;
        } else if (key == "in_building") {
            item.consumed = 1;
            m_inBuilding = reader.GetBool();
        } else if (key == "need_destroy") {
            item.consumed = 1;
            m_needDestroy = reader.GetBool();
        } else if (key == "building") {
            item.consumed = 1;
            eEntityObjectId id;
            xEntity::eEntity* found = Utility::ReadObjectId(reader, id) ? xEntity::Find(id) : nullptr;
            if (!found)
                xConsole::eWriter(xConsole::MODE_ERROR) << "Party::Load() <building not found, id " << std::to_string(id.Value()) << ">."
                                                        << xConsole::endl;
            m_building.Set(found);
        } else if (key == "party_data") {
            item.consumed = 1;
            m_data.Load(reader);
        } else if (key == "update_timer") {
            item.consumed = 1;
            ReadQuantTimer(reader, m_updateTimer);
        }
    });
}

}  // namespace Game::AI
