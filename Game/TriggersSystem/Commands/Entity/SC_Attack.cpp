/*
 * Implements the "Attack entity" command in three variants, by tag, by raw type and by zone,
 * together with the script atoms that carry them out. The tag and raw atoms collect attackers and
 * targets and leave the pairing to AssignAttackTargets. The zone atom builds no target list: it
 * gives each matching attacker a task for the zone. Each atom calls SetErr on the result first and
 * does not touch it again, so it looks the same after success and after an early return.
 */
#include "Game/TriggersSystem/Commands/Entity/SC_Attack.h"

#include "Game/AI/Tasks/Utils/AssignAttackTargets.h"
#include "Game/AI/Tasks/Utils/DefaultTaskSetters.h"
#include "Game/TriggersSystem/ScriptArguments.h"
#include "Game/TriggersSystem/ScriptTargets.h"
#include "Game/Utility/RawIdFilter.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Debug.h"
#include "engine/scene/Zone.h"
#include "engine/script/Arguments.h"

namespace Game::TriggerSystem {

namespace {

// The entry with the null name ends the table.
const xEnumWithNames::ePair ATTACK_TYPES[] = {{"tag", 0}, {"raw", 1}, {"zone", 2}, {nullptr, 0}};

// Both atoms that take a target list report with the tag atom's texts.
bool AttackArgumentsGiven(const string& attackerTag, const string& targets) {
    // The attacker tag is tested first, so when both texts are empty only Attacker_tag is
    // reported.
    const char* missing = attackerTag.empty() ? "Attacker_tag" : targets.empty() ? "Attacking_tag" : nullptr;
    if (!missing) return true;
    xConsole::eWriter(3) << "Can not execute sc_attack_tag script command. " << missing << " is empty!" << xConsole::endl;
    return false;
}

std::vector<xEntity::eEntity*> TaggedEntities(const string& tag) {
    ScriptTargets tagged(Repeats::Kept);
    tagged.AddTagged(tag, nullptr);
    return tagged.Entities();
}

}  // namespace

// Fills the name table that SC_Attack's constructor passes to its base class.
void SetAttackNames() { xEnumWithNames::eTable<SC_AttackType>::Set(ATTACK_TYPES); }

void SC_Attack_Tag::Describe(string& label) {
    label = "T: " + AttackParams::AttackerTag::Value() + "; R: " + AttackParams::AttackerRaw::Value() + "; S: " +
            AttackParams::AttackingKingdom::Value();
}

void SC_Attack_Raw::Describe(string& label) {
    label = "T: " + AttackParams::AttackerTag::Value() + "; R: " + AttackParams::AttackerRaw::Value() + "; K: " +
            AttackParams::AttackingKingdom::Value();
}

void SC_Attack_Zone::Describe(string& label) {
    label = "R: " + AttackParams::AttackerTag::Value() + "; Z:" + AttackParams::AttackerRaw::Value() + "; Z: " +
            AttackParams::AttackingZone::Value();
}

// Starts on the tag variant and registers one parameter page for each attack kind; a new kind
// needs an entry here and in ATTACK_TYPES.
SC_Attack::SC_Attack() : SC_VariantCommand(xEnumWithNames::eTable<SC_AttackType>::Get(), ATTACK_TAG) {
    Variants().Add(ATTACK_TAG, std::make_unique<SC_Attack_Tag>());
    Variants().Add(ATTACK_RAW, std::make_unique<SC_Attack_Raw>());
    Variants().Add(ATTACK_ZONE, std::make_unique<SC_Attack_Zone>());
}

SC_Attack::eInfo& SC_Attack::Info() {
    // Built on the first call and shared from then on; its creator makes a new command each time.
    static eInfo info("Attack entity", []() -> xHelper::eScriptCommand* { return new SC_Attack; });
    return info;
}

// Works on a list collected beforehand, so an order that changes tags does not disturb the loop.
void OrderTaggedEntities(const string& tag, const xEntity::xRaw::eId& raw, const std::function<void(xEntity::eEntity*)>& order) {
    const RawIdFilter ofType(raw);
    for (xEntity::eEntity* entity : TaggedEntities(tag))
        if (ofType(entity)) order(entity);
}

int eAtom_sc_attack_tag::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string attackerTag, attackerRaw, kingdom, targetTag, zone;
    // The arguments are read by position, so the order of these variables is part of the script
    // format and must match what the command writes.
    if (!ReadScriptArguments(args, attackerTag, attackerRaw, kingdom, targetTag, zone)) return 0;
    if (!AttackArgumentsGiven(attackerTag, targetTag)) return 0;
    std::vector<xEntity::eEntity*> attackers = TaggedEntities(attackerTag);
    std::vector<xEntity::eEntity*> targets = TaggedEntities(targetTag);
    // Only an empty target list is reported here; an empty attacker list passes on without a
    // message.
    if (targets.empty()) {
        xDebug::Warning(1, "TriggersSystem\\Commands\\Entity\\AttackTrigger", 73,
                        "Can not find entity to attack in script command sc_attack_tag with attacking_kingdom = <" + kingdom +
                            "> and attacking_tag = <" + targetTag + ">");
        return 0;
    }
    AssignAttackTargets(attackers, targets, zone, kingdom, xEntity::xRaw::eId(attackerRaw));
    return 0;
}

int eAtom_sc_attack_raw::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string attackerTag, attackerRaw, kingdom, targetTypes, zone;
    if (!ReadScriptArguments(args, attackerTag, attackerRaw, kingdom, targetTypes, zone)) return 0;
    if (!AttackArgumentsGiven(attackerTag, targetTypes)) return 0;
    std::vector<xEntity::eEntity*> attackers = TaggedEntities(attackerTag);
    const xHelper::eZone* within = FindZoneArgument(zone);
    ScriptTargets found(Repeats::Kept);
    // Each type adds its buildings first and then its units. Repeated types are kept: with "a"
    // written twice, its entities are collected twice and so take a larger share of the attackers.
    for (const xEntity::xRaw::eId& type : ParseRawTypes(targetTypes, Repeats::Kept)) {
        found.AddBuildingsOfTypes({type}, kingdom, within);
        // Units are listed per kingdom: no kingdom, no units.
        if (!kingdom.empty()) found.AddUnitsOfTypes({type}, kingdom, within);
    }
    std::vector<xEntity::eEntity*> targets = found.Entities();
    AssignAttackTargets(attackers, targets, zone, kingdom, xEntity::xRaw::eId(attackerRaw));
    return 0;
}

int eAtom_sc_attack_zone::Execute(xDda::eValue& result, std::span<const xDda::eValue> args, void*) {
    xScript::SetErr(result);
    string attackerTag, attackerRaw, zone;
    if (!ReadScriptArguments(args, attackerTag, attackerRaw, zone)) return 0;
    const xHelper::eZone* within = FindZoneArgument(zone);
    // The zone is the target itself here, so an unknown name ends the command, whereas the raw
    // atom carries on with whatever the lookup gave.
    if (!within) {
        xConsole::eWriter(3) << "Can not find attacking zone <" << zone << "> please check trigger properties" << xConsole::endl;
        return 0;
    }
    const AI::Functional::SetAttackEntityInZoneTask attack(*within);
    // Attackers are narrowed by tag and then by raw type, and each one left receives the same zone
    // task.
    OrderTaggedEntities(attackerTag, xEntity::xRaw::eId(attackerRaw), [&](xEntity::eEntity* entity) { attack(entity); });
    return 0;
}

}  // namespace Game::TriggerSystem
