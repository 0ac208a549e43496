#pragma once
// A placement condition: one test a building pattern (the entity being placed) must pass before
// the building may stand where the pattern is. Each condition class is registered by name; the
// registry's order is the order of testing (Buildings/BuildingConditions.h lists the eight).
//
// The flag FLAG_PLACED_BY_GAME (bit 0) tells that the game itself places the building (the spawn
// place finders, scripts): it is paid for by the command that places it and may stand under the
// fog of war. The player's constructor passes 0.
//
// With the tunable zqShowBuildingConditionFailReason on, a failing condition writes its reason on
// the console (mode 3): "Condition <name> failed", or "Condition <name> failed. <culprit>" with the
// entity that stands in the way.
#include "engine/core/Entry.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class KingdomDescriptor;

class BuildingCondition {
public:
    static constexpr int FLAG_PLACED_BY_GAME = 1;

    using Factory = BuildingCondition* (*)();
    using Entry = eEntry<Factory>;

    BuildingCondition() = default;
    BuildingCondition(const BuildingCondition&) = delete;
    BuildingCondition& operator=(const BuildingCondition&) = delete;
    virtual ~BuildingCondition() = default;

    virtual bool Check(xEntity::eEntity* pattern, const KingdomDescriptor& kingdom, int flags) = 0;
    // The registration name.
    virtual const char* Name() const = 0;

    // The registered conditions in registration order (again: keeps its place).
    static Entry::eDef& Registry();
    static void Register(Entry& entry) { Registry().Append(entry); }

    // Tunables: the factor on the pattern's build area before other buildings and sewers are
    // tested (refused in a multiplayer game), and whether failures are written.
    static float BuildingsDistance();
    static bool ShowFailReason();
    static void RegisterTunables();

protected:
    // The failure, written when the reasons are shown; answers false.
    static bool Fail(const char* name, const xEntity::eEntity* culprit = nullptr);
};

// A condition class registered under its NAME.
template <class T>
BuildingCondition::Entry& BuildingConditionRecord() {
    static BuildingCondition::Entry entry(T::NAME, []() -> BuildingCondition* { return new T; });
    return entry;
}

}  // namespace Game
