#pragma once
// A fixture for the world model's entity tests: fresh registries with the world model registered
// (and the building extender, whose presence makes an entity a building), a current world,
// definitions installed from text, and an entity's save and load through the structured data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Buildings/Building.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Property.h"
#include "engine/entity/Spawn.h"
#include "engine/entity/World.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"

namespace WorldModelTest {

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override {
        loaded.reset();
        world.reset();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
    }
    static void ResetAll() {
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        Game::RegisterEntityExtenders();
        Utility::RegisterEntityExtender<Game::Building>();
    }

    const xEntity::xRaw::eDefinition* Define(const std::string& id, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        return xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    xEntity::eEntity* Spawn(const std::string& id) { return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(world.get()); }

    // The entity's stored block.
    static std::string Store(xEntity::eEntity* entity) {
        xIo::eMemoryStream stream;
        {
            xIo::xSdl::eWriter writer(stream);
            entity->Store(writer);
            writer.Close();
        }
        return stream.Take();
    }
    // Loads a stored entity into a second world, current while it loads as a loading scene's is
    // (the entities of the first world are not there to be found).
    xEntity::eEntity* Load(const std::string& text) {
        loaded = std::make_unique<xEntity::eWorld>();
        xEntity::eWorld::SetCurrent(loaded.get());
        auto reader = xIo::xSdl::eReader::FromText(text, "saved");
        reader.EnterBlock();
        xEntity::eEntity* entity = xEntity::LoadEntity(reader, loaded.get());
        xEntity::eWorld::SetCurrent(world.get());
        return entity;
    }

    std::unique_ptr<xEntity::eWorld> world = MakeCurrentWorld();
    std::unique_ptr<xEntity::eWorld> loaded;

private:
    static std::unique_ptr<xEntity::eWorld> MakeCurrentWorld() {
        auto w = std::make_unique<xEntity::eWorld>();
        xEntity::eWorld::SetCurrent(w.get());
        return w;
    }
};

}  // namespace WorldModelTest
