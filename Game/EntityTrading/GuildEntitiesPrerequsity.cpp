/*
 * Limits how many entities of one definition a guild may have, counting those already ordered
 * along with its present members. Check compares maxCount with Count, which adds CountMembers to
 * the orders waiting at the guild's seller. Describe passes the same verdict on for display, and
 * Load, Save and EditPage handle the two settings, raw and maxCount.
 */
#include "Game/EntityTrading/GuildEntitiesPrerequsity.h"

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/Commodities/CommodityUnitUpgrade.h"
#include "Game/EntityTrading/EntitySeller.h"
#include "Game/EntityTrading/MemberDeathQueries.h"
#include "Game/EntityTrading/Shop.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/ReaderIterator.h"
#include "engine/io/Sdl/Writer.h"

namespace Game {

void GuildEntitiesPrerequsity::Load(xIo::xSdl::eReader& reader) {
    reader.Walk([&](xIo::xSdl::eReaderIterator& it) {
        if (!it.Named()) return;
        // The entry is claimed in advance and released again in the last branch, so a key other
        // than these two is left unconsumed.
        it.consumed = 1;
        if (it.Token() == "raw")
            reader >> raw;
        else if (it.Token() == "max_count")
            reader >> maxCount;
        else
            it.consumed = 0;
    });
}

void GuildEntitiesPrerequsity::Save(xIo::xSdl::eWriter& writer) const {
    writer["raw"] << raw << xIo::xSdl::endl;
    writer["max_count"] << maxCount << xIo::xSdl::endl;
}

void GuildEntitiesPrerequsity::EditPage() {
    xDda::eValueInfo info = xDda::eValueInfo::Default();
    info.browse = &Utility::GetRawUnits;
    if (Utility::DDAParamString("Entity", &raw, info)) Utility::DDAReadString(&raw);
    if (Utility::DDAParamFloat("Max count", &maxCount)) Utility::DDAReadFloat(&maxCount);
}

// A guild entity that is no building counts 0. Null members are skipped, and so are souls, which
// are also reported to the console.
int GuildEntitiesPrerequsity::CountMembers(const xEntity::eEntity* guild) const {
    int count = 0;
    if (const Building* building = Building::FromEntity(guild)) {
        for (const xEntity::eEntity* member : building->GuildMembers()) {
            if (!member || member->RawId().Text() != raw) continue;
            if (Trading::IsMemberSoul(member)) {
                xConsole::eWriter(xConsole::MODE_ERROR) << "Guild has SOUL ENTITY {name = " << xEntity::Name(member) << "}" << xConsole::endl;
                continue;
            }
            ++count;
        }
    }
    return count;
}

// An order stays in its queue until it completes, so the one in progress counts too. This stops a
// guild from passing the limit by placing several orders before the first is delivered.
int GuildEntitiesPrerequsity::Count(const xEntity::eEntity* guild) const {
    int count = CountMembers(guild);
    const auto* seller = FindExtender<Trading::EntitySeller>(guild);
    const Trading::Shop* shop = seller ? seller->GetShop() : nullptr;
    if (!shop) return count;
    if (const Trading::PriceListBase* units = shop->GetPriceList(Trading::CT_UNIT))
        for (int i = 0; i < units->Count(); ++i)
            if (const auto* unit = Trading::CommodityUnit::Cast(units->At(i)); unit && unit->GetEntityName() == raw)
                count += seller->CountQueuedOrders(unit->GetId(), Trading::CT_UNIT);
    // A queued upgrade counts toward the definition it turns a unit into, not the one it starts
    // from.
    if (const Trading::PriceListBase* upgrades = shop->GetPriceList(Trading::CT_UNIT_UPGRADE))
        for (int i = 0; i < upgrades->Count(); ++i)
            if (const auto* upgrade = Trading::CommodityUnitUpgrade::Cast(upgrades->At(i)); upgrade && upgrade->GetTargetEntity() == raw)
                count += seller->CountQueuedOrders(upgrade->GetId(), Trading::CT_UNIT_UPGRADE);
    return count;
}

bool GuildEntitiesPrerequsity::Check(bool, const xEntity::eEntity* guild) const {
    if (!guild) return false;
    // The unit commodity's default count of -1 sets no limit, as for buildings and lords.
    if (maxCount < 0.0f) return true;
    // The comparison is strict because the check asks for room for one more. With a limit of 3,
    // two members pass (3 > 2), but two members and one queued order do not (3 > 3). A limit of 0
    // refuses always.
    return maxCount > static_cast<float>(Count(guild));
}

void GuildEntitiesPrerequsity::Describe(bool useCurrentPlayer, PrerequisiteInfoList& list, const xEntity::eEntity* guild) const {
    if (!guild) {
        xConsole::eWriter(xConsole::MODE_ERROR)
            << "Trying to get prerequsity data in guild_entities_prerequsity with NULL owner. Please check prerequsity owner" << xConsole::endl;
        return;
    }
    PrerequsityData line;
    line.type = PT_MAX_COUNT;
    line.value = maxCount;
    // Uses Check itself, so the line shown agrees with the actual decision.
    line.satisfied = Check(useCurrentPlayer, guild);
    list.Append(line);
}

}  // namespace Game
