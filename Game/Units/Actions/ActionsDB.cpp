/*
 * Turns the two action tables into a fixed array of records, sorted by name, that other code looks
 * up by tag. Load parses both documents before LoadFromRoots touches the array, so the records of
 * an earlier load survive a parse that fails. The first table creates the records and the second
 * only adds looks to records already there, which is why it is read last. Small readers each fill
 * one part of a record, and Find and Get hand the records out as const. The installed instance is
 * a plain pointer that this code neither creates nor deletes.
 */
#include "Game/Units/Actions/ActionsDB.h"

#include <algorithm>
#include <cstring>

#include "Game/Utility/GameDataTable.h"
#include "StdLibrary/Std/Assert.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Format.h"
#include "txml/Document.h"
#include "txml/Node.h"

namespace Game::UnitActions {

namespace {

ActionsDB* g_instance = nullptr;

// The first match wins, and a word the table lacks gives `otherwise`, so an unknown word passes as
// the default. With the alignment table "buff" gives 2 and "other" gives 0.
int Pick(const std::string& text, std::initializer_list<std::pair<const char*, int>> table, int otherwise) {
    for (const auto& [name, value] : table)
        if (text == name) return value;
    return otherwise;
}

void RequireActionNode(const TXML::Node& node, const std::string& file) {
    if (node.GetName() != "Action")
        StdLib::FatalError("%s: TXML::Node(%s): node name is '%s' but 'Action' required", file.c_str(),
                           node.GetName().c_str(), node.GetName().c_str());
}

// A full array ends the program here, with the size it would have needed in the report, so Add is
// reached only while there is room.
void AddEffect(ActionStaticData& action, ActionLogicEffect effect, const std::string& file) {
    if (action.effects.Full())
        StdLib::FatalError("%s: action \"%s\": StackArray<%d>: overflow %d", file.c_str(), action.name.c_str(),
                           ActionStaticData::MAX_EFFECTS, action.effects.Size() + 1);
    action.effects.Add(effect);
}

// Effects are appended in the order of the tests below, not in that of the file, with DAMAGE first
// for attacks and heals. The action's type and name must be set before this runs: the type decides
// on DAMAGE, the name goes into the reports.
void ReadEffects(ActionStaticData& action, const TXML::Node& effects, const std::string& file) {
    // An upper bound taken before anything is added: a value or child node yields one effect at
    // most, and the extra one stands for DAMAGE even when the type adds none. A node with
    // knockback and a Summon counts 1 + 1 + 1 = 3.
    const int elems = effects.GetValueCount() + effects.GetNodeCount() + 1;
    AssertEx(elems <= ActionStaticData::MAX_EFFECTS, file + ": action \"" + action.name.str() + "\": elems <= static_size");
    const auto add = [&](int kind, eTag tag = eTag(), float value = 0.0f) {
        ActionLogicEffect effect;
        effect.kind = kind;
        effect.tag = tag;
        effect.value = value;
        AddEffect(action, effect, file);
    };
    if (action.type == ActionStaticData::ATTACK || action.type == ActionStaticData::HEAL) add(ActionLogicEffect::DAMAGE);
    // For taunt, theft and knockback the presence of the value is enough; what it holds is not
    // read.
    if (effects.HasValue("taunt")) add(ActionLogicEffect::TAUNT);
    if (effects.HasValue("theft")) add(ActionLogicEffect::THEFT);
    if (effects.HasValue("healSelf")) add(ActionLogicEffect::HEAL_SELF, eTag(), effects.GetFloat("healSelf"));
    if (effects.HasValue("knockback")) add(ActionLogicEffect::KNOCKBACK);
    if (effects.HasValue("addPerk")) add(ActionLogicEffect::ADD_PERK, eTag(effects.GetString("addPerk")));
    if (effects.HasValue("removePerk")) add(ActionLogicEffect::REMOVE_PERK, eTag(effects.GetString("removePerk")));
    if (effects.HasValue("addPerkSelf")) add(ActionLogicEffect::ADD_PERK_SELF, eTag(effects.GetString("addPerkSelf")));
    // A summon also fills cap and removePets, which the lambda does not set, so it builds its
    // effect itself. UnitAction takes a cap of 0 as no limit.
    if (effects.HasNode("Summon")) {
        const TXML::Node& summon = effects.GetExistingNode("Summon");
        ActionLogicEffect effect;
        effect.kind = ActionLogicEffect::SUMMON;
        effect.tag = eTag(summon.GetString("name"));
        effect.cap = summon.GetInt("cap");
        effect.removePets = summon.GetBool("removePets", false);
        AddEffect(action, effect, file);
    }
}

// Every value of the node, in order, as tags.
void ReadTags(const TXML::Node& node, std::vector<eTag>& into) {
    for (int i = 0; i < node.GetValueCount(); ++i) into.emplace_back(node.GetString(i));
}

// Expects a freshly reset record: ReadTags appends to filter and units, and minUnitLevel falls
// back to what the record already holds, so leftovers of an earlier load would show through.
void ReadAction(ActionStaticData& action, const TXML::Node& node, const std::string& file) {
    RequireActionNode(node, file);
    action.name = eTag(node.GetString("name"));
    action.ranged = node.GetBool("ranged");
    action.trimDistance = node.GetBool("trim_distance", false);
    action.manaCost = node.GetFloat("mana_cost", 0.0f);
    action.coolDown = node.GetFloat("cool_down", 0.0f);
    action.aoeRadius = node.GetFloat("aoe_radius", 0.0f);
    action.rangeMod = node.GetFloat("range_mod", 1.0f);
    action.missileVelocity = node.GetFloat("missile_velocity", 13.0f);
    action.system = node.GetBool("system", false);
    action.alignment = Pick(node.GetString("alignment"), {{"harm", 0}, {"help", 1}, {"buff", 2}}, 0);
    action.type = Pick(node.GetString("type"), {{"attack", 1}, {"heal", 2}}, 0);
    action.usedSkill = Pick(node.GetString("used_skill"), {{"melee", 0}, {"missile", 1}, {"magic", 2}}, 0);
    const float skillMod = node.GetFloat("skill_mod", 1.0f);
    // Zero, negative and tiny modifiers are replaced by 1, so a 0 in the table leaves the skill
    // unscaled instead of cancelling it; 0.5 stays 0.5.
    action.skillMod = skillMod > 1e-6f ? skillMod : 1.0f;
    action.minUnitLevel = node.GetInt("minUnitLevel", action.minUnitLevel);
    action.location = node.GetString("location") == "self" ? ActionStaticData::SELF : ActionStaticData::TARGET;
    ReadEffects(action, node.GetExistingNode("Effects"), file);

    const TXML::Node& target = node.GetExistingNode("Target");
    action.targetGroups.fill(false);
    const TXML::Node& groups = target.GetExistingNode("Group");
    for (int i = 0; i < groups.GetValueCount(); ++i) {
        // An unknown group word gives GROUP_NONE and is dropped. The others set one flag each, so
        // order and repeats in the file make no difference.
        const int group = Pick(groups.GetString(i),
                               {{"self", ActionStaticData::GROUP_SELF}, {"ally_unit", ActionStaticData::ALLY_UNIT},
                                {"ally_building", ActionStaticData::ALLY_BUILDING}, {"enemy_unit", ActionStaticData::ENEMY_UNIT},
                                {"enemy_building", ActionStaticData::ENEMY_BUILDING}},
                               ActionStaticData::GROUP_NONE);
        if (group != ActionStaticData::GROUP_NONE) action.targetGroups[static_cast<size_t>(group)] = true;
    }
    if (target.HasNode("Filter")) ReadTags(target.GetExistingNode("Filter"), action.filter);
    if (node.HasNode("Units")) ReadTags(node.GetExistingNode("Units"), action.units);
}

ActionEffectTrigger ReadTrigger(const TXML::Node& node) {
    ActionEffectTrigger trigger;
    trigger.event = Pick(node.GetString("event"),
                         {{"onStart", ActionEffectTrigger::ON_START}, {"onApply", ActionEffectTrigger::ON_APPLY},
                          {"onSpawnMissile", ActionEffectTrigger::ON_SPAWN_MISSILE}},
                         ActionEffectTrigger::NONE);
    trigger.effect = eTag(node.GetString("effect"));
    trigger.bone = eTag(node.GetString("bone"));
    return trigger;
}

void ReadLooks(ActionStaticData& action, const TXML::Node& node) {
    action.animation = eTag(node.GetString("animation"));
    action.missileModel = eTag(node.GetString("missile", ActionsDB::DEFAULT_MISSILE));
    // Position i in this list is also the index into triggers, so reordering the names would move
    // an entry's effect to another anchor.
    const char* const anchors[ActionEffectTrigger::ANCHORS] = {"Self", "Weapon", "Target", "Arrow"};
    for (int i = 0; i < ActionEffectTrigger::ANCHORS; ++i)
        action.triggers[static_cast<size_t>(i)] = ReadTrigger(node.GetExistingNode(anchors[i]));
}

}  // namespace

// The array is allocated once at full capacity and never replaced, which keeps the address of a
// record slot fixed across loads.
ActionsDB::ActionsDB() : m_records(new ActionStaticData[CAPACITY]) {}

ActionsDB* ActionsDB::Instance() { return g_instance; }
void ActionsDB::SetInstance(ActionsDB* actions) { g_instance = actions; }

void ActionsDB::Load() {
    TXML::Document actions;
    TXML::Document effects;
    Utility::LoadGameDataTable(actions, ACTIONS_FILE);
    Utility::LoadGameDataTable(effects, EFFECTS_FILE);
    LoadFromRoots(actions.GetRoot(), effects.GetRoot());
}

// A reload refills the same slots, so a pointer kept from before still points at a record but
// perhaps at another action's; holders have to look theirs up again.
void ActionsDB::LoadFromRoots(const TXML::Node& actions, const TXML::Node& effects, const std::string& actionsName,
                              const std::string& effectsName) {
    m_count = 0;
    const int total = actions.GetNodeCount();
    if (total > CAPACITY)
        xConsole::eWriter(xConsole::MODE_ERROR)
            << format("%1%: %2% actions, the first %3% are kept", actionsName, total, CAPACITY) << xConsole::endl;
    // With 203 nodes and a capacity of 200, the last three are not read.
    const int count = std::min(total, CAPACITY);
    for (int i = 0; i < count; ++i) m_records[i] = ActionStaticData();
    m_count = count;
    Utility::WithFileName(actionsName, [&] {
        for (int i = 0; i < count; ++i) ReadAction(m_records[i], actions.GetNode(i), actionsName);
    });
    // Records change slots here, so no pointer to one may be handed out earlier in the load. Equal
    // names keep their file order, and as FindMutable scans from the front, the first of them is
    // the one found.
    std::stable_sort(m_records.get(), m_records.get() + m_count, [](const ActionStaticData& a, const ActionStaticData& b) {
        return std::strcmp(a.name.c_str(), b.name.c_str()) < 0;
    });
    // An action this table does not name keeps the looks of a fresh record; a second node of the
    // same name overwrites the first.
    Utility::WithFileName(effectsName, [&] {
        for (int i = 0; i < effects.GetNodeCount(); ++i) {
            const TXML::Node& node = effects.GetNode(i);
            RequireActionNode(node, effectsName);
            const std::string& name = node.GetString("name");
            ActionStaticData* action = FindMutable(eTag(name));
            if (!action) StdLib::FatalError("%s: Action \"%s\" not found!", effectsName.c_str(), name.c_str());
            ReadLooks(*action, node);
        }
    });
}

ActionStaticData* ActionsDB::FindMutable(const eTag& name) {
    for (int i = 0; i < m_count; ++i)
        if (m_records[i].name == name) return &m_records[i];
    return nullptr;
}

const ActionStaticData* ActionsDB::Find(const eTag& name) const { return const_cast<ActionsDB*>(this)->FindMutable(name); }

// Dereferencing after the test relies on FatalError not returning.
const ActionStaticData& ActionsDB::Get(const eTag& name) const {
    const ActionStaticData* action = Find(name);
    if (!action) StdLib::FatalError("Action \"%s\" not found!", name.c_str());
    return *action;
}

// Without an installed data base the list is emptied and stays empty, so old choices do not
// linger.
void GetAllUnitActions(xDda::eBrowseItems& items, void*, xDda::eGetItemsReason) {
    items.clear();
    const ActionsDB* actions = ActionsDB::Instance();
    if (!actions) return;
    items.reserve(static_cast<size_t>(actions->Count()));
    for (int i = 0; i < actions->Count(); ++i) items.emplace_back(actions->At(i).name.str());
}

}  // namespace Game::UnitActions
