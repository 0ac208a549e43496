/*
 * Keeps a party's four slots ordered by rank and decides who leads. Add, AddMember and Remove
 * change a slot and then run SortAndAssignLeader, so order and leader mark change together, while
 * RemoveByActorId only sorts. Sorting moves members between slots, so a PartyMember pointer taken
 * before one of these calls may point at a different member afterwards. Save and Load work slot by
 * slot, and Load neither sorts nor picks a leader: it takes both as they were written.
 */
#include "Game/AI/Parts/PartyData.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Lexer.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::AI {

PartyMember* PartyData::GetLeader() {
    for (PartyMember& slot : m_slots)
        if (slot.isLeader) return &slot;
    return nullptr;
}

// The other overload only reads the slots, so casting the constness away here modifies nothing.
const PartyMember* PartyData::GetLeader() const { return const_cast<PartyData*>(this)->GetLeader(); }

bool PartyData::HasVacancy() const {
    return std::any_of(m_slots.begin(), m_slots.end(), [](const PartyMember& slot) { return !slot.IsOccupied(); });
}

int PartyData::CountOccupied() const {
    return static_cast<int>(std::count_if(m_slots.begin(), m_slots.end(), [](const PartyMember& slot) { return slot.IsOccupied(); }));
}

PartyMember* PartyData::FindByActorId(unsigned actorId) {
    for (PartyMember& slot : m_slots)
        if (slot.IsOccupied() && slot.Owner()->ActorId() == actorId) return &slot;
    return nullptr;
}

bool PartyData::Add(const PartyMember& member) {
    // The duplicate test comes before the search for a vacancy, so a unit can't take a second slot
    // under another rank.
    if (!member.Owner() || FindByActorId(member.Owner()->ActorId())) return false;
    const auto vacancy = std::find_if(m_slots.begin(), m_slots.end(), [](const PartyMember& slot) { return !slot.IsOccupied(); });
    if (vacancy == m_slots.end()) return false;
    *vacancy = member;
    SortAndAssignLeader();
    return true;
}

bool PartyData::AddMember(xEntity::eEntity* entity, int rank) {
    if (!entity || FindByActorId(entity->ActorId())) return false;
    return Add(PartyMember(rank, entity));
}

bool PartyData::Remove(const xEntity::eEntity* entity) {
    // A vacancy may have a null owner, so without this test a null entity would match it and count
    // as a removal.
    if (!entity) return false;
    for (PartyMember& slot : m_slots)
        if (slot.Owner() == entity) {
            // Clearing sets the rank to -1, which is what lets the sort below move the emptied
            // slot behind the remaining members.
            slot.Clear();
            SortAndAssignLeader();
            return true;
        }
    return false;
}

bool PartyData::RemoveByActorId(const xEntity::eEntity* entity) {
    PartyMember* slot = entity ? FindByActorId(entity->ActorId()) : nullptr;
    if (!slot) return false;
    slot->Clear();
    SortByRank();
    return true;
}

void PartyData::SortByRank() {
    // As unsigned, -1 becomes 4294967295, so ranks 2, -1, 0, 1 end up as 0, 1, 2, -1. The stable
    // sort leaves the earlier of two equal ranks in front, so a newcomer of the leader's rank
    // doesn't displace it.
    std::stable_sort(m_slots.begin(), m_slots.end(), [](const PartyMember& a, const PartyMember& b) {
        return static_cast<unsigned>(a.rank) < static_cast<unsigned>(b.rank);
    });
}

void PartyData::SortAndAssignLeader() {
    SortByRank();
    // Writing the mark on every occupied slot also takes it from a former leader: when rank 0
    // joins a party led by rank 1, the newcomer gets slot 0 and the mark, and the old leader in
    // slot 1 loses it.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].IsOccupied()) m_slots[i].isLeader = i == 0;
}

void PartyData::ClearAll() {
    for (PartyMember& slot : m_slots) slot.Clear();
}

void PartyData::Dump(std::string& text) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const PartyMember& slot = m_slots[i];
        // The text counts slots from 1, while the saved form counts them from 0.
        const std::string position = "{" + std::to_string(i + 1) + "} -> ";
        if (!slot.IsOccupied()) {
            text += position + "vacancy;\n";
            continue;
        }
        text += position + (slot.isLeader ? "leader" : "soldier") + ", rank " + std::to_string(slot.rank) + " [\"" +
                std::string(xEntity::Name(slot.Owner())) + "\", id " + std::to_string(slot.Owner()->ActorId()) + "];\n";
    }
}

void PartyData::Save(xIo::xSdl::eWriter& writer) const {
    writer.begb("members") << xIo::xSdl::endl;
    // Vacancies are written too, so each index in the data matches its place in the array.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        writer.begb() << static_cast<int>(i) << xIo::xSdl::endl;
        m_slots[i].Save(writer);
        writer.endbl();
    }
    writer.endbl();
}

void PartyData::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& block) {
        if (!block.Named() || block.Token() != "members") return;
        block.consumed = 1;
        // The game writes each of the four slots once: a slot given again would put a second
        // member over the first one read.
        std::array<bool, SLOTS> given{};
        reader.Walk([&](xIo::xSdl::eReaderIterator& slot) {
            // Just an unnamed item that opens a block is read as a slot; other items stay
            // unconsumed.
            if (slot.Named() || slot.First() || slot.Last() || reader.Peek() != xIo::xSdl::LEX_OPEN) return;
            slot.consumed = 1;
            reader.begb();
            // Peeked before the index is read, so that a failure is reported at the index itself.
            const xIo::xSdl::eLexeme at = reader.PeekLexeme();
            const int index = reader.GetInt();
            if (index < 0 || index >= SLOTS) reader.FailAt(at, "a member slot index must lie in 0 to 3");
            if (given[static_cast<std::size_t>(index)]) reader.FailAt(at, "member slot " + std::to_string(index) + " given twice");
            given[static_cast<std::size_t>(index)] = true;
            // Reading into a fresh member gives keys absent from the data their defaults instead
            // of values left in the slot. A slot absent from the data altogether keeps its present
            // content.
            PartyMember member;
            member.Load(reader);
            m_slots[static_cast<std::size_t>(index)] = member;
        });
    });
}

}  // namespace Game::AI
