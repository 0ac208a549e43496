/*
 * Keeps each kingdom's parties in one record and drives them from creation to disbanding.
 * CreateParty draws an id, builds the Party, which binds its members, and files a copy; later
 * calls find it by kingdom name and party id. Parties end in DestroyWhere, reached at once through
 * DestroyPartyNow or from Quant for those marked while their leader was inside a building. Unit
 * replacements arrive as events and building visits through LeaderMoves. A save holds the id
 * counter and the records, which are checked against each other on loading.
 */
#include "Game/AI/Parts/PartsObserver.h"

#include <algorithm>
#include <set>
#include <string>

#include "Game/AI/Behaviour/Behaviour.h"
#include "Game/AI/ExtenderLookups.h"
#include "Game/AI/Parts/PartsBuilder.h"
#include "Game/AI/Parts/PartyEventData.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/SdlBlockCursor.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Nationality/RequireFatherland.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/entity/World.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

namespace {

constexpr const char* OBSERVER_SOURCE = "AI/Parts/Management/PartsObserver";
// Starting capacities, not limits: a fifth kingdom or a ninth party makes the vector grow and move
// its elements, which ends pointers and references into it.
constexpr std::size_t KINGDOMS_RESERVE = 4;
constexpr std::size_t PARTIES_RESERVE = 8;

// The entity's fatherland; a broken nationality is reported where the kingdom is needed.
const KingdomDescriptor* KingdomOf(const xEntity::eEntity* entity) { return RequireFatherland(entity, "Nationality/EntityNationality", __LINE__); }

}  // namespace

PartsObserver::PartsObserver() {
    m_kingdoms.reserve(KINGDOMS_RESERVE);
    SetHandler(EV_UNIT_REPLACED, true);
}

PartsObserver::~PartsObserver() { SetHandler(EV_UNIT_REPLACED, false); }

PartsObserver* PartsObserver::Get() { return Utility::FindSceneExtender<PartsObserver>(); }

const xScene::eExtender::eIR_Info& PartsObserver::E_StaticInfo() const { return Utility::SceneExtenderRecord<PartsObserver>(); }

const PartsObserver::KingdomParts* PartsObserver::FindKingdomParts(const KingdomDescriptor& kingdom) const {
    for (const KingdomParts& record : m_kingdoms)
        if (record.descriptor.GetName() == kingdom.GetName()) return &record;
    return nullptr;
}

PartsObserver::KingdomParts* PartsObserver::FindKingdomParts(const KingdomDescriptor& kingdom) {
    // as_const selects the const overload; without it this method would call itself without end.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<KingdomParts*>(std::as_const(*this).FindKingdomParts(kingdom));
}

// Adding a record may move the others, so a KingdomParts reference taken earlier must not be used
// after this call. Queries use FindKingdomParts instead, which leaves no empty record behind for
// Store to write.
PartsObserver::KingdomParts& PartsObserver::GetKingdomParts(const KingdomDescriptor& kingdom) {
    if (KingdomParts* record = FindKingdomParts(kingdom)) return *record;
    KingdomParts& record = m_kingdoms.emplace_back();
    record.descriptor = kingdom;
    record.parties.reserve(PARTIES_RESERVE);
    return record;
}

// The id is searched for in the given kingdom's record alone, so a valid id with the wrong kingdom
// yields null. The pointer holds until that party list grows or DestroyWhere replaces it.
const Party* PartsObserver::FindParty(int partyId, const KingdomDescriptor& kingdom) const {
    const KingdomParts* record = FindKingdomParts(kingdom);
    if (!record) return nullptr;
    for (const Party& party : record->parties)
        if (party.Id() == partyId) return &party;
    return nullptr;
}

Party* PartsObserver::FindParty(int partyId, const KingdomDescriptor& kingdom) {
    return const_cast<Party*>(std::as_const(*this).FindParty(partyId, kingdom));
}

int PartsObserver::CreateParty(const KingdomDescriptor& kingdom, const PartyData& members) {
    // Raised before use: from the initial -1 the first party gets 0, and after loading a counter
    // of 2 the next one gets 3.
    const int id = ++m_partyIdCounter;
    // The Party constructor runs Activate, so the members carry the id and their orders before the
    // party is in the record; a look-up made during that step does not find it yet.
    AddParty(kingdom, Party(id, members));
    return id;
}

