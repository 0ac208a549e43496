/*
 * Places a building pattern's pieces on its bones and keeps them tied to the pattern through its
 * notifications. Spawning fills the empty places, a placement change moves the pieces along and
 * destruction deletes them; the last two then go on to the engine placer.
 */
#include "Game/Buildings/PlacerHack.h"

#include "Game/EntityExtenders/EntityUtilities.h"
#include "engine/entity/Bone.h"
#include "engine/entity/Entity.h"
#include "engine/entity/Notify.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/entity/Zones.h"

namespace Game {

namespace {

// The piece's place: its bone's world matrix with the second axis row negated.
Matrix34 PatternPieceMatrix(const xEntity::eEntity& owner, const eTag& bone) {
    // Without such a bone the piece takes the owner's own matrix, and the row is negated all the
    // same: (0, 1, 0) becomes (0, -1, 0).
    const xBone::eBone* b = xBone::eBone::Find(owner.Skeleton(), bone);
    Matrix34 m = b ? b->WorldMatrix() : owner.Matrix();
    m.rot.row[1] = -m.rot.row[1];
    return m;
}

void DeleteZones(xEntity::eEntity& entity) {
    if (xEntity::eZones* zones = xEntity::Zones(&entity)) entity.ExtenderDelete(zones);
}

}  // namespace

void PlacerHack::PlaceAll() {
    xEntity::eEntity* owner = Owner();
    if (!owner || owner->Raw()) return;
    for (std::size_t i = 0; i < Places().size(); ++i) {
        const ePlace& place = Places()[i];
        // A place whose entity still exists is left alone, so a second call does not double the
        // pieces.
        if (place.entity != NO_ENTITY && owner->World() && owner->World()->Find(eEntityObjectId(place.entity))) continue;
        if (!place.definition.Valid() || (place.flags[0] & FLAG_SKIP)) continue;
        xEntity::eSpawn spawn(place.definition);
        // The spawn is held back until zones, matrix and collection are settled; the Spawn call at
        // the end of the loop completes it.
        spawn.Spawner(owner, true).Manager(owner->Manager()).World(owner->World()).DisableSpawn();
        if (owner->Local()) spawn.Local();
        xEntity::eEntity* piece = spawn.Entity();
        if (!piece) continue;
        piece->Quantable(1);
        DeleteZones(*piece);
        piece->SetMatrix(PatternPieceMatrix(*owner, place.bone));
        const bool collected = (place.flags[1] & FLAG_NOT_COLLECTED) == 0;
        Collect(static_cast<int>(i), piece, collected);
        piece->Spawn();
    }
}

void PlacerHack::OnNotify(xEntity::eNotify& notify) {
    const unsigned code = notify.Code();
    if (code == xEntity::NC_Spawn::ID) {
        // The spawn is not passed on to the engine placer, since the pieces are put here instead.
        PlaceAll();
        return;
    }
    if (code == xEntity::NC_Destroy::ID) {
        for (xEntity::eEntity* piece : PlacedEntities()) DeleteEntity(piece);
    } else if (code == xEntity::NC_Placement::ID) {
        if (const xEntity::eEntity* owner = Owner())
            for (std::size_t i = 0; i < Places().size(); ++i)
                if (xEntity::eEntity* piece = Placed(static_cast<int>(i)))
                    piece->SetMatrix(PatternPieceMatrix(*owner, Places()[i].bone));
    }
    ePlacer::OnNotify(notify);
}

}  // namespace Game
