#pragma once
// The kinds of goods a hero buys, by index: money 0, armour 1, weapon 2, action 3, artefact 4, the
// four enchantment kinds 5-8, the mana and health potions 9 and 10, the nine elixirs 11-19.
#include <array>
#include <string_view>

namespace Game {

inline constexpr std::array<std::string_view, 20> kPurchaseKindNames = {
    "money",          "armour",          "weapon",          "action",          "artefact",
    "enchant_help",   "enchant_buff",    "enchant_attack",  "enchant_static",  "potion_mana",
    "potion_health",  "elixir_wisdom",   "elixir_strength", "elixir_accuracy", "elixir_melee_prot",
    "elixir_range_prot", "elixir_magic_prot", "elixir_speed", "elixir_antipoison", "elixir_regeneration"};

// The index of a purchase-kind name; -1 for a name the table lacks.
inline int PurchaseKindFromName(std::string_view name) {
    for (std::size_t i = 0; i < kPurchaseKindNames.size(); ++i)
        if (kPurchaseKindNames[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace Game

namespace Game::AI {

// The purchase kinds by index; PT_EXCLUDED marks an entry of a hero's need list that may not be
// bought (its limit is reached): it is no kind.
enum PurchaseType : int {
    PT_MONEY = 0,
    PT_ARMOUR = 1,
    PT_WEAPON = 2,
    PT_ACTION = 3,
    PT_ARTEFACT = 4,
    PT_ENCHANT_HELP = 5,
    PT_ENCHANT_BUFF = 6,
    PT_ENCHANT_ATTACK = 7,
    PT_ENCHANT_STATIC = 8,
    PT_POTION_MANA = 9,
    PT_POTION_HEALTH = 10,
    PT_ELIXIR_FIRST = 11,
    PT_ELIXIR_LAST = 19,
    PT_COUNT = 20,
    PT_EXCLUDED = 20
};

}  // namespace Game::AI
