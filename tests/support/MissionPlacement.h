#pragma once
// An entity placed as a mission places it: a level's entity block gives an entity with health its
// own health block ({"health" {value_new}}, as the level's writer stores it), so a building stands
// finished whatever its definition starts at (a definition that is sold starts under construction,
// as a bought building comes).
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace TestSupport {

inline xEntity::eEntity* PlaceAsMissionsDo(const char* definition, const Vec3& at, xEntity::eWorld* world) {
    const xEntity::xRaw::eId id(definition);
    xEntity::eSpawn spawn(id);
    spawn.World(world).Position(at);
    xIo::xSdl::eReader block = xIo::xSdl::eReader::FromText(R"({"health" {value_new}})", "mission");
    if (Game::FindExtender<Game::Health>(id.Entity())) spawn.Load(block);
    return spawn.Entity();
}

}  // namespace TestSupport
