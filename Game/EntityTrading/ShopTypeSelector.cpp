/*
 * Lets the trading editor pick which price list of a shop is shown, and opens or closes that list
 * for adding and removing goods.
 */
#include "Game/EntityTrading/ShopTypeSelector.h"

#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityTrading/Commodities/CommodityParam.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/Shop.h"

namespace Game::Trading {

namespace {
void SetListEditing(Shop* shop, unsigned char flags) {
    if (PriceListBase* list = shop ? shop->GetSelectedPriceList() : nullptr) list->EditFlags(flags);
}
}  // namespace

void ShopTypeSelector::SetShop(Shop* shop) {
    m_shop = shop;
    m_kind = shop ? shop->GetSelectedKind() : 0;
}

void ShopTypeSelector::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    // Reopens the list selected so far before the kind can change. Otherwise a list closed for a
    // mission would stay closed after the selection moved on to another.
    SetListEditing(m_shop, LIST_EDITING_OPEN);
    int kind = m_kind;
    if (Utility::DDAParamInt("shop type", &kind)) {
        Utility::DDAReadInt(&kind);
        // A kind id names one of the fifteen lists; anything else keeps the kind shown.
        if (kind >= 0 && kind < CT_COUNT) m_kind = kind;
    }
    if (!m_shop) return;
    m_shop->SetSelectedKind(m_kind);
    SetListEditing(m_shop, IsMissionTrading() ? LIST_EDITING_CLOSED : LIST_EDITING_OPEN);
}

}  // namespace Game::Trading
