/*
 * Repairs units that should be visible to the current player but are nearly transparent. Quant
 * lets the timer decide when a pass is due, CheckUnits goes through the units of every kingdom,
 * and CheckUnit compares one unit's value with the limits and the viewer's fog. The saved state
 * holds the timer alone.
 */
#include "Game/SceneExtenders/EntityOpacityHelper.h"

#include <string>

#include "Game/EntityExtenders/EntityToString.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/QuantTimerSave.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/Kingdoms/Kingdom.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/Units/UnitsObserver.h"
#include "Game/Utility/MultiplayerTunable.h"
#include "engine/core/Debug.h"
#include "engine/core/SetRegistry.h"
#include "engine/core/ToString.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Opacity.h"
#include "engine/scene/Scene.h"

namespace Game {

namespace {

// Has to stay below the repair limit, because CheckUnit returns before the warning for values at
// or above that one. So 0.05 is repaired silently, 0.005 is repaired with a warning, and 0.1 is
// left as it is.
constexpr float OPACITY_WARN_BELOW = 0.01f;
constexpr float OPACITY_REPAIR_BELOW = 0.1f;

xSet::eFloat& OpacityCheckPeriod() { return RegisterSimulationFloat("zqEntityOpacityHelperUpdateTime", 3.0f); }

xSet::eBool& OpacityCheckEnabled() {
    // The static reference makes the registration and the multiplayer refusal run once, on the
    // first call; later calls only return the variable.
    static xSet::eBool& enabled = [] () -> xSet::eBool& {
        xSet::eBool& variable = xSet::RegisterBool("zqEnableEntityOpacityHelper", true);
        RefuseChangesInMultiplayer(variable);
        return variable;
    }();
    return enabled;
}

}  // namespace

void EntityOpacityHelper::RegisterTunables() {
    OpacityCheckPeriod();
    OpacityCheckEnabled();
}

const xScene::eExtender::eIR_Info& EntityOpacityHelper::E_StaticInfo() const {
    return Utility::SceneExtenderRecord<EntityOpacityHelper>();
}

void EntityOpacityHelper::Quant(unsigned) {
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode()) return;
    // The timer is asked first on purpose: with the operands swapped, switching the checks off
    // would also stop the calls to Elapsed.
    if (m_timer.Elapsed(OpacityCheckPeriod().Get()) && OpacityCheckEnabled().Get()) CheckUnits();
}

void EntityOpacityHelper::CheckUnits() {
    const Kingdoms* kingdoms = Kingdoms::Get();
    const UnitsObserver* units = UnitsObserver::Get();
    const PlayerManager* players = PlayerManager::Get();
    // Units of all kingdoms are checked, but the fog is judged for this one kingdom only.
    const Kingdom* viewer = players ? players->GetCurrentKingdom() : nullptr;
    if (!kingdoms || !units || !viewer) return;
    for (const auto& kingdom : *kingdoms)
        if (const Utility::EntitySmartVector* list = units->Units(kingdom->GetDescriptor()))
            for (xEntity::eEntity* unit : *list)
                if (unit) CheckUnit(unit, *viewer);
}

void EntityOpacityHelper::CheckUnit(xEntity::eEntity* unit, const Kingdom& viewer) {
    // A reference into the opacity store, looked up with this extender as the key, so the
    // assignment at the end changes the unit itself.
    float& value = xEntity::xOpacity::Get(this, unit);
    if (value >= OPACITY_REPAIR_BELOW || FogOfWar::IsEntityHidden(unit, viewer)) return;
    if (value < OPACITY_WARN_BELOW) {
        const Vec3& at = unit->Position();
        xDebug::Warning(0, "SceneExtenders/EntityOpacityHelper", 57,
                        "Entity " + Utility::EntityToString(unit) + " in position {" + ToString(at.x) + ", " + ToString(at.y) +
                            ", " + ToString(at.z) + "} " + " not in fog of war but its opacity == 1!!!");
    }
    value = 1.0f;
}

void EntityOpacityHelper::StoreTo(xIo::xSdl::eWriter& writer, int) { AI::StoreTimerDue(writer, m_timer); }

void EntityOpacityHelper::LoadFrom(xIo::xSdl::eReader& reader, int) { AI::LoadTimerDue(reader, NAME, m_timer); }

}  // namespace Game
