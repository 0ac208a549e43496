/*
 * Turns a remembered seller and hero type into a recruit command once local checks pass: the
 * seller stands and is finished, it stocks the type, and the current kingdom can pay. The setters
 * supply both inputs beforehand, and Recruit itself takes no treasure and leaves the control as it
 * was. The seller is held by a soft link, which the entity removal event drops before ending the
 * control.
 */
#include "Game/gui/interface/ui_controls/RecruitControl.h"

#include "GUI/StdControls/ControlsListWrap.h"
#include "Game/Buildings/Building.h"
#include "Game/Death/Death.h"
#include "Game/EntityTrading/Commodities/Commodity.h"
#include "Game/EntityTrading/Commodities/CommodityType.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Nationality/EntityKingdom.h"
#include "Game/gui/interface/windows/MainGameWindow.h"
#include "Game/gui/interface/windows/ProductionPanel.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/EntityEvents.h"

namespace Game::Ui {

RecruitControl::RecruitControl() { SetHandler(EV_ENTITY_REMOVED, true); }

RecruitControl::~RecruitControl() {
    SetHandler(EV_ENTITY_REMOVED, false);
    m_building.Release();
}

// The building link and the hero type survive this call, so a later Recruit still uses them unless
// the setters replace them.
void RecruitControl::Deactivate(bool applyPause) {
    Control::Deactivate(applyPause);
    ControlsListWrap(MainGameWindow::kWindowName, "LIST_hero", false).RemoveAllItems();
}

void RecruitControl::Recruit() {
    xEntity::eEntity* building = m_building.Get();
    if (!building || m_heroType.empty() || !Death::IsEntityAlive(building)) return;
    if (const Building* extender = Building::FromEntity(building); extender && extender->IsBuilding()) return;
    Trading::EntitySeller* seller = Trading::GetEntitySeller(building);
    if (!seller) return;
    const Trading::Commodity* commodity = seller->FindCommodity(eTag(m_heroType), Trading::CT_UNIT);
    if (!commodity) {
        xConsole::eWriter(3) << "Can't buy " << m_heroType << ". Commodity not found" << xConsole::endl;
        return;
    }
    const PlayerManager* players = PlayerManager::Get();
    Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    TreasureKeeper price;
    commodity->GetPrice(price, GetEntityKingdom(building), building);
    // Without a current kingdom this also falls through to the treasure message, since nobody can
    // pay.
    if (kingdom && kingdom->CanPay(price))
        IssueRecruitHero(building, eTag(m_heroType), kingdom->GetId());
    else
        xConsole::eWriter(0) << "Can't buy hero " << m_heroType << ". Not enogh treasure." << xConsole::endl;
}

void RecruitControl::HandleEvent(const eEvent& event) {
    if (event.Id() != EV_ENTITY_REMOVED) return;
    const auto* data = event.DataAs<xEntity::eEntityEventData>();
    // The null test on the event's entity matters: with no building linked, two nulls would
    // compare equal and end the control.
    if (!data || !data->Entity() || data->Entity() != m_building.Get()) return;
    m_building.Set(nullptr);
    Deactivate(true);
}

}  // namespace Game::Ui
