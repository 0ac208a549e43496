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
