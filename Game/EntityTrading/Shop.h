#pragma once
// Everything one seller building could sell: a price list per commodity kind. There is one shop
// per seller entity, named after it (the id, kept normalised: lower case, '\' turned into '/').
// Shops come from the global trading settings; a mission may override parameters of their
// commodities, never add or remove one.
//
// The settings page (data-definition store of the shops file): the string "entity_id", then in
// stored pages one sub-level per kind name holding that kind's price list (PriceList.h); storing
// validates each list and logs its invalid commodities.
//
// Mission form (inside the shops' mission save): per non-empty list, in kind id order,
//     {price_list "units"
//         {commodity "hero_warrior" <the commodity's saved blocks>} ...}
// Loading takes "price_list" blocks in any order; a commodity the shop does not hold is not made
// (a warning names it); "allowedcommodity" and "deniedcommodity" blocks of older data are passed
// over, as is a "price_list" of no kind.
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include "Game/EntityTrading/PriceList.h"
#include "engine/core/Eventable.h"
#include "engine/dda/Server.h"
#include "engine/entity/RawId.h"

namespace Game::Trading {

class Shop : public xDda::eServer, public eEventable {
public:
    class EPriceListNotFound : public std::runtime_error {
    public:
        explicit EPriceListNotFound(int kind);
        int Kind() const { return m_kind; }

    private:
        int m_kind;
    };

    Shop();
    ~Shop() override;
    Shop(const Shop&) = delete;
    Shop& operator=(const Shop&) = delete;

    string DDA_Name() const override { return m_id.Text(); }
    void DDA_Handle() override;

    const xEntity::xRaw::eId& GetId() const { return m_id; }
    void SetId(std::string_view id) { m_id = xEntity::xRaw::eId(id); }

    // The list of a kind id; null for an id that names no kind.
    PriceListBase* GetPriceList(int kind) const;
    PriceListBase* GetSelectedPriceList() const { return GetPriceList(m_selectedKind); }
    int GetSelectedKind() const { return m_selectedKind; }
    void SetSelectedKind(int kind) { m_selectedKind = kind; }
    // The first commodity of the kind's list with that id, or null.
    Commodity* FindCommodity(int kind, eTag id) const;

    // Throws EPriceListNotFound for the first kind without a list.
    void CheckPriceLists() const;
    // Logs every commodity of the kind's list whose data names what does not exist.
    void ValidatePriceList(int kind) const;
    void Validate() const;

    void Save(xIo::xSdl::eWriter& writer) const;
    void Load(xIo::xSdl::eReader& reader);
    // What the game changed in its commodities while it ran, saved with every game whatever the
    // shops' kind: the rest commodities whose last buyer did not both heal and rest, as
    // {stay "night_stay" true false} (heal, rest). Without it a loaded stay lasted the longer time.
    // Load reads such a block (a commodity the shop lacks is passed over).
    void SaveRunState(xIo::xSdl::eWriter& writer) const;

private:
    std::array<std::unique_ptr<PriceListBase>, CT_COUNT> m_lists;
    xEntity::xRaw::eId m_id;
    int m_selectedKind = 0;
};

}  // namespace Game::Trading
