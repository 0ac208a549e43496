#pragma once
// The trading editors' choice of which price list of the selected shop the goods editor shows:
// the page holds the integer "shop type" (a commodity kind id, 0 .. 14). Choosing a kind makes it
// the shop's selected kind. The price list shown is open for list editing (commodities added and
// removed) in the global settings and closed for it in a mission's (only parameters change).
#include "engine/dda/Server.h"

namespace Game::Trading {

class Shop;

class ShopTypeSelector : public xDda::eServer {
public:
    // The list-editing flags of the engine's vector: open, and closed (parameters only).
    static constexpr unsigned char LIST_EDITING_OPEN = 0xd9;
    static constexpr unsigned char LIST_EDITING_CLOSED = 0x01;

    void DDA_Handle() override;
    xDda::eServer* Server() { return this; }

    int Kind() const { return m_kind; }
    Shop* GetShop() const { return m_shop; }
    // Refers to the shop and takes its selected kind (null: no shop, kind 0).
    void SetShop(Shop* shop);

private:
    int m_kind = 0;
    Shop* m_shop = nullptr;
};

}  // namespace Game::Trading
