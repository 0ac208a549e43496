#pragma once
// "Annihilation": whether a group of entities has been struck down - units and buildings of given
// types (of a kingdom, or of any), the entities carrying a tag, or one named entity. The group is
// chosen by "Entity type" (its observers: EntityAnnihilationObserver.h); "inverse" wraps the call
// in "{! ... }". The condition is also a quest banner that watches nothing, so a quest's banner
// search finds it. Sub-terms the editor adds to its list are neither compiled nor evaluated.
//
// Its atoms look at the world as it is at each evaluation:
//   SC_Annihilation "types" "kingdom"  a listed unit (of the kingdom's, or of every kingdom's) or
//                                      building (of the kingdom, or any) is dead; an empty list: false
//   SC_TagAnnihilation "tag"           an entity with the tag is dead (none: false)
//   SC_AllTagAnnihilation "tag"        no entity with the tag is alive (none: true)
//   SC_NameAnnihilation "name"         the named entity is dead or there is none
// Dead means a death extender that says not alive; an entity without one is neither.
#include <array>

#include "Game/QuestManagement/QuestBanner.h"
#include "Game/TriggersSystem/Conditions/EntityAnnihilationObserver.h"
#include "Game/TriggersSystem/Conditions/TermAtom.h"
#include "Game/TriggersSystem/SC_Item.h"
#include "engine/scene/ScriptItems.h"

namespace Game::TriggerSystem {

enum SC_AnnihilationType : int {
    ANNIHILATION_ANY = 0,
    ANNIHILATION_ANY_BUILDING = 1,
    ANNIHILATION_ANY_UNIT = 2,
    ANNIHILATION_TAGGED = 3,
    ANNIHILATION_ALL_TAGGED = 4,
    ANNIHILATION_NAMED = 5
};

// The name table, made known when the family registers.
void SetAnnihilationNames();

class SC_AnnihilationCondition : public SC_Item<xHelper::eScriptCondition>, public EntityQuestBanner {
public:
    SC_AnnihilationCondition();
    static eInfo& Info();
    const eInfo& IR_Info() const override { return Info(); }

    int& EntityType() { return m_entityType; }
    bool& Inverse() { return m_inverse; }
    // The observer of that "Entity type" value, or null.
    EntityAnnihilationObserver* Observer(int type) const;

    string DDA_Export() const override;
    void Store(xHelper::eCompiler& compiler) override;
    void OnStore(xHelper::eCompiler& compiler) override;
    // Offers itself (a banner), then each sub-term.
    void Search(xHelper::eSearch& search) override;

protected:
    void HandleFields() override;

private:
    EntityAnnihilationObserver m_any;
    BuildingAnnihilationObserver m_anyBuilding;
    UnitAnnihilationObserver m_anyUnit;
    TagAnnihilationObserver m_tagged;
    AllTagAnnihilationObserver m_allTagged;
    NameAnnihilationObserver m_named;
    std::array<EntityAnnihilationObserver*, 6> m_observers;
    int m_entityType = ANNIHILATION_ANY;
    bool m_inverse = false;
};

class eAtom_SC_Annihilation : public TermAtom<ANNIHILATION_ATOM, 2> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_TagAnnihilation : public TermAtom<TAG_ANNIHILATION_ATOM, 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_AllTagAnnihilation : public TermAtom<ALL_TAG_ANNIHILATION_ATOM, 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

class eAtom_SC_NameAnnihilation : public TermAtom<NAME_ANNIHILATION_ATOM, 1> {
public:
    int Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void* data) override;
};

}  // namespace Game::TriggerSystem
