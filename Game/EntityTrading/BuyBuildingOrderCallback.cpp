/*
 * Turns a bought building commodity into a building in the world, and saves and restores the guild
 * and position the order needs for that. Process spawns the building first, then gives it the
 * guild's kingdom and membership, and announces it last. Save and Load must agree on the two keys.
 */
#include "Game/EntityTrading/BuyBuildingOrderCallback.h"

#include "Game/Buildings/AddBuildingToGuild.h"
#include "Game/Buildings/Building.h"
#include "Game/Buildings/BuildingEventData.h"
#include "Game/EntityExtenders/EntityReference.h"
#include "Game/EntityTrading/Commodities/CommodityBuilding.h"
#include "Game/EntityTrading/DeliveryHelpers.h"
#include "Game/EntityTrading/KeyedBlocks.h"
#include "Game/Utility/SdlNumbers.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/core/Event.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace Game::Trading {

bool BuyBuildingOrderCallback::Process(Commodity* commodity) {
    // The cast is also the type check: a commodity of another kind gives null and is reported by
    // its kind name.
    const CommodityBuilding* building = CommodityBuilding::Cast(commodity);
    if (!building) {
        DeliveryError("Can't process building trade order. Commodity building expected but " + KindNameOf(commodity) + " found");
        return false;
    }
    const std::string& definition = building->GetEntityType().Text();
    xConsole::eWriter() << "Spawn " << definition << xConsole::endl;
    const Vec3 direction = GetDirection();
    xEntity::eEntity* guild = m_guild.Get();
    xEntity::eEntity* bought = SpawnBought(definition, guild, GetPosition(), &direction);
    // A failed spawn stops here, before the guild is changed or an event is sent.
    if (!bought) return false;
    GiveGuildKingdom(guild, bought);
    AddBuildingToGuild(bought, guild);
    // Sent last, so that listeners see the building after its kingdom and guild have been
    // assigned.
    eEvent(EV_BUILDING_SPAWNED, new BuildingEventData(Building::FromEntity(bought))).Send();
    return true;
}

void BuyBuildingOrderCallback::Save(xIo::xSdl::eWriter& writer) const {
    Utility::StoreEntityId(writer, "buildingguild", m_guild.Get());
    writer["pos"] << m_position.x << m_position.y << m_position.z << xIo::xSdl::endl;
}

// Blocks are matched by key, so their order is free. A missing key leaves its member as it was.
void BuyBuildingOrderCallback::Load(xIo::xSdl::eReader& reader) {
    ForEachKeyedBlock(reader, [&](const std::string& key) {
        if (key == "buildingguild") {
            Utility::ReadEntityLink(reader, m_guild);
        } else if (key == "pos") {
            m_position = Utility::ReadFinitePoint(reader, "pos");
        }
    });
}

}  // namespace Game::Trading
