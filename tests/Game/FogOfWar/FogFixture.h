#pragma once
// The kingdoms' fixture with a 512 x 512 map (one world unit per cell) and the fog of war's
// extenders: red (played by the human), blue (red's ally) and green (everybody's enemy), the
// scene's fog switched on and red the current player. Helpers spawn units of a kingdom.
#include "Game/Diplomacy/Diplomacy.h"
#include "Game/FogOfWar/FogManager.h"
#include "Game/FogOfWar/FogOfWar.h"
#include "Game/FogOfWar/FogVisor.h"
#include "Game/FogOfWar/RegisterFogOfWar.h"
#include "Game/Kingdoms/MissionFixture.h"
#include "Game/Nationality/EntityNationality.h"
#include "engine/scene/Clipper.h"
#include "engine/scene/Fog.h"

namespace FogTest {

class FogFixture : public KingdomsTest::MissionFixture {
protected:
    void SetUp() override {
        MissionFixture::SetUp();
        Game::RegisterFogOfWar();
        OpenScene();  // with the game's fog and the fog manager
        xScene::ClipperCommon()->SetRect(0.0f, 0.0f, 512.0f, 512.0f);
        Kingdoms().AddKingdom(Game::KingdomDescriptor(eTag("red"), true));
        AddKingdoms({"blue", "green"});
        Diplomacy().SetRelation(Kingdom("red"), Kingdom("blue"), Game::Diplomacy::ALLY);
        Diplomacy().SetRelation(Kingdom("red"), Kingdom("green"), Game::Diplomacy::ENEMY);
        Diplomacy().SetRelation(Kingdom("blue"), Kingdom("green"), Game::Diplomacy::ENEMY);
        Players().SetCurrentPlayer(Players().CreatePlayer("player", Kingdom("red")));
        Fog().Enabled(true);
        Define("scout", R"({extenders {"entitynationality"} {"fogvisor"}})");
    }

    static xScene::xFog::eFog& Fog() { return *xScene::xFog::eFog::Get(); }
    static const Game::KingdomDescriptor& Kingdom(const char* name) {
        return Kingdoms().FindKingdomByName(name)->GetDescriptor();
    }
    static Game::ZQFogmap& Map(const char* name) { return Kingdoms().FindKingdomByName(name)->GetFogmap(); }

    // An entity of the definition for the kingdom, placed at (x, y).
    xEntity::eEntity* SpawnFor(const std::string& id, const char* kingdom, float x, float y) {
        xEntity::eEntity* entity = Spawn(id);
        const Vec3 position{x, y, 0.0f};
        entity->SetPlacement(&position, nullptr);
        if (auto* nationality = Game::EntityNationality::Find(entity)) nationality->SetFatherland(Kingdom(kingdom));
        return entity;
    }
    static void Quant(int count = 1) {
        for (int i = 0; i < count; ++i) xScene::eScene::the->Quant(100);
    }
};

}  // namespace FogTest
