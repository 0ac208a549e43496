/*
 * Builds the editor command with its two variants and runs the two script atoms those variants
 * name. Both atoms take the same path: read six arguments, refuse an empty protector or protected
 * argument, collect two entity lists, then pass both to AssignProtectors with the zone, kingdom,
 * raw type and radius. They differ in how the protected list is found, by tag or by raw type.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Protect.h"

#include "Game/AI/Tasks/Utils/AssignAttackTargets.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"

namespace Game::TriggerSystem {

namespace {

// The numbers are the SC_ProtectType values under which the constructor adds its variants, so
// table and enum must change together. The entry with the null name closes the table.
const xEnumWithNames::ePair PROTECT_TYPES[] = {{"tag", 0}, {"raw", 1}, {nullptr, 0}};

// Both atoms report with the tag atom's texts.
bool ProtectArgumentsGiven(const string& protectorTag, const string& protectedOnes) {
    // The protector is tested first, so when both arguments are empty only Protector_tag is
    // reported.
    const char* missing = protectorTag.empty() ? "Protector_tag" : protectedOnes.empty() ? "Protected_tag" : nullptr;
    if (!missing) return true;
    xConsole::eWriter(3) << "Can not execute sc_protect_tag script command. " << missing << " is empty!" << xConsole::endl;
    return false;
}

// Passes a null zone because the zone argument is not applied while collecting; the atoms give it
// to AssignProtectors instead. The list is returned by value and so outlives the local
// ScriptTargets.
std::vector<xEntity::eEntity*> ProtectTagged(const string& tag) {
    ScriptTargets tagged(Repeats::Kept);
    tagged.AddTagged(tag, nullptr);
    return tagged.Entities();
}

}  // namespace

void SetProtectNames() { xEnumWithNames::eTable<SC_ProtectType>::Set(PROTECT_TYPES); }

void SC_Protect_Tag::Describe(string& label) {
    label = "T: " + ProtectParams::ProtectorTag::Value() + "; R: " + ProtectParams::ProtectorRaw::Value() + "; S: " +
            ProtectParams::ProtectedKingdom::Value();
}

void SC_Protect_Raw::Describe(string& label) {
    label = "T: " + ProtectParams::ProtectorTag::Value() + "; R: " + ProtectParams::ProtectorRaw::Value() + "; K: " +
            ProtectParams::ProtectedKingdom::Value();
}

SC_Protect::SC_Protect() : SC_VariantCommand(xEnumWithNames::eTable<SC_ProtectType>::Get(), PROTECT_TAG) {
    Variants().Add(PROTECT_TAG, std::make_unique<SC_Protect_Tag>());
    Variants().Add(PROTECT_RAW, std::make_unique<SC_Protect_Raw>());
}

// The info object is made on the first call and shared by later ones; its factory returns a new
// command by raw pointer on each call.
SC_Protect::eInfo& SC_Protect::Info() {
    static eInfo info("Protect entity", []() -> xHelper::eScriptCommand* { return new SC_Protect; });
    return info;
}

int eAtom_sc_protect_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    // Nothing below touches result again, so early exits and a full run leave the same result and
    // return 0.
    xScript::SetErr(result);
    string protectorTag, protectorRaw, kingdom, protectedTag, zone;
    float radius = 0.0f;
    // The variables must stay in the order in which the atom's arguments are written: the
    // protector's tag and raw type, the radius, then the kingdom, tag and zone of the protected.
    if (!ReadScriptArguments(args, protectorTag, protectorRaw, radius, kingdom, protectedTag, zone)) return 0;
    if (!ProtectArgumentsGiven(protectorTag, protectedTag)) return 0;
    std::vector<xEntity::eEntity*> protectors = ProtectTagged(protectorTag);
    std::vector<xEntity::eEntity*> protectedOnes = ProtectTagged(protectedTag);
    if (protectedOnes.empty()) {
        // Only the tag is checked here: a kingdom or zone that leaves nobody is not reported.
        xDebug::Warning(1, "TriggersSystem\\Commands\\Entity\\ProtectEntityTrigger", 68,
                        "Can not find entity to protect in script command sc_protect_tag with protected_kingdom = <" + kingdom +
                            "> and protected_tag = <" + protectedTag + ">");
        return 0;
    }
    // Until here the kingdom has served only the warning text; it and the zone take effect through
    // this call.
    AssignProtectors(protectors, protectedOnes, zone, kingdom, xEntity::xRaw::eId(protectorRaw), radius);
    return 0;
}

int eAtom_sc_protect_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string protectorTag, protectorRaw, kingdom, protectedTypes, zone;
    float radius = 0.0f;
    if (!ReadScriptArguments(args, protectorTag, protectorRaw, radius, kingdom, protectedTypes, zone)) return 0;
    if (!ProtectArgumentsGiven(protectorTag, protectedTypes)) return 0;
    std::vector<xEntity::eEntity*> protectors = ProtectTagged(protectorTag);
    ScriptTargets found(Repeats::Kept);
    // For "t1 t2" the list holds t1's buildings, t1's units, t2's buildings, then t2's units.
    // Repeated types are kept, so naming a type twice collects its entities twice.
    for (const xEntity::xRaw::eId& type : ParseRawTypes(protectedTypes, Repeats::Kept)) {
        found.AddBuildingsOfTypeAndFatherland(type, kingdom);
        found.AddUnitsOfTypes({type}, kingdom, nullptr);
    }
    std::vector<xEntity::eEntity*> protectedOnes = found.Entities();
    // The kingdom is passed again although it already narrowed the search. An empty protected list
    // gets no warning here, unlike in the tag atom.
    AssignProtectors(protectors, protectedOnes, zone, kingdom, xEntity::xRaw::eId(protectorRaw), radius);
    return 0;
}

}  // namespace Game::TriggerSystem
