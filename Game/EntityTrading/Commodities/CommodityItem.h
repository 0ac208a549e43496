#pragma once
// What the seven kinds of goods that end up with a hero share - actions, armour, artefacts,
// elixirs, enchants, potions, weapons: each names one item of a game-data collection or table,
// may wait for an invention (CommodityInventionHelper), takes no production time and adds no
// prerequisite lines. What the hero receives is its purchase callback's work (BuyerOrderCallback.h).
//
// Saved form, under the kind's keys ("potion_base", "potion_name" for a potion):
//     {potion_base <the base commodity's blocks>}
//     {invention_helper {invention_name {value "strong_ale"}}}
//     {potion_name {value "health_small"}}
// Loading takes the three keys in any order; the base commodity's own keys standing alone (the
// older flat form) still read.
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Prerequisites/CommodityInventionHelper.h"

namespace Game::Trading {

class CommodityItem : public Commodity, public CommodityInventionHelper {
public:
    static constexpr const char* INVENTION_KEY = "invention_helper";

    // The saved keys and the item parameter of a kind.
    struct Layout {
        const char* baseKey;
        const char* itemKey;
        const char* caption;
        xDda::eBrowseFunction values;
    };

    explicit CommodityItem(const Layout& layout);

    const eTag& GetItemName() const { return m_item.Get(); }
    // Names another item (an edit of the item parameter: marked set in mission mode).
    void SetItemName(const eTag& name);
    CommodityParam<eTag>& ItemParam() { return m_item; }
    const CommodityParam<eTag>& ItemParam() const { return m_item; }

    // The item with its value list, the production time (stored pages only), the cost, the
    // "Prerequesities" sub-level with the invention, then the base's page.
    void DDA_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // Enabled, then the invention made for the seller's kingdom.
    bool IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const override;

    void Save(xIo::xSdl::eWriter& writer) const override;
    using Commodity::Load;

protected:
    bool LoadKey(const std::string& key, xIo::xSdl::eReader& reader) override;
    void ItemPage() { m_item.DDA_Handle(); }
    // The production time is kept with the stored pages only: no item kind takes any.
    void StoredProductionTimePage();
    void PrerequisitesPage();

private:
    const char* m_baseKey;
    const char* m_itemKey;
    CommodityParam<eTag> m_item;
};

}  // namespace Game::Trading
