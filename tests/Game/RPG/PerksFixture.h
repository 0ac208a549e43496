#pragma once
// The fixture of the perks tests: the behaviour fixture (a scene with the units, role play and the
// AI registered) with the scene's timers and the perks storage, in game mode, a perks data base
// installed from text, and a unit with health 50 of 100 (its type's maximum), mana, a speed property, a death and a
// behaviour that the perks can lock.
#include <gtest/gtest.h>

#include <string>

#include "Game/AI/Behaviour/BehaviourFixture.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/RPG/PerksDB.h"
#include "Game/RPG/RPGModule.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/Units/TableText.h"

namespace PerksTest {

inline constexpr const char* UNIT = R"({properties {"speed_property"}}
    {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 50.0}}}
                {"mana" {value_new {max 100.0}}} {"rpgmodule"}})";

class PerksFixture : public BehaviourTest::BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        Game::RegisterSceneExtenders();
        OpenScene();
        GameMode(true);
        Game::PerksDB::SetInstance(&db);
        // The health maximum follows the module's; definitions find their records as they load.
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G><Unit type="unit" maxHealth="100"/>
            <Unit type="blessed" maxHealth="100"/><Unit type="timed" maxHealth="100"/></G></P>)")->GetRoot());
        Game::RPGParamsDB::SetInstance(&table);
        Define("unit", UNIT);
    }
    void TearDown() override {
        Game::RPGParamsDB::SetInstance(nullptr);
        Game::PerksDB::SetInstance(nullptr);
        BehaviourFixture::TearDown();
    }
    // Appends the perks of an XML text ("<Perks>...</Perks>").
    void LoadPerks(const std::string& xml) { db.LoadFromRoot(UnitsTest::Document(xml)->GetRoot()); }

    static Game::RPGModule& ModuleOf(xEntity::eEntity* unit) { return *Game::RPGModule::Find(unit); }
    static float HealthOf(xEntity::eEntity* unit) { return xEntity::Extender<Game::Health>(unit)->GetValue(); }
    // Quanta of `ms` until `seconds` of game time have passed.
    static void Seconds(float seconds, unsigned ms = 500) {
        const auto count = static_cast<int>(seconds * 1000.0f / static_cast<float>(ms) + 0.5f);
        Quant(count, ms);
    }

    Game::PerksDB db;
    Game::RPGParamsDB table;
};

}  // namespace PerksTest
