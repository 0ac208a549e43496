#pragma once
// A hero carried from mission to mission (a "lord"): what the profile keeps of it to spawn it
// again - its type, name, level, maxima, statistic rolls, special actions and inventory. The
// mission it belongs to is the record's key and the lord id the hero's unit extender carries.
//
// The "lord" block of a "campaign" block, items in this order:
//     {mission "m1"} {unit_type "hero_archer"} {unit_name_prefix ""} {unit_name_name "#archerN1"}
//     {unit_name_surname ""} {unit_level 3} {exp 120.0} {max_health 80.0} {max_mana 0.0}
//     {gold 0.0} {agilityrnd 1.0} {strengthrnd 0.0} {staminarnd 0.0} {intellectrnd 0.0}
//     {action "test_shot"} ... {inventory_item "Weapon" "<Base64 of the item's own block>"} ...
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

class InventoryItem;

struct LordItem {
    std::string className;
    std::vector<uint8_t> state;
    bool operator==(const LordItem&) const = default;
};

class LordRecord {
public:
    static constexpr int kMaxActions = 20;
    static constexpr int kMaxItems = 80;

    LordRecord() = default;
    explicit LordRecord(const eTag& missionTag) : mission(missionTag) {}

    eTag mission;
    eTag unitType;
    std::string namePrefix;
    std::string name;
    std::string surname;
    int unitLevel = 0;
    float experience = 0.0f;
    float maxHealth = 0.0f;
    float maxMana = 0.0f;
    float gold = 0.0f;
    float agilityRoll = 0.0f;
    float strengthRoll = 0.0f;
    float staminaRoll = 0.0f;
    float intellectRoll = 0.0f;
    std::vector<eTag> actions;
    std::vector<LordItem> items;

    // The items of the lord block. A number that is not at least 0 is written as 0.
    void Store(xIo::xSdl::eWriter& writer) const;
    // Reads the items of the block the reader stands in, in any order, and leaves it: the level,
    // the experience and the other amounts are raised to 0, the maximum health (also a missing
    // one) to 1, "perk" blocks and other keys are passed over, items past the 80th are ignored. A
    // profile is player data: a 21st action, a key given twice (but "action", "inventory_item" and
    // "perk", its lists) or a value of the wrong type throws xIo::xSdl::EFormat naming the file,
    // line and column.
    static LordRecord Load(xIo::xSdl::eReader& reader);

    // Captures the hero: its type, name references, level and experience, maxima, special
    // actions (20 at most; one without its description is reported "Static data not set"),
    // statistic rolls and items (80 at most, each by its class name and its own stored block).
    // The gold is always 0. A missing extender leaves its fields as they were.
    void StoreLord(const xEntity::eEntity* hero);
    // Gives the record back to a hero of the same type (any other, or none, is left alone): name,
    // level then experience, maxima, the gold to its personal purse, rolls, actions, and - when
    // the record holds items - the items in place of the hero's. An item whose class is unknown
    // ("Class <name> not found") or whose block does not read is reported and left out; the
    // others are restored.
    void RestoreLord(xEntity::eEntity* hero) const;
};

// The stored item made again: an item of its class with its state read back; null, reported on
// the console, when the class is unknown ("Class <name> not found") or the state does not read.
std::unique_ptr<InventoryItem> RestoreLordItem(const LordItem& stored);

// A crown won with a mission: a spell the level start gives the player, except in the missions
// listed. The "crown" block: {name "crown_fire"} {hide_in_mission "m1"} ...
class CrownRecord {
public:
    static constexpr int kMaxHidden = 30;

    CrownRecord() = default;
    explicit CrownRecord(const eTag& crownName) : name(crownName) {}

    eTag name;
    std::vector<eTag> hideInMission;

    void Store(xIo::xSdl::eWriter& writer) const;
    // Missions past the 30th are ignored; other keys are passed over.
    static CrownRecord Load(xIo::xSdl::eReader& reader);
};

}  // namespace Game
