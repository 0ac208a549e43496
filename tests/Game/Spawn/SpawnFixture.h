#pragma once
// A fixture for the spawn place finders: the placement fixture with the spawning area registered
// in its scene (the finder), a 64 × 64 map rectangle, and a callback that records the places found.
#include <vector>

#include "Game/Buildings/PlacementFixture.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinder.h"
#include "Game/Spawn/Building/BuildingSpawnPlaceFinderCallbackInterface.h"
#include "Game/Spawn/RegisterSpawn.h"
#include "engine/scene/Clipper.h"

namespace SpawnTest {

class PlaceRecorder : public Game::BuildingSpawnPlaceFinderCallbackInterface {
public:
    struct Found {
        xEntity::xRaw::eId type;
        Vec3 position;
    };
    void OnPlaceFound(const xEntity::xRaw::eId& type, const Vec3& position) override { found.push_back({type, position}); }
    std::vector<Found> found;
};

class SpawnFixture : public BuildingsTest::PlacementFixture {
protected:
    static constexpr float MAP_SIZE = 64.0f;

    void SetUp() override {
        PlacementFixture::SetUp();
        Game::RegisterSpawn();
        OpenScene();
        AddKingdoms({"red", "blue"});
        FlatLand(GROUND);
        xScene::ClipperCommon()->SetRect(0.0f, 0.0f, MAP_SIZE, MAP_SIZE);
    }
    static Game::BuildingSpawnPlaceFinder& Finder() { return *Game::BuildingSpawnPlaceFinder::Get(); }
    static bool Enqueue(const char* type, Vec3 origin, PlaceRecorder& callback, bool second = false, float clearance = 0.0f) {
        return Finder().Enqueue(xEntity::xRaw::eId(type), origin, clearance, &callback,
                                Game::KingdomDescriptor(eTag("red")), second, 0.0f);
    }
};

}  // namespace SpawnTest
