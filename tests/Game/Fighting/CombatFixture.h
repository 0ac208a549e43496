#pragma once
// The fixture of the fighting tests: the behaviour fixture with units that fight - a death, a
// behaviour, health 100 of 100, a role-playing module whose record gives the damage and defence,
// a level, and a log of the hurt (69) and killed (76) notifications with their amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/AI/Behaviour/BehaviourFixture.h"
#include "Game/Death/DeathNotifies.h"
#include "Game/EntityExtenders/ExtenderLookup.h"
#include "Game/EntityExtenders/Health.h"
#include "Game/Fighting/Damage.h"
#include "Game/RPG/RPGModule.h"
#include "Game/SceneExtenders/RegisterSceneExtenders.h"
#include "Game/Units/RPGParamsDB.h"
#include "Game/Units/TableText.h"

namespace CombatTest {

struct Heard {
    unsigned code;
    float amount;
    xEntity::eEntity* attacker;
};

// A hit of the attacker on the target (hand to hand) that carries logic effects of those kinds.
inline Game::DamageRecord HitRecord(xEntity::eEntity* attacker, xEntity::eEntity* target, std::initializer_list<int> kinds) {
    Game::DamageRecord record;
    for (int kind : kinds) {
        Game::UnitActions::ActionLogicEffect effect;
        effect.kind = kind;
        record.effects.Add(effect);
    }
    Game::ComputeDamage(attacker, target, 1.0f, 0, 1.0f, record);
    return record;
}

class CombatFixture : public BehaviourTest::BehaviourFixture {
protected:
    void SetUp() override {
        BehaviourFixture::SetUp();
        Game::RegisterSceneExtenders();
        OpenScene();
        GameMode(true);
        table.LoadFromRoot(UnitsTest::Document(R"(<P><G>
            <Unit type="striker" maxHealth="100" dps_hth="10" dps_range="4"/>
            <Unit type="bare" maxHealth="100"/>
            <Unit type="shield50" maxHealth="100" defence_hth="50"/>
            <Unit type="shield600" maxHealth="100" defence_hth="600"/>
            <Unit type="veteran" maxHealth="100"/>
            <Unit type="loud_striker" maxHealth="100" dps_hth="10"/><Unit type="loud_bare" maxHealth="100"/></G></P>)")
                               ->GetRoot());
        Game::RPGParamsDB::SetInstance(&table);
        WorldModelTest::NotifyLog::Codes() = {69, 76};
        for (const char* type : {"striker", "bare", "shield50", "shield600"}) DefineFighter(type, 3);
        DefineFighter("veteran", 5);
    }
    void TearDown() override {
        Game::RPGParamsDB::SetInstance(nullptr);
        BehaviourFixture::TearDown();
    }
    // `extra`: more extenders of the definition.
    void DefineFighter(const std::string& type, int level, const std::string& extra = "") {
        Define(type, R"({skeleton {bone "root" {bone "chest_fx_point"} {bone "head_fx_point"}}}
            {extenders {"ideath.testdeath"} {"behaviour.testbehaviour"} {"health" {value_new {max 100.0} {current 100.0}}}
                       {"rpgmodule"} {"level" {maxlevel 10} {currentlevel )" +
                         std::to_string(level) + R"(}} {"notify_log"} )" + extra + "}");
    }
    // Spawns a fighter whose hurt and killed notifications land in `heard`.
    xEntity::eEntity* Fighter(const char* type, const Vec3& at = Vec3()) {
        xEntity::eEntity* unit = Spawn(type);
        unit->SetPlacement(&at, nullptr);
        Game::FindExtender<WorldModelTest::NotifyLog>(unit)->onNotify = [this](xEntity::eNotify& n) {
            if (const auto* hurt = dynamic_cast<const Game::HurtNotify*>(&n)) heard.push_back({n.Code(), hurt->amount, hurt->attacker});
        };
        return unit;
    }
    static Game::Health& HealthOf(xEntity::eEntity* unit) { return *xEntity::Extender<Game::Health>(unit); }

    Game::RPGParamsDB table;
    std::vector<Heard> heard;
};

}  // namespace CombatTest