void PartsObserver::AddParty(const KingdomDescriptor& kingdom, const Party& party) {
    GetKingdomParts(kingdom).parties.push_back(party);
    // Sent after the push, so a handler can already find the party by the id it is given.
    eEvent(EV_PARTY_CREATED, new PartyEventData(party.Id())).Send();
}

bool PartsObserver::JoinParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member, int rank) {
    Party* party = FindParty(partyId, kingdom);
    return party && party->AddMember(member, rank);
}

void PartsObserver::LeaveParty(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member) {
    Party* party = FindParty(partyId, kingdom);
    if (!party) return;
    party->RemoveMember(member);
    // This bypasses the deferral in DestroyParty: an emptied party ends even while it counts as
    // being in a building.
    if (party->IsEmpty()) DestroyPartyNow(partyId, kingdom);
}

xEntity::eEntity* PartsObserver::GetPartyLeader(int partyId, const KingdomDescriptor& kingdom) {
    Party* party = FindParty(partyId, kingdom);
    // Party::GetLeader gives the warning, so a missing leader is reported while a missing party
    // yields null silently.
    const PartyMember* leader = party ? party->GetLeader() : nullptr;
    return leader ? leader->Owner() : nullptr;
}

void PartsObserver::RestoreMemberOrder(int partyId, const KingdomDescriptor& kingdom, xEntity::eEntity* member) {
    if (Party* party = FindParty(partyId, kingdom)) party->RestoreMemberOrder(member);
}

// Splits the list into two lists of copies, both in the old order. With ids 3, 4, 5 and 4 doomed,
// the record becomes 3, 5 before 4 is disbanded. When nothing is doomed the record keeps its old
// vector, and pointers into it stay good.
void PartsObserver::DestroyWhere(KingdomParts& record, const std::function<bool(const Party&)>& doomed) {
    // Disbanding tells the members, whose reactions may reach the observer: the doomed are taken
    // out of the record first.
    std::vector<Party> destroyed;
    std::vector<Party> kept;
    kept.reserve(record.parties.capacity());
    for (Party& party : record.parties) (doomed(party) ? destroyed : kept).push_back(party);
    if (destroyed.empty()) return;
    record.parties = std::move(kept);
    for (Party& party : destroyed) {
        // The copy still holds the members, so they can be released from it. The event comes after
        // that, when the members are free and the id can no longer be looked up.
        party.Disband();
        eEvent(EV_PARTY_DISSOLVED, new PartyEventData(party.Id())).Send();
    }
}

void PartsObserver::DestroyParty(int partyId, const KingdomDescriptor& kingdom) {
    Party* party = FindParty(partyId, kingdom);
    if (!party) return;
    // Quant acts on the mark once LeaveBuilding has cleared the building flag. Until then the
    // party stays in the record and look-ups still find it.
    if (party->InBuilding()) {
        party->SetNeedDestroy();
        return;
    }
    DestroyPartyNow(partyId, kingdom);
}

void PartsObserver::DestroyPartyNow(int partyId, const KingdomDescriptor& kingdom) {
    if (KingdomParts* record = FindKingdomParts(kingdom)) DestroyWhere(*record, [partyId](const Party& p) { return p.Id() == partyId; });
}

std::vector<std::pair<xEntity::eEntity*, int>> PartsObserver::Members(int partyId, const KingdomDescriptor& kingdom) const {
    std::vector<std::pair<xEntity::eEntity*, int>> members;
    if (const Party* party = FindParty(partyId, kingdom))
        for (int i = 0; i < PartyData::SLOTS; ++i)
            if (const PartyMember& slot = party->Data().Slot(i); slot.IsOccupied()) members.emplace_back(slot.Owner(), slot.rank);
    return members;
}

xEntity::eEntity* PartsObserver::FindPartyFirstMember(int partyId, const KingdomDescriptor& kingdom) const {
    const auto members = Members(partyId, kingdom);
    return members.empty() ? nullptr : members.front().first;
}

