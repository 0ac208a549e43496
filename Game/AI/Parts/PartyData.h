#pragma once
// The four member slots of a party (or of a building's gathering). After every Add and Remove the
// slots are ordered by rank, smallest first (ranks compared unsigned, so a vacancy's -1 sorts
// last; equal ranks keep their order), and slot 0, when occupied, is the only one marked leader.
// Members are matched by their unit's actor id unless said otherwise.
//
// Saved form: {members {0 <member keys>} {1 ...} {2 ...} {3 ...}} (PartyMember.h); a slot index
// outside 0 to 3 refuses the data.
#include <array>
#include <string>

#include "Game/AI/Parts/PartyMember.h"

namespace Game::AI {

class PartyData : public Utility::ISDLSerialized {
public:
    static constexpr int SLOTS = 4;

    // The first slot marked leader, occupied or not; null when none is.
    PartyMember* GetLeader();
    const PartyMember* GetLeader() const;
    bool HasVacancy() const;
    int CountOccupied() const;
    PartyMember* FindByActorId(unsigned actorId);
    // Stores a copy in the first vacancy; false when the unit is already a member or none is free.
    bool Add(const PartyMember& member);
    bool AddMember(xEntity::eEntity* entity, int rank);
    // Clears the slot owned by the entity (compared by entity); false when there is none.
    bool Remove(const xEntity::eEntity* entity);
    // Clears the occupied slot of the entity's actor id and sorts, leaving the leader marks.
    bool RemoveByActorId(const xEntity::eEntity* entity);
    void SortAndAssignLeader();
    void ClearAll();
    // One line per slot: "{1} -> leader, rank 0 [\"name\", id 18];\n", "... soldier ...",
    // "{3} -> vacancy;\n".
    void Dump(std::string& text) const;

    PartyMember& Slot(int index) { return m_slots[static_cast<std::size_t>(index)]; }
    const PartyMember& Slot(int index) const { return m_slots[static_cast<std::size_t>(index)]; }

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

private:
    void SortByRank();

    std::array<PartyMember, SLOTS> m_slots;
};

}  // namespace Game::AI
