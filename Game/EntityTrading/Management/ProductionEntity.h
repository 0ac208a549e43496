#pragma once
// The entity of a production request's or command's 16-bit id (-1 and ids out of range: none).
#include "engine/core/ObjectId.h"
#include "engine/entity/World.h"

namespace Game {

inline xEntity::eEntity* ProductionEntityOfId(int id) {
    return id < 0 || id >= eEntityObjectId::NONE ? nullptr : xEntity::Find(eEntityObjectId(static_cast<unsigned short>(id)));
}

}  // namespace Game
