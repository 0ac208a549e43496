/*
 * Gives a commodity that names one item its editor page, its availability test and its saved form,
 * joining the base commodity with the invention helper. Save and LoadKey share the same three
 * keys, two of them taken from the layout given at construction. The item parameter carries its
 * own set mark, which decides whether its value is saved.
 */
#include "Game/EntityTrading/Commodities/CommodityItem.h"

#include "engine/dda/Declare.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

// The two keys are kept as pointers, so their strings must outlive the item.
CommodityItem::CommodityItem(const Layout& layout)
    : m_baseKey(layout.baseKey), m_itemKey(layout.itemKey), m_item(layout.caption, eTag(), layout.values) {}

void CommodityItem::SetItemName(const eTag& name) {
    m_item.Set(name);
    // Set alone leaves the mark as it was, and an unmarked parameter is saved without its value.
    if (IsMissionTrading()) m_item.MarkSet();
}

void CommodityItem::StoredProductionTimePage() {
    if (IsStoredPageRequest()) ProductionTimePage();
}

void CommodityItem::PrerequisitesPage() {
    if (!xDda::SublevelBegin("Prerequesities")) return;
    CommodityInventionHelper::DDA_Handle();
    xDda::SublevelEnd();
}

void CommodityItem::DDA_Handle() {
    ItemPage();
    StoredProductionTimePage();
    CostPage();
    PrerequisitesPage();
    Commodity::DDA_Handle();
}

bool CommodityItem::IsAvailable(bool forCurrentPlayer, const xEntity::eEntity* seller) const {
    return IsEnabled() && IsAllowed(forCurrentPlayer, seller);
}

void CommodityItem::Save(xIo::xSdl::eWriter& writer) const {
    SaveBaseBlock(writer, m_baseKey);
    writer.begb(INVENTION_KEY);
    CommodityInventionHelper::Save(writer);
    writer.endbl();
    SaveBlock(writer, m_itemKey, m_item);
}

bool CommodityItem::LoadKey(const std::string& key, xIo::xSdl::eReader& reader) {
    if (key == m_baseKey) LoadBaseBlock(reader);
    else if (key == INVENTION_KEY) CommodityInventionHelper::Load(reader);
    else if (key == m_itemKey) m_item.Load(reader);
    else return false;
    return true;
}

}  // namespace Game::Trading
