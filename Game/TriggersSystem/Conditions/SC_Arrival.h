#pragma once
// "Arrival": whether entities have reached a mission zone - a unit of a type, one named entity,
// enough tagged entities, or a unit of a kingdom (empty: the player's). "Observe type" chooses
// the observer (EntityArrivalObserver.h, Named entity at first), "inverse" wraps the call in
// "{! ... }". Its page: "inverse", "zone" (a mission zone), "Observe type", the observer's fields.
//
// Its atoms, with the zone's id first:
//   SC_NamedEntityObserver "zone" "type"          an entity whose area meets the zone's, inside it,
//                                                 with a behaviour, of that type (empty type: any
//                                                 area at all); no such zone: true
//   SC_ConcreteEntityObserver "zone" "name" id    an entity of that object id whose area meets the
//                                                 zone's (empty name: any); no zone: false
//   SC_TaggedEntityObserver "zone" "tag" count    at least count tagged entities inside (-1: all
//                                                 of them; 0, or -1 with none tagged: false)
//   SC_PlayerUnitEntityObserver "zone" "kingdom"  a unit of the kingdom inside. An empty kingdom
//                                                 is the current player's; in a multiplayer game,
//                                                 where peers have different current players, the
//                                                 first human kingdom in kingdom order (none: false)
// An unknown kingdom writes "Trigger Arrival::PlayerUnit can not find kingdom {<k>} " and gives
// false.
#include <array>
#include <memory>

#include "Game/TriggersSystem/Conditions/EntityArrivalObserver.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

enum SC_ArrivalType : int { ARRIVAL_ENTITY_MODEL = 0, ARRIVAL_NAMED_ENTITY = 1, ARRIVAL_TAGGED_ENTITY = 2, ARRIVAL_PLAYER_UNIT = 3 };

// The name table, made known when the family registers.
void SetArrivalNames();

inline constexpr char NAMED_ENTITY_ARRIVAL_ATOM[] = "SC_NamedEntityObserver";
inline constexpr char CONCRETE_ENTITY_ARRIVAL_ATOM[] = "SC_ConcreteEntityObserver";
inline constexpr char TAGGED_ENTITY_ARRIVAL_ATOM[] = "SC_TaggedEntityObserver";
inline constexpr char PLAYER_UNIT_ARRIVAL_ATOM[] = "SC_PlayerUnitEntityObserver";

class SC_Arrival : public SC_Item<xHelper::eScriptTerm> {
public:
    SC_Arrival();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    string& Zone() { return m_zone.Value(); }
    int& ObserveType() { return m_observeType; }
    bool& Inverse() { return m_inverse; }
    // The observer of that "Observe type" value, or null.
    EntityArrivalObserver* Observer(int type) const;

    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void OnStore(xHelper::eCompiler& compiler) override;

protected:
    void HandleFields() override;

private:
    struct ZoneName {
        static constexpr const char* Name() { return "zone"; }
    };
    DDATemplatedSelectParam<string, ZoneName, &Utility::GetZones> m_zone;
    int m_observeType = ARRIVAL_NAMED_ENTITY;
    bool m_inverse = false;
    std::array<std::unique_ptr<EntityArrivalObserver>, 4> m_observers;
};

class eAtom_SC_NamedEntityObserver : public TermAtom<NAMED_ENTITY_ARRIVAL_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_ConcreteEntityObserver : public TermAtom<CONCRETE_ENTITY_ARRIVAL_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_TaggedEntityObserver : public TermAtom<TAGGED_ENTITY_ARRIVAL_ATOM, 3> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_PlayerUnitEntityObserver : public TermAtom<PLAYER_UNIT_ARRIVAL_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
