/*
 * Turns a finished purchase into a pending upgrade of the linked unit. Process checks both soft
 * links and the commodity, spawns the effect, then gives the target type and the guild to a
 * DelayedUnitUpgrade extender that it creates on the unit. The two tunables are read when the
 * order completes, so a changed delay counts for orders already queued. Save and Load carry the
 * links as keyed blocks.
 */
#include "Game/EntityTrading/BuyUnitUpgradeOrderCallback.h"

#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace Game::Trading {

xSet::eString& UnitUpgradeFx() { return SimulationTunable(xSet::RegisterString("zqUnitUpgradeFx", "")); }

xSet::eFloat& UnitUpgradeDelay() { return RegisterSimulationFloat("zqUnitUpgradeDelay", 1.0f); }

Vec3 BuyUnitUpgradeOrderCallback::GetPosition() const {
    const xEntity::eEntity* unit = m_unit.Get();
    // The zero vector stands for a unit that has gone.
    return unit ? unit->Position() : Vec3();
}

bool BuyUnitUpgradeOrderCallback::Process(Commodity* commodity) {
    xEntity::eEntity* unit = m_unit.Get();
    xEntity::eEntity* guild = m_guild.Get();
    const CommodityUnitUpgrade* upgrade = CommodityUnitUpgrade::Cast(commodity);
    // True even though nothing is upgraded: false would tell the order that the delivery failed.
    if (!unit || !guild || !upgrade) return true;
    xConsole::eWriter(xConsole::MODE_NORMAL) << "Unit { " << xEntity::Name(unit) << " } " << "upgrading to { " << upgrade->GetTargetEntity()
                                             << " }" << xConsole::endl;
    // The effect is spawned before the extender is created, so it shows even when that creation
    // fails.
    xEntity::eSpawn(xEntity::xRaw::eId(UnitUpgradeFx().Get())).Manager(0).Position(GetPosition()).Entity();
    auto* delayed = dynamic_cast<DelayedUnitUpgrade*>(unit->ExtenderCreate(DelayedUnitUpgrade::NAME));
    if (!delayed) return true;
    delayed->Start(UnitUpgradeDelay().Get(), xEntity::xRaw::eId(upgrade->GetTargetEntity()), guild);
    // A unit without a mover still gets its upgrade.
    if (AI::eIMover* mover = AI::FindMover(unit)) mover->IdleAgainStopMoving();
    return true;
}

void BuyUnitUpgradeOrderCallback::Save(xIo::xSdl::eWriter& writer) const {
    // An empty link writes no block, and Load then leaves that link as it was.
    if (m_unit.Get()) Utility::StoreEntityId(writer, "upgrading_unit", m_unit.Get());
    if (m_guild.Get()) Utility::StoreEntityId(writer, "guild", m_guild.Get());
}

void BuyUnitUpgradeOrderCallback::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key == "upgrading_unit") Utility::ReadEntityLink(reader, m_unit);
        else if (key == "guild") Utility::ReadEntityLink(reader, m_guild);
    });
}

}  // namespace Game::Trading