void PartsObserver::SetBuilder(const KingdomDescriptor& kingdom, xEntity::eEntity* building) { GetKingdomParts(kingdom).builder.Set(building); }

void PartsObserver::ClearBuilder(const KingdomDescriptor& kingdom) { GetKingdomParts(kingdom).builder.Set(nullptr); }

bool PartsObserver::CanStartCasting(const KingdomDescriptor& kingdom) const {
    const KingdomParts* record = FindKingdomParts(kingdom);
    return !record || !record->builder.Get();
}

// The picked slots are searched before the candidates, so a unit found in both counts as picked
// (0). A missing nationality, record or builder ends in 2.
int PartsObserver::GetCastingState(const xEntity::eEntity* unit) const {
    const EntityNationality* nationality = EntityNationality::Find(unit);
    if (!unit || !nationality || !nationality->HasFatherland()) return 2;
    const KingdomParts* record = FindKingdomParts(nationality->GetFatherland());
    const PartsBuilder* builder = record ? PartsBuilder::FromEntity(record->builder.Get()) : nullptr;
    if (!builder) return 2;
    for (int i = 0; i < PartyData::SLOTS; ++i)
        if (const PartyMember& slot = builder->Data().Slot(i); slot.IsOccupied() && slot.Owner() == unit) return 0;
    return builder->Heroes().Contains(unit) ? 1 : 2;
}

// Both directions share these checks. A party id of -1 means the unit belongs to no party, and a
// follower going in or out changes nothing, because the leader's slot must hold this very hero.
void PartsObserver::LeaderMoves(xEntity::eEntity* hero, xEntity::eEntity* building, bool enters) {
    if (!hero || !building) return;
    const Behaviour* behaviour = GetBehaviour(hero);
    if (!behaviour || behaviour->GetPartyId() == -1) return;
    const KingdomDescriptor* kingdom = KingdomOf(hero);
    Party* party = kingdom ? FindParty(behaviour->GetPartyId(), *kingdom) : nullptr;
    if (!party) return;
    const PartyMember* leader = party->Data().GetLeader();
    if (!leader) {
        xDebug::Warning(0, OBSERVER_SOURCE, __LINE__, "Party leader not found\n");
        return;
    }
    if (leader->Owner() != hero) return;
    if (enters)
        party->EnterBuilding(building);
    else
        party->LeaveBuilding();
}

void PartsObserver::LeaderEntersBuilding(xEntity::eEntity* hero, xEntity::eEntity* building) { LeaderMoves(hero, building, true); }

void PartsObserver::LeaderLeavesBuilding(xEntity::eEntity* hero, xEntity::eEntity* building) { LeaderMoves(hero, building, false); }

// The old unit supplies the whole look-up: the party id from its behaviour and the kingdom from
// its nationality. It must still have both when the event arrives, or the membership is not moved.
void PartsObserver::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_UNIT_REPLACED) return;
    const auto* data = event.DataAs<UnitUpgradedEventData>();
    if (!data || !data->oldUnit) return;
    const Behaviour* behaviour = Behaviour::Find(data->oldUnit);
    if (!behaviour || behaviour->GetPartyId() == -1) return;
    const KingdomDescriptor* kingdom = KingdomOf(data->oldUnit);
    if (Party* party = kingdom ? FindParty(behaviour->GetPartyId(), *kingdom) : nullptr) party->ReplaceMember(data->oldUnit, data->newUnit);
}

void PartsObserver::DrawDebug() const {
    for (const KingdomParts& record : m_kingdoms)
        for (const Party& party : record.parties) party.DrawDebug();
}

// Destruction comes first, so a party about to end gets no further movement step. A marked party
// whose leader is still inside stays in the list and is updated like the others.
void PartsObserver::Quant(unsigned) {
    for (KingdomParts& record : m_kingdoms) DestroyWhere(record, [](const Party& p) { return p.NeedDestroy() && !p.InBuilding(); });
    for (KingdomParts& record : m_kingdoms)
        for (std::size_t i = 0; i < record.parties.size(); ++i) record.parties[i].Update();
}

