#pragma once
// One cast of a spell: the casting kingdom, the value the cast carries, the point aimed at and the
// entities it acts on. Wands fill one from the cursor; scripts, the computer kingdoms and the cast
// commands fill theirs otherwise.
//
// Saved form: {point 10.0 0.0 4.5} {value 1} {targets 0x0003 0x0007} {kingdom {kingdomdescriptor
// "red"} {humanplayer true}}. A point that is not a finite number is a format error naming the
// data; a saved id whose entity no longer exists is passed over.
#include <string>
#include <vector>

#include "Game/Kingdoms/KingdomDescriptor.h"
#include "Game/Utility/ISDLSerialized.h"
#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {

struct SpellCastContext : public Utility::ISDLSerialized {
    SpellCastContext() = default;
    SpellCastContext(const KingdomDescriptor& caster, int value, const Vec3& point) : kingdom(caster), value(value), point(point) {}
    SpellCastContext(const SpellCastContext&) = default;
    SpellCastContext& operator=(const SpellCastContext&) = default;

    void AddTarget(xEntity::eEntity* target) { targets.push_back(target); }
    void ClearTargets() { targets.clear(); }
    // "{ entities: 3 }".
    std::string DebugText() const;

    void Load(xIo::xSdl::eReader& reader) override;
    void Save(xIo::xSdl::eWriter& writer) const override;

    KingdomDescriptor kingdom;
    int value = 0;
    Vec3 point;
    std::vector<xEntity::eEntity*> targets;
};

}  // namespace Game::Magic
