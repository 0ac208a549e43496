/*
 * Holds both halves of a condition on dead entities: the editor item that compiles to a script
 * call, and the atoms that evaluate such calls. The item keeps one observer for each "Entity type"
 * value and passes field handling, label and compiled text to the selected one. The atoms share no
 * state with the item: they get only the compiled arguments and look the entities up again at each
 * evaluation. Each sets the error value first and replaces it with a verdict once its arguments
 * are read.
 */
#include "Game/TriggersSystem/Conditions/SC_AnnihilationCondition.h"

#include "Game/Death/Death.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/DDATemplatedParam.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Tags.h"

namespace Game::TriggerSystem {

namespace {

// The order here is the order of the list, not of the values: "Any Unit" is 2 and stands before
// "Any Building", 1. The null name ends the table.
const xEnumWithNames::ePair ANNIHILATION_TYPES[] = {{"Any", 0},    {"Any Unit", 2},   {"Any Building", 1},
                                                    {"Tagged", 3}, {"All tagged", 4}, {"Named", 5},
                                                    {nullptr, 0}};

// Dead: a death extender that says not alive. Alive: one that says alive. Neither without one.
bool AnnihilationDead(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    return death && !death->IsAlive();
}

bool AnnihilationAlive(const xEntity::eEntity* entity) {
    const Death* death = FindExtender<Death>(entity);
    return death && death->IsAlive();
}

}  // namespace

void SetAnnihilationNames() { xEnumWithNames::eTable<SC_AnnihilationType>::Set(ANNIHILATION_TYPES); }

// The position is the "Entity type" value, so this order must follow SC_AnnihilationType: index 1
// is the building observer, index 2 the unit one. The pointers refer to members of this same
// object and own nothing.
SC_AnnihilationCondition::SC_AnnihilationCondition()
    : m_observers{&m_any, &m_anyBuilding, &m_anyUnit, &m_tagged, &m_allTagged, &m_named} {}

SC_AnnihilationCondition::eInfo& SC_AnnihilationCondition::Info() {
    static eInfo info("Annihilation", []() -> xHelper::eScriptTerm* { return new SC_AnnihilationCondition; });
    return info;
}

// The type is a plain int that callers can change through EntityType(), so a value outside 0 to 5
// gives null, and the callers here then do nothing or return an empty label.
EntityAnnihilationObserver* SC_AnnihilationCondition::Observer(int type) const {
    return type >= 0 && type < static_cast<int>(m_observers.size()) ? m_observers[static_cast<size_t>(type)] : nullptr;
}

void SC_AnnihilationCondition::HandleFields() {
    if (Utility::DDAParamBool("inverse", &m_inverse)) Utility::DDAReadBool(&m_inverse);
    EditorHook();
    Utility::ExchangeEnum("Entity type", m_entityType, xEnumWithNames::eTable<SC_AnnihilationType>::Get());
    // The observer is looked up after the exchange, so the fields that follow belong to the type
    // just chosen.
    if (EntityAnnihilationObserver* observer = Observer(m_entityType)) observer->HandleParams();
}

string SC_AnnihilationCondition::DDA_Export() const {
    const EntityAnnihilationObserver* observer = Observer(m_entityType);
    return observer ? observer->Describe() : string();
}

void SC_AnnihilationCondition::Store(xHelper::eCompiler& compiler) {
    // The negation is only text around the call; the atoms know nothing of it.
    if (m_inverse) compiler << "{! ";
    OnStore(compiler);
    if (m_inverse) compiler << "}";
}

// Only the selected observer: the sub-terms are not compiled.
void SC_AnnihilationCondition::OnStore(xHelper::eCompiler& compiler) {
    if (const EntityAnnihilationObserver* observer = Observer(m_entityType)) observer->Store(compiler);
}

void SC_AnnihilationCondition::Search(xHelper::eSearch& search) {
    search.Accept(*this);
    xHelper::eScriptCondition::Search(search);
}

int eAtom_SC_Annihilation::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string entities, kingdom;
    if (!ReadScriptArguments(args, entities, kingdom)) return 0;
    // The kingdom's (or every kingdom's) units of the types, then the buildings of the types of
    // the kingdom (of any for an empty one); no zone restricts them.
    const RawTypes types = ParseRawTypes(entities);
    // Units and buildings go into one list, so a single dead entity of either kind is enough.
    ScriptTargets listed;
    listed.AddUnitsOfTypes(types, kingdom, nullptr);
    listed.AddBuildingsOfTypes(types, kingdom, nullptr);
    bool dead = false;
    listed.ForEach([&](xEntity::eEntity* entity) { dead = dead || AnnihilationDead(entity); });
    PackVerdict(result, dead);
    return 0;
}

int eAtom_SC_TagAnnihilation::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag;
    if (!ReadScriptArguments(args, tag)) return 0;
    // Starting from false makes a tag that nobody carries give false.
    bool dead = false;
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (AnnihilationDead(entity)) dead = true;
    PackVerdict(result, dead);
    return 0;
}

int eAtom_SC_AllTagAnnihilation::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string tag;
    if (!ReadScriptArguments(args, tag)) return 0;
    // Starts true and only a living entity refutes it. With two dead carriers and one without a
    // death extender the verdict is true; one living carrier more makes it false.
    bool annihilated = true;
    for (const xEntity::eEntity* entity : xEntity::GetEntitiesByTag(eTag(tag)))
        if (AnnihilationAlive(entity)) annihilated = false;
    PackVerdict(result, annihilated);
    return 0;
}

int eAtom_SC_NameAnnihilation::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string name;
    if (!ReadScriptArguments(args, name)) return 0;
    const xEntity::eEntity* entity = FindEntityByName(name);
    // A name that finds nothing counts as annihilated, while an entity found without a death
    // extender does not.
    PackVerdict(result, !entity || AnnihilationDead(entity));
    return 0;
}

}  // namespace Game::TriggerSystem
