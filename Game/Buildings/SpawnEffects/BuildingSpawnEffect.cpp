/*
 * Holds the process-wide list of named effect factories and two helpers the concrete effects
 * share: one finds a building's build area, the other scales a copy of it.
 * RegisterBuildingSpawnEffects has to run before BuildingSpawnEffects::Init, which walks the list
 * to make its instances; an entry added later is missing from a scene already set up. The order of
 * the list is also the order in which the effects hear events.
 */
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect.h"

#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_EntityPreparer.h"
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect_WoodCutter.h"
#include "engine/core/ConsoleWriter.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Zones.h"
#include "engine/geometry/BoundingObject.h"

namespace Game {

namespace {

constexpr const char* EFFECT_SOURCE = "Buildings\\SpawnEffects\\BuildingSpawnEffect";
constexpr const char* BUILD_AREA = "build_area";

// A function-local static is built at the first call, so registration works even from another
// static's initialiser.
std::vector<BuildingSpawnEffect::Entry>& EffectRegistry() {
    static std::vector<BuildingSpawnEffect::Entry> entries;
    return entries;
}

void ReportNoBuildArea(const xEntity::eEntity* entity, int line) {
    xConsole::eWriter(xConsole::MODE_ERROR) << "Can't find build area zone in building " << (entity ? xEntity::Name(entity) : string())
                                            << " " << EFFECT_SOURCE << " line " << line << xConsole::endl;
}

}  // namespace

BuildingSpawnEffect::BuildingSpawnEffect() { SetHandler(EV_DUMMY_DELETING, true); }

BuildingSpawnEffect::~BuildingSpawnEffect() = default;

// The first factory wins: a second call with the same name is dropped, so running
// RegisterBuildingSpawnEffects twice still leaves two entries.
void BuildingSpawnEffect::Register(const char* name, Factory factory) {
    for (const Entry& entry : EffectRegistry())
        if (entry.name == name) return;
    EffectRegistry().push_back({name, factory});
}

const std::vector<BuildingSpawnEffect::Entry>& BuildingSpawnEffect::Registry() { return EffectRegistry(); }

const xGeometry::eBoundingObject* BuildingSpawnEffect::FindBuildArea(const xEntity::eEntity* entity, int noZonesLine, int noAreaLine) {
    const xEntity::eZones* zones = entity ? xEntity::Zones(entity) : nullptr;
    if (!zones) {
        ReportNoBuildArea(entity, noZonesLine);
        return nullptr;
    }
    const xGeometry::eBoundingObject* area = zones->GetArea(eTag(BUILD_AREA));
    if (!area) ReportNoBuildArea(entity, noAreaLine);
    return area;
}

std::unique_ptr<xGeometry::eBoundingObject> BuildingSpawnEffect::Enlarged(const xGeometry::eBoundingObject& area, float factor) {
    std::unique_ptr<xGeometry::eBoundingObject> copy = area.Clone();
    // The centre is left alone, so the shape grows about its middle: half extents 4 by 6 times 1.5
    // become 6 by 9. A shape of any other type comes back as a copy at its original size.
    if (auto* box = dynamic_cast<xGeometry::eBoundingObb2*>(copy.get())) {
        box->extent.x *= factor;
        box->extent.y *= factor;
    } else if (auto* circle = dynamic_cast<xGeometry::eCircle2*>(copy.get())) {
        circle->radius *= factor;
    }
    return copy;
}

void RegisterBuildingSpawnEffects() {
    BuildingSpawnEffect::Register(BuildingSpawnEffect_WoodCutter::NAME,
                                  [] { return std::unique_ptr<BuildingSpawnEffect>(new BuildingSpawnEffect_WoodCutter); });
    BuildingSpawnEffect::Register(BuildingSpawnEffect_EntityPreparer::NAME,
                                  [] { return std::unique_ptr<BuildingSpawnEffect>(new BuildingSpawnEffect_EntityPreparer); });
}

}  // namespace Game
