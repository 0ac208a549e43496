/*
 * Ties the lord records kept in the profile to the lord units of the running mission. The id in a
 * record's mission field is the link: SpawnLord writes it onto the unit, and KingdomLordPlace,
 * CollectSummonableLords and StoreKingdomLords compare against the ids that units carry. Managers
 * are looked up anew on each call, and a missing one is treated as having no kingdom, units or
 * records. Prices are only computed and compared here; no gold is taken.
 */
#include "Game/gui/interface/windows/utils/lordHelpers.h"

#include <set>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/Campaigns/Campaign.h"
#include "Game/Campaigns/CampaignsManager.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/EntityTrading/CommodityPrice.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "Game/engine_control/Application.h"
#include "Game/user/CampaignStatistics.h"
#include "Game/user/ProfileManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SetRegistry.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Spawn.h"

namespace Game::Ui {
namespace {

constexpr const char* kLordHelpersSource = "gui/interface/windows/utils/lordHelpers";

// Both price the gold a summon takes: the same on every peer.
xSet::eFloat& LordCostCoefficient1() {
    static xSet::eFloat& coefficient = Game::SimulationTunable(
        xSet::RegisterFloat(kLordCostCoefficient1, 0.5f, "factor on the whole price of summoning a lord"));
    return coefficient;
}
xSet::eFloat& LordCostCoefficient2() {
    static xSet::eFloat& coefficient = Game::SimulationTunable(
        xSet::RegisterFloat(kLordCostCoefficient2, 0.5f, "factor added to a lord's price per level above 1"));
    return coefficient;
}

CampaignStatistics* ProfileStatistics() {
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    return profiles ? &profiles->GetProfile().Statistics() : nullptr;
}

// The running campaign, or null.
const Campaigns::Campaign* RunningCampaign() {
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    return campaigns ? campaigns->GetCurrentCampaign() : nullptr;
}

float KingdomGold(const Kingdom& kingdom) { return kingdom.Get(TreasureKeeper::MONEY); }

}  // namespace

// Calling the accessors is what registers the tunables: the static inside each one is initialised
// on its first call. Later calls change nothing.
void RegisterLordTunables() {
    LordCostCoefficient1();
    LordCostCoefficient2();
}

// With both coefficients at 0.5 and a base price of 100, level 1 costs 100 * 1 * 0.5 = 50 and
// level 3 costs 100 * (2 * 0.5 + 1) * 0.5 = 100. Each further level adds a fixed 25, so the price
// grows linearly.
float GetLordCost(float basePrice, int level) {
    return basePrice * (static_cast<float>(level - 1) * LordCostCoefficient2().Get() + 1.0f) * LordCostCoefficient1().Get();
}

float GetLordPrice(const LordRecord& lord) {
    TreasureKeeper base;
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    // Fills base with the price of the lord's unit type, of which only the gold is used below.
    // Without a current kingdom a default descriptor stands in, so a price still comes back.
    Trading::GetCommodityPrice(base, lord.unitType.str(), kingdom ? kingdom->GetDescriptor() : KingdomDescriptor());
    return GetLordCost(base.Get(TreasureKeeper::MONEY), lord.unitLevel);
}

bool CanAffordLord(const LordRecord& lord) {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    // The kingdom test has to come first, as KingdomGold takes a reference to it.
    return kingdom && KingdomGold(*kingdom) >= GetLordPrice(lord);
}

namespace {

// The lord ids the current player's kingdom carries: its units' first, then its dead's.
template <typename Visit>
void VisitKingdomLords(Visit visit) {
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    if (!kingdom) return;
    const KingdomDescriptor& descriptor = kingdom->GetDescriptor();
    // Passes on only entities that are units and lords. An id may be visited more than once, so
    // visitors have to cope with repeats.
    auto note = [&](const xEntity::eEntity* entity, LordPlace place) {
        if (const Unit* unit = Unit::FromEntity(entity); unit && unit->IsLord()) visit(unit->GetLordId(), place);
    };
    // Units and graves are looked up independently: without an observer or a unit list the dead
    // are still visited.
    if (const UnitsObserver* observer = UnitsObserver::Get())
        if (const Utility::EntitySmartVector* units = observer->Units(descriptor))
            for (const xEntity::eEntity* entity : *units) note(entity, LordPlace::Standing);
    if (const GraveManager* graves = GraveManager::Get())
        for (const auto& dead : graves->GetKingdomDeadUnits(descriptor).units) note(dead.Get(), LordPlace::Fallen);
}

}  // namespace

LordPlace KingdomLordPlace(const std::string& mission) {
    LordPlace found = LordPlace::Absent;
    VisitKingdomLords([&](const std::string& id, LordPlace place) {
        // The visit cannot be stopped early, so the first match is kept and later ones are
        // ignored. As units are visited before graves, Standing wins over Fallen for an id found
        // in both.
        if (id == mission && found == LordPlace::Absent) found = place;
    });
    return found;
}

void CollectSummonableLords(std::vector<LordRecord>& out) {
    const CampaignStatistics* statistics = ProfileStatistics();
    if (!statistics) return;
    std::set<std::string> present;
    // Gathered once before the loops, from units and graves alike, so each record needs just one
    // lookup in the set.
    VisitKingdomLords([&](const std::string& id, LordPlace) { present.insert(id); });
    const Campaigns::Campaign* campaign = RunningCampaign();
    bool warned = false;
    for (int i = 0; i < statistics->Count(); ++i) {
        const CampaignStatisticInfo& entry = statistics->At(i);
        // The name filter applies only while a campaign runs; otherwise each entry's lords are
        // considered.
        if (campaign && entry.name != campaign->Name()) continue;
        for (const LordRecord& lord : entry.lords) {
            if (present.count(lord.mission.str())) continue;
            // The limit counts what the caller already had in out, since this function appends and
            // does not clear. With 28 held, the next lord is skipped, and warned keeps the message
            // to one per call.
            if (static_cast<int>(out.size()) >= kMaxSummonableLords) {
                // Only the entries of several campaigns together can hold more.
                if (!warned) xDebug::Warning(0, kLordHelpersSource, __LINE__, "more than 28 lords to summon: the rest are left out");
                warned = true;
                continue;
            }
            out.push_back(lord);
        }
    }
}

// Works for whichever kingdom is passed, not just the current player's, and looks at the unit list
// only, so lords in the graveyard are not counted.
int CountKingdomLords(const KingdomDescriptor& kingdom) {
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer ? observer->Units(kingdom) : nullptr;
    if (!units) return 0;
    int lords = 0;
    for (const xEntity::eEntity* entity : *units)
        if (const Unit* unit = Unit::FromEntity(entity)) lords += unit->IsLord();
    return lords;
}

void StoreKingdomLords() {
    CampaignStatistics* statistics = ProfileStatistics();
    const PlayerManager* players = PlayerManager::Get();
    const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr;
    const UnitsObserver* observer = UnitsObserver::Get();
    const Utility::EntitySmartVector* units = observer && kingdom ? observer->Units(kingdom->GetDescriptor()) : nullptr;
    const Campaigns::Campaign* campaign = RunningCampaign();
    // Everything is checked before the first record is written, so a missing part leaves the
    // records as they were.
    if (!statistics || !units || !campaign) return;
    CampaignStatisticInfo* entry = statistics->FindCampaign(campaign->Name());
    if (!entry) return;
    // Only the unit list is walked, so the record of a lord in the graveyard is not updated here.
    for (const xEntity::eEntity* entity : *units) {
        const Unit* unit = Unit::FromEntity(entity);
        if (!unit || !unit->IsLord()) continue;
        // Taken by reference, so StoreLord writes into the campaign's own entry and not into a
        // copy. The first record with the unit's id is used; a lord without a record is passed
        // over.
        for (LordRecord& lord : entry->lords)
            if (lord.mission.str() == unit->GetLordId()) {
                lord.StoreLord(entity);
                break;
            }
    }
}

xEntity::eEntity* SpawnLord(const LordRecord& lord, const Vec3& position) {
    // The lord is of the player's kingdom before he enters the world: the observers that take him
    // in on his spawn file him under it (a unit without a fatherland is refused there).
    xEntity::eEntity* entity =
        xEntity::eSpawn(xEntity::xRaw::eId(lord.unitType.str())).Position(position).Manager(0).DisableSpawn().Entity();
    // DisableSpawn above holds the entity back, which leaves room to set its fatherland before
    // Spawn is called by hand. Without a current kingdom or a nationality the fatherland is left
    // unset and the spawn still goes ahead.
    if (entity) {
        const PlayerManager* players = PlayerManager::Get();
        if (const Kingdom* kingdom = players ? players->GetCurrentKingdom() : nullptr)
            if (EntityNationality* nationality = EntityNationality::Find(entity)) nationality->SetFatherland(kingdom->GetDescriptor());
        entity->Spawn();
    }
    lord.RestoreLord(entity);
    if (!entity) return nullptr;
    // Without this id the new unit could not be matched to its record: CollectSummonableLords
    // would offer the same lord again and StoreKingdomLords would not save him.
    if (Unit* unit = Unit::FromEntity(entity)) unit->SetLordId(lord.mission.str());
    return entity;
}

xEntity::eEntity* SpawnLordAtDoor(const LordRecord& lord, xEntity::eEntity* building) {
    if (!building) return nullptr;
    const Building* extender = Building::FromEntity(building);
    const xBone::eBone* door = extender ? extender->GetCurrentStructureBone() : nullptr;
    // Checked before SpawnLord, so a building without a door leaves no half-placed lord in the
    // world.
    if (!door) {
        xDebug::Warning(0, kLordHelpersSource, __LINE__, "building without door-p, can not spawn entity at door-p!");
        return nullptr;
    }
    const Vec3 at = door->WorldPosition();
    xEntity::eEntity* entity = SpawnLord(lord, at);
    // The lord already spawned at the door; this second step places him there again with the
    // building's position as reference, from which his facing follows.
    if (entity) AI::eIMover::PlaceEntity(entity, at, building->Position());
    return entity;
}

xEntity::eEntity* SpawnLordAtOrigin(const LordRecord& lord) {
    xEntity::eEntity* entity = SpawnLord(lord, Vec3());
    if (entity) AI::eIMover::PlaceEntityAt(entity, Vec3());
    return entity;
}

}  // namespace Game::Ui
