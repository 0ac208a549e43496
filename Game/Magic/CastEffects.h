#pragma once
// What a cast does to its targets and to the world, besides the spell's own checks (Spell.h):
// health changes, summoned units and the collection of the targets' money.
#include <vector>

#include "engine/geometry/Vec3.h"

namespace xEntity {
class eEntity;
namespace xRaw {
class eId;
}
}  // namespace xEntity

namespace Game {
class KingdomDescriptor;
}

namespace Game::Magic {

struct MoneyPreview;

// Heals (strength > 0) or hurts (strength < 0) the entity. A hurt entity with a role-playing
// module loses (55 / (defence + 50) - 0.1) x |strength|, never less than nothing (defence of 500
// and more stops the hit); without a module it loses |strength|. A change of 0.00001 or less does
// nothing; otherwise the health is set, 7000072 tells of a loss, and notification 69 (health above
// 0) or 76 carries the health now held.
void ChangeHealth(xEntity::eEntity* entity, int damageKind, float strength);
// Spawns the unit at the point for the kingdom (a console error "Magic can't spawn entity with
// RawId=<name>"" when nothing spawns); a life time above 0 deletes it softly that much later.
xEntity::eEntity* SpawnSpellUnit(const Vec3& point, const xEntity::xRaw::eId& unit, const KingdomDescriptor& kingdom,
                                 float lifeTime);
// Takes all the gold of the targets' cash machines (not castles, not buildings under their first
// construction or at critical health, only the living) and puts it, less `fraction`, into the
// caster's castle when it is among the targets; without it the gold is lost. The preview, when
// given, gets the sums; preview-only moves nothing.
void CollectMoney(MoneyPreview* preview, float fraction, const std::vector<xEntity::eEntity*>& targets,
                  const KingdomDescriptor& kingdom);

}  // namespace Game::Magic
