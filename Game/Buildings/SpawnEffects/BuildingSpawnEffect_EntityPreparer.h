#pragma once
// The building spawn effect "EntityPreparer": it clears the site of a new building.
// - When a building has been set up, every unit standing in its build area is put by the door of
//   its current level, once for each level-bound zone (flag 0x40) of the building.
// - When the ground under a new building has been shaped, its ground dummy is queued; the dummies
//   are prepared one after the other: the scene's entities are examined an eighth of the scene a
//   quant (at least one), and small things on the site (stones, grass, props) are soft-deleted
//   2 s later. Trees, buildings and their pieces, sewers, the ground, units, flags, entities
//   flagged "wather_entity" or "building_background", the selection marker and water splashes
//   stay.
// - Only the entities every peer shares are counted and walked, in the order they entered the
//   scene: those one peer alone holds (previews, markers, footsteps: eSpawn::Local) come and go
//   with that peer's own play and speed, and would make the peers clear a site at other quanta.
// A saved game keeps the scan where it stands (its position counts shared entities):
// {entitypreparer {current 0x0020} {position 12} {batch 4} {queue 0x0006 ...}} ({entitypreparer}
// when idle). A load of such a save scans no dummy again whose ground the load shapes anew; an
// older save (without it) scans them all again.
#include "Game/Buildings/SpawnEffects/BuildingSpawnEffect.h"
#include "Game/EntityExtenders/EntitySmartVector.h"
#include "engine/core/SoftLink.h"

namespace Game {

class BuildingSpawnEffect_EntityPreparer : public BuildingSpawnEffect {
public:
    static constexpr const char* NAME = "EntityPreparer";
    static constexpr const char* BACKGROUND_FLAG = "building_background";
    static constexpr const char* EFFECT_FLAG = "wather_entity";
    static constexpr float AREA_SCALE = 1.5f;
    static constexpr float DELETE_DELAY = 2.0f;
    static constexpr float PROBE_RADIUS = 0.1f;
    static constexpr int BATCH_PARTS = 8;
    // A saved position or batch beyond any scene's entity count is damage.
    static constexpr int MAX_SAVED_COUNT = 0x10000;

    void OnGroundPrepared(xEntity::eEntity* entity) override;
    void OnBuildingPlaced(xEntity::eEntity* entity) override;
    void Quant() override;
    const char* Name() const override { return NAME; }
    void HandleEvent(const eEvent& event) override;
    bool Saved() const override { return true; }
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    // Puts the unit by the building's door of its current level, facing away from the building;
    // without such a door the console says "door_p bone not found in <building>".
    static void PlaceAtDoor(xEntity::eEntity* building, xEntity::eEntity* unit);
    // Whether the scan may soft-delete the entity (what it is, not where it stands).
    static bool IsClearable(const xEntity::eEntity* entity);
    // The areas that build on the buildings name, at their registration, an extender whose
    // entities a site keeps (a flag's view), by the extender class's StaticFastId; naming one
    // again changes nothing.
    static void KeepOnSites(int (*staticFastId)());

    bool Active() const { return m_active; }
    int Batch() const { return m_batch; }
    int Position() const { return m_position; }
    xEntity::eEntity* Current() const { return m_current.Get(); }
    const Utility::EntitySmartVector& Queue() const { return m_queue; }

private:
    void StartNext();
    // The scan of the current dummy is over: the next queued one, or idle.
    void Finish();

    bool m_active = false;
    int m_batch = 0;
    int m_position = 0;
    eSoftLink<xEntity::eEntity> m_current;
    Utility::EntitySmartVector m_queue;
    // The scan was read from a saved game: the grounds its restore shapes again were scanned then.
    bool m_restored = false;
};

}  // namespace Game
