#pragma once
// A place that guards patrol (entity extender "guard_point"): a building or a marker that the
// guard tasks of the unit AI walk around. Mission scripts make it on an entity and set its two
// radii; each guard task registers its unit while it runs and asks for the next three patrol
// points:
//
//     Game::GuardPoint* point = Game::GuardPoint::FromEntity(tower);
//     point->AddGuard(unit);
//     std::array<Vec2, 3> route = point->GetPatrolPoints();   // the ring turns after each request
//     point->RemoveGuard(unit->Id());
//
// The three points lie 120 degrees apart on one circle whose radius is drawn between the zone
// radius and the guard radius; the ring turns by `deltaangle` (144 degrees) after every request,
// so five requests bring the first point back. The radius is drawn from the synchronised
// generator, so every peer sends its guards the same way.
//
// Saved form, always whole: {deltaangle 144.0} {startangle 0.0} {zoneradius 5.0}
// {guardradius 10.0} {guards 0x0012 ...} {debuginfo false}. The editor and loading a definition
// or a level keep zoneradius >= 1 and guardradius >= zoneradius + 5; a script writing the radii
// directly may not, so a saved game's radii come back as they were (lengths of the map).
#include <array>
#include <vector>

#include "engine/core/ObjectId.h"
#include "engine/core/SoftLink.h"
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Vec2.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GuardPoint : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "guard_point";
    // The least gap between the two radii the editor and loading accept (metres).
    static constexpr float MIN_RING = 5.0f;
    static constexpr float MIN_ZONE_RADIUS = 1.0f;

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    unsigned Options() const override { return 16; }

    static GuardPoint* FromEntity(const xEntity::eEntity* entity);

    // A guard in the list has that id (empty entries are skipped).
    bool HasGuard(eEntityObjectId id) const;
    // Appends a guard not yet listed (by id); nothing for null.
    void AddGuard(xEntity::eEntity* entity);
    // Removes the first guard of that id; warns when there is none.
    void RemoveGuard(eEntityObjectId id);
    // The next three patrol points (the owner's ground position when it has none), then turns the
    // ring. One draw of the synchronised generator unless the ring is under a metre wide.
    std::array<Vec2, 3> GetPatrolPoints();

    // The fields scripts write directly.
    float deltaangle = 144.0f;
    float startangle = 0.0f;
    float zoneradius = 5.0f;
    float guardradius = 10.0f;
    bool debuginfo = false;

    // Every entry, empty ones included (an entry whose unit is gone stays until removed).
    const std::vector<eSoftLink<xEntity::eEntity>>& Guards() const { return m_guards; }

    void OnNotify(xEntity::eNotify& notify) override;
    void DDA_Handle() override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) override;
    void LoadIt(xIo::xSdl::eReaderIterator& it) override;
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    eResource* NewObject(unsigned long) const override { return new GuardPoint; }

private:
    void Paint() const;

    std::vector<eSoftLink<xEntity::eEntity>> m_guards;
};

}  // namespace Game
