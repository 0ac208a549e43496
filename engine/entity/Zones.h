#pragma once
// The zones of an entity: the engine's extender "zones", made from the definition's
//
//   {zones
//       {zone "build_area" {flags 0 1} {obstacle} {area obb2 {center 0 0} {extent 5 4} {axis 1 0} {rotate}}}
//       {zone "selection_area" {area circle {center 0 0} {radius 3}}}
//   }
//
// ({flags <byte> [<word>]}: the flag byte and the flag word, default 0 and 1; {obstacle}: a
// path-finding obstacle). An entity stores its zones in the same form, in a block "zones", when
// they differ from its definition's. Zones are kept in order; a deleted zone leaves an empty place.
// World areas follow the entity's placement; obstacle zones (while obstacles are enabled) and the
// entity's volumes are what the spatial storage holds of it.
#include <memory>
#include <vector>

#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/entity/Zone.h"

namespace xEntity {

class eEntity;

class eZones : public eExtender {
public:
    static int StaticFastId() {
        static eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return "zones"; }

    // In order, empty places included.
    std::vector<eZone*> Zones() const;
    int Count() const { return static_cast<int>(m_zones.size()); }
    eZone* At(int index) const;
    // The index of the zone of that id, or -1.
    int FindId(const eTag& id) const;
    eZone* Find(const eTag& id) const;
    // The zone's area in the world, or null.
    const xGeometry::eBoundingObject* GetArea(const eTag& id) const;
    // A new zone (null for an empty or taken id); placed where the entity stands.
    eZone* Add(const eTag& id, std::unique_ptr<xGeometry::eBoundingObject> area);
    // Leaves an empty place; false when there is no zone at the index.
    bool Delete(int index);
    // Copies the zones of another (obstacles included), replacing these; `mode` is kept.
    void CopyAreas(const eZones& source, int mode = 1);
    // Switches the obstacle zones on and off (the spatial storage and the path network follow).
    void EnableObstacles(bool enable);
    bool ObstaclesEnabled() const { return m_obstacles; }
    // Places every world area where the entity stands now.
    void UpdateAreas();
    void UpdatePositions() { UpdateAreas(); }
    // Writes the obstacle zones (while enabled) into the path network, replacing what this entity
    // wrote before (counted; the scene's network hears it through the installed writer). Also done
    // on spawn for an entity with obstacle zones.
    void UpdatePnet();
    int PnetUpdates() const { return m_pnetUpdates; }
    // For a structure: its areas are the structure's (nothing more to do here).
    void SetupStructure() {}

    void OnNotify(eNotify& notify) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    eResource* NewObject(unsigned long) const override { return new eZones; }

private:
    void Changed();

    std::vector<std::unique_ptr<eZone>> m_zones;
    bool m_obstacles = true;
    bool m_loadedAny = false;  // a stored block replaces the prototype's zones
    int m_pnetUpdates = 0;
};

// The entity's zones extender, or null.
eZones* Zones(const eEntity* entity);

// Who writes obstacles into the path network (engine/pather installs it; none: nothing is written).
using ePnetWriter = void (*)(eEntity* entity);
void SetPnetWriter(ePnetWriter writer);

}  // namespace xEntity
