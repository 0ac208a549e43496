#pragma once
// The shopping mind of a hero: how badly the hero needs each kind of goods now, and which one
// commodity it buys in a building. The hero's definition gives, per purchase kind
// (PurchaseKinds.h), a necessity level and an optional limit; the levels become the desired
// shares of the hero's wealth. At a decision the shares are compared with what the hero holds
// (money, the worth of the worn armour and carried weapon, "zqPurchaseManager_ActionCost" for its
// actions, the potions and elixirs carried), the kinds are ordered by shortfall and the
// building's price lists are walked in that order (CommodityChoice.h).
//
// Definition block (handed over by the hero's behaviour; nothing is saved with a game):
//     {purchasemanager {typenecessity {armour high} {potion_health max 2} {weapon medium}}}
// A kind without a number has no limit (-1); a kind not listed keeps limit 0 and is never bought;
// a kind listed twice keeps its last entry; an unknown kind or level name is warned and skipped.
// Limits count only the potions and elixirs carried.
#include <array>
#include <utility>

#include "Game/InventoryItems/PurchaseKinds.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/core/SetVariable.h"
#include "engine/core/Tag.h"

namespace xEntity {
class eEntity;
}

namespace Game::AI {

// One entry of the need list: the shortfall of a kind's share and the kind (PT_EXCLUDED when it
// may not be bought).
struct PurchaseNeed {
    float need = 0.0f;
    int type = PT_MONEY;
};
using PurchaseNeeds = std::array<PurchaseNeed, PT_COUNT>;

class Purchaser : public Utility::ISDLSerialized {
public:
    Purchaser();
    // Necessities, limits and weights (not the scratch counts).
    Purchaser(const Purchaser& other);
    Purchaser& operator=(const Purchaser& other);
    ~Purchaser() override = default;

    // "zqPurchaseManager_ActionCost" (2.0), what the hero's actions count for in its wealth.
    static xSet::eFloat& ActionCost();

    // Reads the definition's block, then derives the weights.
    void Load(xIo::xSdl::eReader& reader) override;
    // Definition data: nothing is written.
    void Save(xIo::xSdl::eWriter&) const override {}

    // The twenty entries ordered by need, greatest first (equal needs keep kind order).
    PurchaseNeeds GetNeeds(xEntity::eEntity* hero) const;
    // Whether the hero buys something in the building: then its commodity kind and tag.
    bool ChooseCommodity(xEntity::eEntity* hero, xEntity::eEntity* building, int& kind, eTag& tag) const;
    // Places the purchase as a trade order of the building's seller, paid from the hero's personal
    // purse; true when the order was placed. A refusal is written on the console.
    bool MakePurchase(xEntity::eEntity* hero, xEntity::eEntity* building, int kind, const eTag& tag) const;

    // The editor's two pages: "type necessity" (level names) and "limit necessity".
    void EditPages();

    int GetNecessity(int type) const { return m_necessity[static_cast<std::size_t>(type)]; }
    int GetLimit(int type) const { return m_limit[static_cast<std::size_t>(type)]; }
    float GetWeight(int type) const { return m_weight[static_cast<std::size_t>(type)]; }
    // The potions and elixirs of each kind counted at the last evaluation.
    int GetHeld(int type) const { return m_held[static_cast<std::size_t>(type)]; }

private:
    void DeriveWeights();
    // The shares of the hero's wealth per kind, summing to 1 (all 0 for no wealth); counts the
    // carried bottles into m_held.
    std::array<float, PT_COUNT> CurrentShares(xEntity::eEntity* hero) const;

    std::array<int, PT_COUNT> m_necessity;
    std::array<int, PT_COUNT> m_limit;
    std::array<float, PT_COUNT> m_weight;
    mutable std::array<int, PT_COUNT> m_held;
};

}  // namespace Game::AI