void PartsObserver::KingdomParts::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("descriptor") << xIo::xSdl::endl;
    descriptor.Save(writer);
    writer.endbl();
    for (const Party& party : parties) {
        writer.begb("party") << xIo::xSdl::endl;
        party.Save(writer);
        writer.endbl();
    }
    // Written only while a call is open, so a record loaded without this key has no builder.
    if (builder.Get()) Utility::StoreEntityId(writer, "builder", builder.Get());
}

void PartsObserver::KingdomParts::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& item) {
        Utility::SdlBlockCursor cursor(item);
        if (cursor.Accept("descriptor")) {
            descriptor.Load(reader);
        } else if (cursor.AcceptItem("party")) {
            Party party;
            party.Load(reader);
            // Goes straight into the list and not through AddParty: the party keeps its saved id
            // and no 7000368 is sent for it.
            parties.push_back(party);
        } else if (cursor.Accept("builder")) {
            eEntityObjectId id;
            // The id is resolved at once, so the building must already exist when this block is
            // read. Otherwise an error is printed and the link becomes null, which leaves the
            // kingdom free to start a new call.
            xEntity::eEntity* found = Utility::ReadObjectId(reader, id) ? xEntity::Find(id) : nullptr;
            if (!found)
                xConsole::eWriter(xConsole::MODE_ERROR) << "KingdomParts::Load() <builder not found, id " << std::to_string(id.Value()) << ">."
                                                        << xConsole::endl;
            builder.Set(found);
        }
    });
}

void PartsObserver::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) {
    xScene::eExtender::Store(writer, prototype);
    // The counter cannot be worked out from the saved parties: if id 5 was handed out last and
    // that party is gone, the next one must still be 6.
    writer["party_id"] << m_partyIdCounter << xIo::xSdl::endl;
    for (const KingdomParts& record : m_kingdoms) {
        writer.begb("kingdom_parts") << xIo::xSdl::endl;
        record.Save(writer);
        writer.endbl();
    }
}

// For example, a counter of 2 with a party of id 3 is refused, while a counter of 3 with the same
// party passes and the next id is 4.
void PartsObserver::CheckLoadedIds(xIo::xSdl::eReader& reader) const {
    // The counter hands out the next id: one at or below a party's would give that id again, and
    // two records of one kingdom or two parties of one id would each hide the other from a look-up.
    std::set<std::string> kingdoms;
    std::set<int> ids;
    for (const KingdomParts& record : m_kingdoms) {
        const std::string& name = record.descriptor.GetName().str();
        if (!kingdoms.insert(name).second) reader.Fail("the parts of kingdom \"" + name + "\" are saved twice");
        for (const Party& party : record.parties) {
            // CreateParty counts up from 0, so -1 stands for a party without an id, and several of
            // those may pass.
            if (party.Id() == -1) continue;
            if (!ids.insert(party.Id()).second) reader.Fail("two parties have the id " + std::to_string(party.Id()));
            if (party.Id() > m_partyIdCounter)
                reader.Fail("\"party_id\" " + std::to_string(m_partyIdCounter) + " is below the id " + std::to_string(party.Id()) +
                            " of a saved party");
        }
    }
}

void PartsObserver::LoadIt(xIo::xSdl::eReaderIterator& it) {
    Utility::SdlBlockCursor cursor(it);
    xIo::xSdl::eReader& reader = it.reader;
    if (cursor.Accept("party_id")) {
        const int counter = reader.GetInt();
        if (counter < -1) reader.Fail("\"party_id\" must be -1 or above");
        m_partyIdCounter = counter;
    } else if (cursor.AcceptItem("kingdom_parts")) {
        KingdomParts record;
        record.parties.reserve(PARTIES_RESERVE);
        record.Load(reader);
        // Each block becomes a record of its own, without merging by name; CheckLoadedIds relies
        // on this to notice a kingdom saved twice.
        m_kingdoms.push_back(std::move(record));
    } else if (it.Last()) {
        // The counter and the records may come in either order, so they are compared at the
        // iterator's last step and not as each one is read.
        CheckLoadedIds(reader);
    }
    xScene::eExtender::LoadIt(it);
}

}  // namespace Game::AI
