/*
 * Turns the kind names of perk effects into codes and back, and keeps the table of kinds that can
 * be looked up by text. The name array and the enum share one order, so a code is the name's index
 * plus one. Fill must run before FindPerkEffectKind can find anything, while CodeOf and TagOf read
 * the constant array and work without it.
 */
#include "Game/RPG/PerkEffectKinds.h"

#include <array>

namespace Game {

namespace {

// The table's names, in its order (the codes from MeleeResistance to Imunity2Tags).
constexpr std::array<const char*, PerkEffectKinds::CAPACITY> kTableNames = {
    "meleeresistance", "meleeskill",  "missileresistance", "missileskill", "magicresistance", "magicskill",
    "healthchange",    "manachange",  "imunity2perks",     "imunity2specials", "imunity2knockback", "resurrect",
    "speed",           "roots",       "kicked",            "taunted",      "knockback",       "petrify",
    "stun",            "visor",       "tagname",           "imunity2tags"};

PerkEffectKinds::Table& Storage() {
    static PerkEffectKinds::Table table;
    return table;
}

}  // namespace

const PerkEffectKinds::Table& PerkEffectKinds::Get() { return Storage(); }

void PerkEffectKinds::Fill() {
    Table& table = Storage();
    table.Clear();
    for (const char* name : kTableNames) table.Add(eTag(name));
}

PerkEffectCode PerkEffectKinds::CodeOf(const eTag& kind) {
    static const eTag dummy("dummy");
    static const eTag fx("fx");
    if (kind == dummy) return PerkEffectCode::Dummy;
    if (kind == fx) return PerkEffectCode::Fx;
    // Dummy holds code 0, so index 0, "meleeresistance", becomes code 1. A name inserted here
    // without its enum entry would shift the codes after it.
    for (std::size_t i = 0; i < kTableNames.size(); ++i)
        if (kind.str() == kTableNames[i]) return static_cast<PerkEffectCode>(i + 1);
    return PerkEffectCode::Unknown;
}

eTag PerkEffectKinds::TagOf(PerkEffectCode code) {
    if (code == PerkEffectCode::Dummy || code == PerkEffectCode::Unknown) return eTag("dummy");
    if (code == PerkEffectCode::Fx) return eTag("fx");
    return eTag(kTableNames[static_cast<std::size_t>(code) - 1]);
}

// The result points into the shared table, which the next Fill clears.
const eTag* FindPerkEffectKind(const std::string& text) {
    if (text.empty()) return nullptr;
    for (const eTag& kind : PerkEffectKinds::Get())
        if (kind.str() == text) return &kind;
    return nullptr;
}

}  // namespace Game
