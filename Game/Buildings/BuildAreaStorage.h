#pragma once
// The build area of a building pattern ("buildareastorage"): a pattern loses its zones, so the box
// of its zone "build_area" is kept here when the pattern is made. The box follows the pattern:
// GetArea puts its centre on the entity's ground position and turns its axis with the entity.
//
// Nothing of it is stored: patterns are seen by one peer only and never saved.
#include "engine/entity/Extender.h"
#include "engine/entity/FastId.h"
#include "engine/geometry/Obb2.h"

namespace Game {

class BuildAreaStorage : public xEntity::eExtender {
public:
    static constexpr const char* NAME = "buildareastorage";

    static int StaticFastId() {
        static xEntity::eFastId id;
        return id.Get();
    }
    int GetFastId() const override { return StaticFastId(); }
    const char* ExtenderName() const override { return NAME; }
    eResource* NewObject(unsigned long) const override { return new BuildAreaStorage; }

    static BuildAreaStorage* FromEntity(const xEntity::eEntity* entity);

    void SetArea(const xGeometry::eObb2& area) { m_area = area; }
    // The box where the entity stands now (the stored box when it has no entity).
    const xGeometry::eObb2& GetArea();

    void MakeInstance(const eResource* prototype, unsigned long flags) override;

private:
    xGeometry::eObb2 m_area;
};

}  // namespace Game
