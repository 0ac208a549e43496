/*
 * Revives dead heroes through the scene's grave manager and then moves them to the building's
 * door. Both ways in, the Resurrect call and the editor function, leave the checks, the price and
 * the charge to the manager, and place the unit only when it reports success. The editor function
 * differs in picking the hero itself and paying from an unlimited treasure.
 */
#include "Game/Death/GraveExtender.h"

#include "Game/Death/GraveBuildingQueries.h"
#include "Game/Death/GraveManager.h"
#include "Game/EntityExtenders/DDAParams.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Mover.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/TreasureKeeper.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/Utility/BrowseLists.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"

namespace Game {

GraveExtender* GraveExtender::Find(const xEntity::eEntity* entity) { return FindExtender<GraveExtender>(entity); }

// Falls back to the building's own position when no door query is installed or the building has no
// door. An extender without an owner leaves the unit where it is.
void GraveExtender::PlaceAtDoor(xEntity::eEntity* unit) const {
    const xEntity::eEntity* owner = Owner();
    if (!owner) return;
    const GraveBuildingQueries& buildings = InstalledGraveBuildingQueries();
    const xBone::eBone* door = buildings.door ? buildings.door(owner) : nullptr;
    AI::eIMover::PlaceEntity(unit, door ? door->WorldPosition() : owner->Position(), Vec3());
}

// A scene without a grave manager counts as a refusal. Placement waits for the result, so a
// refused hero is not moved.
bool GraveExtender::Resurrect(xEntity::eEntity* deadUnit, TreasureKeeper& payer) {
    GraveManager* manager = GraveManager::Get();
    const bool revived = manager && manager->Resurrect(deadUnit, payer);
    if (revived) PlaceAtDoor(deadUnit);
    return revived;
}

void GraveExtender::OnNotify(xEntity::eNotify& notify) {
    xEntity::eExtender::OnNotify(notify);
    if (notify.Code() == xEntity::NC_Attach::ID) Notify(xEntity::NC_Dda::ID);
}

void GraveExtender::DDA_Handle() {
    xDda::eServer::DDA_Handle();
    if (!Utility::DDACloseIfDone()) return;
    if (Utility::DDAFunction function("Ressurect", xDda::Type<void>()); function) {
        string kingdom;
        string unitType;
        xDda::eValueInfo kingdoms = xDda::eValueInfo::Default();
        kingdoms.browse = &GetKingdoms;
        xDda::eValueInfo units = xDda::eValueInfo::Default();
        units.browse = &Utility::GetRawUnits;
        if (Utility::DDAParamString("Kingdom", &kingdom, kingdoms)) Utility::DDAReadString(&kingdom);
        if (Utility::DDAParamString("Unit", &unitType, units)) Utility::DDAReadString(&unitType);
        // Both parameters are handled on the way here; the resurrection below runs only when the
        // pop returns true.
        if (!Utility::DDAFunctionPopContext()) return;
        GraveManager* manager = GraveManager::Get();
        if (!manager) return;
        const eTag name(kingdom);
        // A copy: the resurrection takes the hero out of the record being walked.
        const auto dead = manager->GetKingdomDeadUnits(KingdomDescriptor(name)).units;
        for (const auto& link : dead) {
            xEntity::eEntity* unit = link.Get();
            const EntityNationality* nationality = EntityNationality::Find(unit);
            // A link may have lost its entity, so null is ruled out before the unit is used. The
            // fatherland is compared again because the list tells only which kingdom the hero was
            // filed under.
            if (!unit || !nationality || nationality->GetFatherland().GetName() != name || xEntity::Name(unit) != unitType) continue;
            if (manager->Resurrect(unit, TreasureKeeper::Unlimited())) PlaceAtDoor(unit);
            // Ends at the first match even when the manager refuses him, so one call tries at most
            // one hero.
            return;
        }
    }
}

}  // namespace Game
