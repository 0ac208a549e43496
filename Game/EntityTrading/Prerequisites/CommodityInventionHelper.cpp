/*
 * Ties a good to an invention named by a text parameter. The name is turned into a tag in Loaded,
 * and the tag is what the invention check and the search of shop offers use, while the name itself
 * tells whether there is a condition at all.
 */
#include "Game/EntityTrading/Prerequisites/CommodityInventionHelper.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityTrading/Commodities/CommodityInvention.h"
#include "Game/EntityTrading/InventionCommodities.h"
#include "Game/Inventions/Inventions.h"
#include "Game/Inventions/InventionsDB.h"

namespace Game::Trading {

CommodityInventionHelper::CommodityInventionHelper() : CommodityParamHelper<string>(KEY, "inevntion", string(), &GetInventions) {}

void CommodityInventionHelper::SetInventionName(const string& name) {
    Param().Set(name);
    // Setting the parameter does not rebuild the tag, so without this call the checks would go on
    // using the earlier invention.
    Loaded();
}

bool CommodityInventionHelper::IsAllowed(bool, const xEntity::eEntity* entity) const {
    if (Param().Get().empty()) return true;
    return Inventions::IsInvented(m_invention, Building::FromEntity(entity));
}

void CommodityInventionHelper::GetPrerequsityData(bool forCurrentPlayer, const xEntity::eEntity* entity, PrerequsityData& data) const {
    data.type = PT_INVENTION;
    data.name = Param().Get();
    data.satisfied = IsAllowed(forCurrentPlayer, entity);
}

bool CommodityInventionHelper::AllInventionCommoditiesEnabled() const {
    // A good that waits for no invention is not held back by an offer that names none.
    if (Param().Get().empty()) return true;
    InventionCommodityList offers;
    FindInventionCommodities(m_invention, offers);
    // One disabled offer is enough for false; when no offer is found the loop does not run and the
    // answer is true.
    for (const CommodityInvention* offer : offers)
        if (!offer->IsEnabled()) return false;
    return true;
}

}  // namespace Game::Trading
