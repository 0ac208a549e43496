#pragma once
// What tidies the world around a newly placed building: an effect hears when the ground under a
// new building has been shaped (with the ground dummy that carries the building's zones) and when a
// building has been set up, and takes the scene quant. The scene extender "building_spawn_effects"
// (BuildingSpawnEffects.h) holds one instance of every registered effect, made in registry order.
//
// Every effect listens to 7000532 (a ground dummy is about to be deleted by a visual patch); the
// base ignores it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Eventable.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReader;
class eWriter;
}
namespace xGeometry {
class eBoundingObject;
}

namespace Game {

class BuildingSpawnEffect : public eEventable {
public:
    static constexpr int EV_DUMMY_DELETING = 7000532;
    using Factory = std::unique_ptr<BuildingSpawnEffect> (*)();
    struct Entry {
        std::string name;
        Factory factory;
    };

    BuildingSpawnEffect();
    ~BuildingSpawnEffect() override;

    // The ground under a new building has been shaped; the entity is its ground dummy.
    virtual void OnGroundPrepared(xEntity::eEntity* entity) = 0;
    // A building entity has been set up.
    virtual void OnBuildingPlaced(xEntity::eEntity* entity) = 0;
    virtual void Quant() {}
    virtual const char* Name() const = 0;
    // An effect whose work runs over quanta keeps it in a saved game, in a block of its name in the
    // scene extender's; the base keeps nothing. Load reads the block's items (the reader inside it).
    virtual bool Saved() const { return false; }
    virtual void Store(xIo::xSdl::eWriter&) const {}
    virtual void Load(xIo::xSdl::eReader&) {}

    // --- registry ----------------------------------------------------------------------------------
    // Appends an effect by name; a name registered already keeps its place.
    static void Register(const char* name, Factory factory);
    // In registration order.
    static const std::vector<Entry>& Registry();

    // The zone "build_area" of the entity. Without the entity or its zones, or without the zone,
    // the console says "Can't find build area zone in building <name> <source> line <n>" with the
    // line the caller gives for each case, and the answer is null.
    static const xGeometry::eBoundingObject* FindBuildArea(const xEntity::eEntity* entity, int noZonesLine, int noAreaLine);
    // A copy of the area with its extents (a box's half extents, a circle's radius) times the factor.
    static std::unique_ptr<xGeometry::eBoundingObject> Enlarged(const xGeometry::eBoundingObject& area, float factor);
};

// Registers the two effects, "WoodCutter" then "EntityPreparer".
void RegisterBuildingSpawnEffects();

}  // namespace Game
