/*
 * Wires the units area into the engine: weapon tags and extenders first, then the death,
 * animation, fighting and action areas, and last a table of hooks. The hooks are lambdas without
 * captures that look up the unit side of an entity on each call, so code below the units can start
 * actions, set owner buildings or dress a unit for its level without knowing the unit classes.
 */
#include "Game/Units/RegisterUnits.h"

#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/UnitHooks.h"
#include "Game/Fighting/RegisterFighting.h"
#include "Game/Units/DelayedUnitUpgrade.h"
#include "Game/Units/FXAttachment.h"
#include "Game/Units/Actions/ActionManager.h"
#include "Game/Units/ItemsAttachment.h"
#include "Game/Units/Unit.h"
#include "Game/Units/UnitDecour.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Units/WeaponTags.h"
#include "Game/animation/RegisterAnimation.h"

namespace Game {

void RegisterUnits() {
    CreateWeaponTags();
    Utility::RegisterEntityExtender<Unit>();
    Utility::RegisterEntityExtender<ItemsAttachment>();
    Utility::RegisterEntityExtender<FXAttachment>();
    Utility::RegisterEntityExtender<DelayedUnitUpgrade>();
    Utility::RegisterSceneExtender<UnitsObserver>(1);
    RegisterDeath();
    // The units' death, animation and fighting live in areas of their own.
    RegisterAnimation();
    RegisterFighting();
    UnitActions::RegisterActionManager();
    // The extenders below the units reach them through these.
    UnitHooks hooks;
    // The action is added once and then started casts times: 3 gives one AddAction and three
    // starts, 0 only adds it.
    hooks.addAction = [](xEntity::eEntity* entity, const eTag& action, int casts) {
        if (UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(entity)) {
            actions->AddAction(action);
            for (int cast = 0; cast < casts; ++cast) actions->StartActionByName(action, entity);
        }
    };
    hooks.removeAction = [](xEntity::eEntity* entity, const eTag& action) {
        if (UnitActions::ActionManager* actions = UnitActions::ActionManager::FromEntity(entity)) actions->RemoveAction(action);
    };
    hooks.findOwnerBuilding = [](xEntity::eEntity* entity) {
        Unit* unit = Unit::FromEntity(entity);
        return unit && unit->FindOwnerBuilding();
    };
    hooks.setOwnerBuilding = [](xEntity::eEntity* entity, xEntity::eEntity* building) { Unit::SetOwnerBuilding(entity, building); };
    hooks.dressForLevel = [](xEntity::eEntity* entity, int shown, int level) {
        const UnitDecour::UnitInfo* info = UnitDecour::Instance().FindUnitInfo(entity->RawId());
        // False means there is nothing to dress by; true means the unit has upgrades, even if none
        // falls in the range below.
        if (!info || info->upgrades.empty()) return false;
        // The range leaves out shown and includes level: shown 2 and level 4 attach the upgrades
        // of levels 3 and 4.
        if (ItemsAttachment* items = ItemsAttachment::Find(entity))
            for (const UnitDecour::Upgrade& upgrade : info->upgrades)
                if (upgrade.level > shown && upgrade.level <= level)
                    items->SetAttachment(xEntity::xRaw::eId(upgrade.name), upgrade.attachPoint, false);
        return true;
    };
    InstallUnitHooks(hooks);
}

}  // namespace Game
