#pragma once
// The main game window over a scene that holds units, buildings, graves and shops: "red" (the
// current player's, 500 gold) and "blue"; the hero type "hero_lord" (named, level, health, mana,
// purses, statistics, inventory, actions), "dead_lord" (the same, dead), the hall of lords
// "hall_lords" (door bone 4 m in front) and a shop that hires "hero_lord" at 200 gold. The
// profile's statistics hold the campaign "sample_main" with the lords "m1" (level 1) and "m3"
// (level 3).
#include <string>

#include "Game/AI/RegisterAI.h"
#include "Game/Buildings/RegisterBuildings.h"
#include "Game/Death/RegisterDeath.h"
#include "Game/EntityExtenders/RegisterEntityExtenders.h"
#include "Game/EntityTrading/Commodities/CommodityUnit.h"
#include "Game/EntityTrading/RegisterTrading.h"
#include "Game/EntityTrading/Shops.h"
#include "Game/Inventions/RegisterInventions.h"
#include "Game/InventoryItems/RegisterInventoryItems.h"
#include "Game/Nationality/EntityNationality.h"
#include "Game/RPG/RegisterRPG.h"
#include "Game/Units/RegisterUnits.h"
#include "Game/Units/Unit.h"
#include "Game/gui/interface/windows/MainGameWindowFixture.h"
#include "Game/user/ProfileManager.h"
#include "engine/entity/Definitions.h"
#include "engine/entity/Spawn.h"
#include "engine/io/Sdl/Reader.h"

namespace MainGameWindowTest {

class LordsFixture : public MainGameWindowFixture {
protected:
    void SetUp() override {
        MainGameWindowFixture::SetUp();
        Game::RegisterEntityExtenders();
        Game::RegisterUnits();
        Game::RegisterRPG();
        Game::RegisterBuildings();
        Game::RegisterTrading();
        Game::RegisterDeath();
        Game::RegisterInventions();
        Game::RegisterAI();
        Game::RegisterInventoryItems();
        xScene::Close();
        new xScene::eScene(true);
        Game::Kingdoms::Get()->AddKingdom(red);
        Game::Kingdoms::Get()->AddKingdom(blue);
        Game::PlayerManager::Get()->SetCurrentPlayer(Game::PlayerManager::Get()->CreatePlayer("p1", red));
        Kingdom()->SetTreasure(Game::TreasureKeeper::MONEY, 500.0f);
        const std::string hero = R"({extenders {"entitynationality"} {"entityclasses" "unit" "hero"} {"name"}
            {"health" {value_new {max 100.0}}} {"mana" {value {{value 10.0} {usemin true} {min 0.0} {usemax true} {max 10.0}}}}
            {"level" {maxlevel 10}} {"rpgmodule"} {"zqinventory"} {"actionmanager"}
            {"unit" {personalcashcard {cangetfromcard} {canputtocard} {classes "hero"} {treasurekeeper "money" 5.0}}
                    {taxcashcard {classes "hero"} {treasurekeeper "money" 7.0}}})";
        Define("hero_lord", hero + "}");
        Define("dead_lord", hero + R"( {"ideath.unitdeath" {is_alive false}}})");
        Define("hall_lords", R"({skeleton {bone "root" {bone "door_p" {at 0.0 -4.0 0.0}}}}
            {extenders {"entitynationality"} {"entityclasses" "hall_lords"} {"health" {value_new {max 600.0}}}
                       {"building" {building_value 40.0}} {"ideath.buildingdeath"} {"home"}})");
        auto& shops = *Game::Trading::Shops::Get();
        ASSERT_TRUE(shops.CreateShop("hiring_hall"));
        auto* hire = Game::Trading::CommodityUnit::Cast(shops.FindShop("hiring_hall")->GetPriceList(Game::Trading::CT_UNIT)->Add("hero_lord"));
        hire->SetEntityName("hero_lord");
        hire->CostParam().Set(Game::TreasureKeeper::FromGold(200.0f));
        Game::CampaignStatistics& statistics = Profiles().GetProfile().Statistics();
        statistics.Clear();
        Game::CampaignStatisticInfo& entry = *statistics.FindOrAddCampaign("sample_main");
        for (const auto& [mission, level] : {std::pair{"m1", 1}, std::pair{"m3", 3}}) {
            Game::LordRecord& lord = entry.FindOrAddLord(eTag(mission));
            lord.unitType = eTag("hero_lord");
            lord.name = std::string("#lord_") + mission;
            lord.unitLevel = level;
            lord.maxHealth = 100.0f;
        }
    }
    void TearDown() override {
        Profiles().GetProfile().Statistics().Clear();
        MainGameWindowFixture::TearDown();
    }

    // A definition installed once per process (a benchmark brings the fixture up twice).
    static void Define(const std::string& id, const std::string& text) {
        if (xEntity::xRaw::Definition(xEntity::xRaw::eId(id))) return;
        auto reader = xIo::xSdl::eReader::FromText(text, id + ".def");
        xEntity::xRaw::Install(xEntity::xRaw::eId(id), reader);
    }
    // An entity of the definition, of the kingdom when given, at the point.
    static xEntity::eEntity* Place(const char* definition, const char* kingdom = nullptr, Vec3 at = {}) {
        xEntity::eEntity* entity =
            xEntity::eSpawn(xEntity::xRaw::eId(definition)).World(&xScene::eScene::the->World()).Position(at).Entity();
        if (kingdom) Game::EntityNationality::Find(entity)->SetFatherland(Game::KingdomDescriptor(eTag(kingdom)));
        return entity;
    }
    // A hero of red carrying the lord id.
    static xEntity::eEntity* PlaceLord(const char* lordId, const char* definition = "hero_lord") {
        xEntity::eEntity* hero = Place(definition, "red");
        Game::Unit::FromEntity(hero)->SetLordId(lordId);
        return hero;
    }
    static float Gold() { return Kingdom()->Get(Game::TreasureKeeper::MONEY); }
};

}  // namespace MainGameWindowTest
