#pragma once
// A fixture for the tests of kingdoms, diplomacy, nationality and players: fresh registries with
// the engine's scene extenders and the world model, nationality, kingdoms, units, role-play,
// buildings and trade areas registered, and the entities' sound extenders; a scene (current, in editor mode) with its kingdoms, diplomacy and player
// manager; the game clock at 0; single play. Helpers install definitions from text, spawn entities into the scene, store
// a scene extender's block and load one from text, and record events.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Game/AI/RegisterAI.h"
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/Diplomacy/RegisterDiplomacy.h"
#include "Game/EntityExtenders/ExtenderRegistration.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/Kingdoms/Kingdoms.h"
#include "Game/Kingdoms/RegisterKingdoms.h"
#include "Game/Nationality/RegisterNationality.h"
#include "Game/PlayerManagement/PlayerManager.h"
#include "Game/PlayerManagement/RegisterPlayerManagement.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/Kingdoms/MultiplayerGameOptions.h"
#include "Game/Units/UnitDecour.h"
#include "Game/Sound/RegisterSound.h"
#include "engine/core/Event.h"
#include "engine/core/Eventable.h"
#include "engine/core/QuantClock.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Entity.h"
#include "engine/entity/ExtenderRegistry.h"
#include "engine/entity/Property.h"
#include "engine/entity/Spawn.h"
#include "engine/io/MemoryStream.h"
#include "engine/io/Repository.h"
#include "engine/io/Sdl/Reader.h"
#include "engine/io/Sdl/Writer.h"
#include "engine/net/Loopback.h"
#include "engine/net/Multiplayer.h"
#include "engine/scene/Manager.h"
#include "engine/scene/RegisterScene.h"
#include "engine/scene/Scene.h"
#include "support/SampleData.h"

namespace KingdomsTest {

// Records the events of the ids given, in order; `onEvent` sees each one during its delivery
// (payload pointers live only then).
class EventRecorder : public eEventable {
public:
    explicit EventRecorder(std::initializer_list<int> ids, std::function<void(const eEvent&)> onEvent = {})
        : m_onEvent(std::move(onEvent)) {
        for (int id : ids) SetHandler(id, true);
    }
    void HandleEvent(const eEvent& event) override {
        received.push_back(event.Id());
        if (m_onEvent) m_onEvent(event);
    }
    std::vector<int> received;

private:
    std::function<void(const eEvent&)> m_onEvent;
};

class MissionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAll();
        OpenScene();
    }
    void TearDown() override {
        ResetAll();
        xIo::xRepository::Reset();
    }

    static void ResetAll() {
        xScene::Close();
        Game::Multiplayer::Loopback::Reset();
        Game::MultiplayerGameOptions::ResetDefaults();
        eQuantImpl::Reset();
        xEntity::xRaw::ResetDefinitions();
        xEntity::ResetExtenderRegistry();
        xEntity::eProperty::ResetForTests();
        xScene::eExtender::ResetRegistry();
        // The unit decoration is read once from the mounted repository on first use (a hero's
        // weapon, the weapon collection) and then kept, with whatever item classes were
        // registered then: a test that spawned a sample hero without the item classes would
        // leave it with no armour or weapon prototypes for every later test.
        Game::UnitDecour::Instance().Clear();
        xScene::RegisterScene();
        Game::RegisterEntityExtenders();
        Game::RegisterNationality();
        Game::RegisterPlayerManagement();
        Game::RegisterKingdoms();
        Game::RegisterDiplomacy();
        Game::RegisterUnits();
        Game::RegisterRPG();
        Game::RegisterBuildings();
        // The sample tavern sells: its definition names the seller.
        Game::RegisterTrading();
        // The sample hero's mind and senses, and the tavern's safety emitter.
        Game::RegisterAI();
        // The sample's units and buildings carry sounds.
        Game::Sound::RegisterEntitySounds();
        // The sample's heroes carry their own fog visors.
        Utility::RegisterEntityExtender<Game::FogVisor>();
    }
    // A new current scene (the old one closed); freed by xScene::Close.
    static xScene::eScene& OpenScene() {
        xScene::Close();
        return *new xScene::eScene(true);
    }
    // Loads a level of the repository as the game does; false when it did not load.
    static bool LoadLevel(const std::string& location) {
        xScene::eManager manager(1);
        manager.Prepare(xScene::eLocation(location));
        return manager.Process();
    }
    static bool MountSample() {
        return TestSupport::MountSampleData();
    }

    static Game::Kingdoms& Kingdoms() { return *Game::Kingdoms::Get(); }
    static Game::Diplomacy::Diplomacy& Diplomacy() { return *Game::Diplomacy::Diplomacy::Get(); }
    static Game::PlayerManager& Players() { return *Game::PlayerManager::Get(); }
    // Adds kingdoms through the registry (the diplomacy takes each one).
    static void AddKingdoms(std::initializer_list<const char*> names) {
        for (const char* name : names) Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag(name)));
    }

    const xEntity::xRaw::eDefinition* Define(const std::string& id, const std::string& text) {
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        return xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    static xEntity::eEntity* Spawn(const std::string& id) {
        return xEntity::eSpawn(xEntity::xRaw::eId(id)).World(&xScene::eScene::the->World());
    }

    // What the object writes into a fresh writer.
    template <class Store>
    static std::string StoreText(Store store) {
        xIo::eMemoryStream stream;
        {
            xIo::xSdl::eWriter writer(stream);
            store(writer);
            writer.Close();
        }
        return stream.Take();
    }
    // A scene extender's stored block.
    static std::string StoreBlock(xScene::eExtender& extender) {
        return StoreText([&](xIo::xSdl::eWriter& w) { extender.Store(w, nullptr); });
    }
    // Loads a scene extender's block from text (`name` names the data in errors; "@/..." is the
    // player's profile storage).
    // `saved`: read as a saved game's file is (strict walks).
    static void LoadBlock(xScene::eExtender& extender, const std::string& text, const std::string& name = "/map/test/test.mi",
                          bool saved = false) {
        auto reader = xIo::xSdl::eReader::FromText(text, name);
        reader.StrictWalks(saved);
        extender.Load(reader);
    }
};

}  // namespace KingdomsTest
